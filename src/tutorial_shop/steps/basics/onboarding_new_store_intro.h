#pragma once

#include "engine/ui/controls/button.h"
#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class NewStoreIntroState { Inactive, Active, Map, Outro };

// Leads to the map once another store can be paid for. Its messages: go to the map; on the map; and the outro with the
// second store unlocked, and without.
class OnboardingNewStoreIntro : public OnboardingStepOf<NewStoreIntroState> {
public:
    using State = NewStoreIntroState;

    // All of the lesson that is on the screen.
    Ref<Object> ui;
    // The map's list of stores, and the dialogs that open over the map, which the lesson's card steps aside for.
    Ref<Object> mapPanel;
    std::vector<Ref<Object>> mapDialogs;
    // Covers the screen, and goes on when tapped.
    Ref<Button> block;
    // Where the panel stands: clear of the map's button at first, and in its usual place from then on.
    Vec2 offset, initial;

    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Update() override;
    void Explain(size_t message, std::function<void()> onContinue);
    static Ref<Store> UnlockedSecondStore();
};

}  // namespace vestiq
