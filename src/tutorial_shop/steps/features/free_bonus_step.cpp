/*
 * Leads the player to a bonus dialog, gives the bonus on Continue, and finishes when the dialog
 * closes. Events drive the states, while Continue acts within Menu without changing state.
 */
#include "tutorial_shop/steps/features/free_bonus_step.h"

#include "framework/text/time_span_extension.h"
#include "framework/visuals/scene_object_extensions.h"
#include "presentation/dialogs/panel.h"
#include "simulation/store/store.h"

namespace vestiq {

void FreeBonusStep::Continue() {
    // Once MarkComplete has run, a second tap gives nothing.
    if (Complete() || CurrentState() != State::Menu) return;
    Throb(Dialog().close->GetObject(), 1.2f);
    blocker->SetActive(false);
    Say(1, ToPrettyString(GiveBonus(*FirstStore())));
    MarkComplete();
}

std::optional<FreeBonusState> FreeBonusStep::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == events.start && CanActivate(), State::Active);
    if (state == State::Active) return If(e == events.open, State::Menu);
    return If(state == State::Menu && e == events.close, State::Outro);
}

void FreeBonusStep::Enter(State to, State /*from*/) {
    // Each change of state first stops the old throb, including the close button's from Continue.
    Throb(nullptr, 1);
    GetObject()->SetActive(to != State::Inactive);
    if (to == State::Active) {
        if (link) ShowFirstStore(Opener()->Position());
        Opener()->SetActive(true);
        Throb(Opener(), throbFactor);
    } else if (to == State::Menu) {
        panel->SetActive(true);
        Say(0);
        MoveDialog(offsetPosition);
    } else if (to == State::Outro) {
        MoveDialog({});
        OnComplete();
    }
}

// The dialog's offset and the throbbing object are put back here too, since an abandoned lesson
// does not reach Outro.
void FreeBonusStep::Abandon() {
    Throb(nullptr, 1);
    MoveDialog({});
    OnboardingStepOf::Abandon();
}

// One thing throbs at a time.
void FreeBonusStep::Throb(Ref<Object> object, float factor) {
    // `exchange` stores the new object and returns the old one, so a null object just stops the
    // throbbing.
    if (Ref<Object> last = std::exchange(throbbing, object)) SceneObjectExtensions::StopPulsing(last);
    if (object) SceneObjectExtensions::Pulse(object, factor, false, this);
}

void FreeBonusStep::MoveDialog(Vec2 to) const { Place(Dialog().GetObject()->Child(0)).offset = to; }

}  // namespace vestiq
