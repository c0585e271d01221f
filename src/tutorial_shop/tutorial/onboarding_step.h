#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/ui/text/text.h"
#include "framework/state/state_machine.h"
#include "framework/tween/tween.h"
#include "presentation/loading/scene_link.h"
#include "simulation/ports/onboarding.h"

namespace vestiq {

class Business;
class JsonArchive;
class Onboarding;
class Store;
class UI;
class UIPulse;

// One lesson of the tutorial. It hears events all along; its object, and with it its Restriction, is active only while
// the lesson runs.
class OnboardingStep : public Component {
public:
    struct Progress {
        bool complete = false;
        // The business clock at its completion; kMinDate for a step that was completed without one.
        DateTime completionDate = kMinDate;

        void Members(const JsonArchive& json);
    };

    // What the rest of the game asks for it by.
    std::optional<Lesson> lesson;
    std::string completion;

    // It starts only once the names are linked, the steps complete and the seconds past.
    std::shared_ptr<SceneLink> link;
    std::vector<std::string> requiredLinks;
    std::vector<Ref<OnboardingStep>> prerequisiteSteps;
    double minSecondsSinceLastStep = 0;

    Ref<Object> panel;
    Ref<Text> messageText;
    std::vector<std::string> messages;
    // Says what to do next while neither the panel nor a dialog is up.
    Ref<Object> hint;
    // All that the lesson shows on the screen. It steps aside while a returning player is welcomed back.
    Ref<Object> screen;

    virtual void SendEvent(OnboardingEvent e) = 0;
    virtual void OnComplete();
    bool CanActivate() const;

    bool Complete() const { return progress.complete; }
    DateTime CompletionDate() const { return progress.completionDate; }
    const Progress& Serialize() const { return progress; }
    void Deserialize(const Progress& saved) { progress = saved; }
    // Redoes the effects of a completion that was loaded.
    void Replay();

protected:
    // Every frame while the lesson runs.
    virtual void Update() {}
    // Whether all that the lesson needs is still there. If not, it is put back to wait for its start again.
    virtual bool CanGoOn() const { return HasLinks(); }
    virtual void Abandon();
    // Whether the view goes back to what the lesson points at when the player pans away from it.
    virtual bool KeepsTargetInView() const { return true; }

    void Begin() { GetObject()->SetActive(true); }
    // It stays active, and never gets a date.
    void MarkComplete() { progress.complete = true; }
    // The same, dated now: for a lesson that has done its work while its last word is still up.
    void MarkCompleteNow();
    Routine CompleteAfter(float seconds);
    void Say(size_t message, std::string_view placeholder = "");

    template <class T = Object>
    Ref<T> Linked(const std::string& name) const {
        return link ? link->Get<T>(name) : nullptr;
    }
    // Shows or hides a linked object, if it is there.
    void ShowLinked(const std::string& name, bool shown) const;
    // How most lessons open: their camera, their arrow, and the panel with message 0.
    void PointAtTarget();
    void BobArrow(bool inRealTime = false);
    void MoveBobbingArrow(Vec3 rest) { arrowRest = rest; }
    // Turns the lesson's camera on, unless the arrow's place is in plain view already: a view that moves under a
    // finger takes its tap somewhere else.
    void FocusCamera() const;
    // For a lesson with no camera of its own, which points at `place`: the player may have panned away from it.
    void ShowFirstStore(Vec3 place) const;
    static bool IsInPlainView(Vec3 place);
    // A player who pans away from what the lesson points at is taken back to it, once no tap is on its way.
    void KeepTargetInView() const;
    // Once a lesson only has a last word to say, it holds nothing back, and it ends when the player opens a panel.
    void StandBack();

    // Moves the lesson's one pulse to a control.
    void PulseControl(Ref<Object> control, float maxScale = 1.05f);
    void StopControlPulse();

    Ref<Onboarding> GetOnboarding() const;
    static Ref<Store> FirstStore();
    static UI& Hud();

private:
    void OnUpdate() final;
    void OnDisable() final;
    bool HasLinks() const;

    Progress progress;
    bool deserializing = false;
    // The flags that its restriction held before it stood back.
    std::optional<uint32_t> heldFlags;
    Ref<UIPulse> pulse;
    std::optional<Vec3> arrowRest;
};

// A step that is a state machine over T, whose first value is Inactive.
template <class T>
class OnboardingStepOf : public OnboardingStep, public IObserver<T, OnboardingEvent> {
public:
    using Event = OnboardingEvent;

    void SendEvent(Event e) override {
        if (Complete() && !GetObject()->IsActive()) return;
        if (!sm) sm.emplace(FSM(), *this);
        sm->SendEvent(e);
    }

    T CurrentState() const { return sm ? sm->CurrentState() : T::Inactive; }

protected:
    // Where an event leads from a state, if anywhere. Writing to `state` moves there with no entry actions.
    virtual std::optional<T> Next(T& state, Event e) = 0;
    virtual void Enter(T to, T from) = 0;

    void Abandon() override {
        sm.reset();
        OnboardingStep::Abandon();
    }

    static std::optional<T> If(bool condition, T to) { return condition ? std::optional(to) : std::nullopt; }

private:
    StateDefinition<T> FSM() {
        return Transitions(T::Inactive, [this](T& state) { return Next(state, this->CurrentEvent()); });
    }
    void OnStateChange(T from, T to, Event /*e*/) final { Enter(to, from); }

    std::optional<StateMachine<T, Event>> sm;
};

}  // namespace vestiq
