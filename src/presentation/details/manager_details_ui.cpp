/*
 * Shows a manager's capacity and working times, now and after the chosen number of levels, on top
 * of the shared level purchase. Open() notes the level and the boost time left, and Close()
 * compares them with the current values to tell the manager's view what was gained meanwhile. The
 * manager has to be set before the panel is drawn, since Entity() dereferences it.
 */
#include "presentation/details/manager_details_ui.h"

#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/store/manager.h"
#include "simulation/store/store.h"

namespace vestiq {

BusinessEntityBase& ManagerDetailsUI::Entity() const { return *manager; }

void ManagerDetailsUI::OnCreate() {
    LevelPanel::OnCreate();
    // The menu finds its manager through this panel when it is enabled, so nothing is handed over
    // here.
    boostButton->onClick.Add(this, [this] { boostMenu->Show(); });
}

void ManagerDetailsUI::Open(Ref<Manager> shown) {
    manager = shown;
    Show();
    // Fills in the figures at once, so that those of the manager shown before do not linger.
    OnUpdate();
    Port<IOnboarding>().SendEvent(OnboardingEvent::OpenManagerDetails);
    initialLevel = manager->Level();
    boostTime = manager->BoostTimer().TimeLeft();
}

void ManagerDetailsUI::Close() {
    Panel::Close();
    Port<IOnboarding>().SendEvent(OnboardingEvent::CloseManagerDetails);
    auto view = manager->Appearance();
    if (view && PassedMilestone()) view->OnBigUpgrade();
    // Time left normally runs down, so more of it than on opening means that a boost was added.
    // With 60 seconds left on opening and 300 on closing, the view is told.
    if (view && boostTime < manager->BoostTimer().TimeLeft()) view->OnBoostGained();
}

void ManagerDetailsUI::OnUpdate() {
    ShowLevel();
    // The getters below take a number of extra levels: 0 gives the present figure, and this number
    // gives the one in brackets.
    int levels = UpgradeLevels();
    double boost = manager->CapacityMultiplier();
    const Store& store = *manager->GetStore();
    // A load is worth more once it is in the vault.
    capacity->SetValue(FormatMoney("Capacity: {0}{1:$} ({2:$})", store.Currency(), store.Worth(manager->GetCapacity(0)),
                                   store.Worth(manager->GetCapacity(levels))) +
                       (boost > 1 ? FormatMoney(" <color=#6BFF8B>(x{0})</color>", boost) : ""));
    // Takes a pointer to the getter, so that one format serves the three times, with at most two
    // decimals each.
    auto showTime = [&](Text& text, std::string_view name, double (Manager::*seconds)(int) const) {
        text.SetValue(
            FormatMoney("{0}: {1:0.##}s ({2:0.##}s)", name, (*manager.*seconds)(0), (*manager.*seconds)(levels)));
    };
    showTime(*travelTime, "Travel Time", &Manager::GetTravelTime);
    showTime(*tillProcessingTime, "Till Processing Time", &Manager::GetTillProcessingTime);
    showTime(*totallingTime, "Totalling Time", &Manager::GetTotallingTime);
    boostButton->Label()->SetValue(FormatMoney("Capacity x{0}", manager->data->boostCapacityMultiplier));
}

}  // namespace vestiq
