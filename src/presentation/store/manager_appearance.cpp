/*
 * Links a manager with its view in both directions, then copies the manager's state to the figure
 * and the boost effect each frame. Bind must come before the first update, which reads the manager
 * without a check.
 */
#include "presentation/store/manager_appearance.h"

#include "presentation/figures/figure.h"
#include "presentation/hud/ui.h"
#include "presentation/store/renderer_extensions.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"

namespace vestiq {

void ManagerAppearance::Bind(Ref<Manager> value) {
    manager = value;
    manager->SetAppearance(this);
}

void ManagerAppearance::Open() const {
    if (manager->GetStore()->Unlocked()) Singleton::Get<UI>()->OpenManagerDetails(manager);
}

void ManagerAppearance::OnUpdate() {
    // SetPlaying acts only on a change, so a call in every frame does not restart the effect.
    SetPlaying(*boostActive, !manager->BoostTimer().Finished());
    figure->GetObject()->SetActive(manager->GetStore()->Unlocked());
    figure->Carry(manager->Money() > 0 ? takings : nullptr);
    figure->SetBusy(manager->CurrentState() == ManagerState::Processing ||
                    manager->CurrentState() == ManagerState::Totalling);
}

}  // namespace vestiq
