/*
 * On creation each hud finds the appearance above it, and from then on copies the timer and money
 * of that view's till or manager into its graphics every frame.
 */
#include "presentation/overlays/staff_huds.h"

#include "presentation/hud/currency_text.h"
#include "presentation/store/manager_appearance.h"
#include "presentation/store/till_appearance.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// A finished timer gives an empty bar, not a full one, so nothing lingers between two runs.
float Fill(const Timer& timer) { return timer.Finished() ? 0 : timer.Progress(); }

}  // namespace

void CashierHud::OnCreate() { view = GetInParent<TillAppearance>(); }

void CashierHud::OnUpdate() { progress->SetFillAmount(Fill(view->GetTill()->SaleTimer())); }

void ManagerHud::OnCreate() { view = GetInParent<ManagerAppearance>(); }

void ManagerHud::OnUpdate() {
    const Manager& manager = *view->GetManager();
    // On the way the bar stays empty, whatever the tour timer holds.
    slider->SetFillAmount(manager.CurrentState() == ManagerState::Travelling ? 0 : Fill(manager.TourTimer()));
    money->SetCurrency(manager.GetStore()->Currency());
    money->SetAmount(manager.GetStore()->Worth(manager.Money()));
}

}  // namespace vestiq
