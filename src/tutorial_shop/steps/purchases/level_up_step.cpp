/*
 * Runs the open, buy and close loop of the level-up lessons, with the panel, the entity and the
 * ending supplied by a subclass. Entering Menu records the entity and its level. Update and the
 * close event then find out about a purchase by comparing levels.
 */
#include "tutorial_shop/steps/purchases/level_up_step.h"

#include "presentation/details/level_panel.h"
#include "presentation/overlays/overlay_ui.h"
#include "simulation/store/business_entity.h"

namespace vestiq {

std::optional<LevelUpState> LevelUpStep::Next(State& state, Event e) {
    if (state == State::Inactive) return If(e == events.start && CanActivate(), State::Active);
    if (state == State::Active) return If(e == events.open, State::Menu);
    // Opened at level 3 and closed at 3, the panel leads back to Active; closed at 4, it leads to
    // Outro.
    if (state == State::Menu) return If(e == events.close, WasUpgraded() ? State::Outro : State::Active);
    if (!WasUpgraded()) state = State::Active;
    return std::nullopt;
}

void LevelUpStep::Enter(State to, State from) {
    if (from == State::Inactive) {
        Begin();
        ShowFirstStore(Linked("arrow")->Position());
        BobArrow();
    }
    ShowLinked("arrow", to == State::Active);
    if (to == State::Menu) {
        // WasUpgraded dereferences entity, so it may be asked only once this has run.
        entity = EntityInPanel();
        level = entity->Level();
    } else if (to == State::Outro) {
        StopControlPulse();
        Conclude();
    }
}

void LevelUpStep::Update() {
    if (CurrentState() == State::Active) PulseControl(Linked<OverlayUI>("overlay")->upgradeIconsGroup, 2);
    if (CurrentState() != State::Menu) return;
    if (WasUpgraded()) return PulseControl(Details().close->GetObject(), 1.5f);
    // An upgrade that can't be pressed gets no pulse.
    Details().upgrade->interactable ? PulseControl(Details().upgrade->GetObject()) : StopControlPulse();
}

bool LevelUpStep::WasUpgraded() const { return entity->Level() != level; }

}  // namespace vestiq
