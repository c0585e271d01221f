/*
 * Runs the business without a screen, on a clock that Watch and Leave move. The constructor puts
 * the clock, the tutorial, the random numbers and any save in their shared places, and then builds
 * the business on them. Watch plays time frame by frame, while Leave passes it in one step.
 */
#include "balance/trial.h"

#include "balance/bare_store_view.h"
#include "content/business/business_templates.h"
#include "content/game_data/built_in.h"
#include "framework/game_data/game_data.h"
#include "services/files/files.h"
#include "services/settings/settings.h"
#include "simulation/customers/customers.h"
#include "simulation/customers/trends.h"
#include "simulation/ports/onboarding.h"
#include "simulation/save/stored_save.h"
#include "simulation/store/manager.h"

namespace vestiq {
namespace {

constexpr double kFrame = 0.1;

}  // namespace

// As much of the tutorial as matters to the economy. Nobody browses before the first sale. With three tills and three
// items the trends begin, thieves and VIPs come, and each bonus is given once for free.
struct Trial::Lessons : IOnboarding {
    bool learnt = false;
    bool hasSold = false;

    bool IsComplete(std::string_view) const override { return learnt || hasSold; }
    bool IsComplete(Lesson) const override { return learnt; }

    void Follow(Store& store) {
        hasSold |= store.CustomersServed() > 0;
        if (learnt || store.UnlockedTills().size() < 3 || store.UnlockedItems().size() < 3) return;
        // Set before the bonuses, so that whatever asks IsComplete meanwhile is told yes.
        learnt = true;
        store.GetTrends()->Refresh();
        store.DoActivateRewardedVideoBonus();
        store.GetCustomers()->DoRunMarketingCampaign();
        store.GetManager()->DoBoost();
    }
};

Trial::Trial(const Setup& setup, const std::string& save) : lessons(std::make_shared<Lessons>()) {
    // Each seed meets other trends.
    DateTime start = AddSeconds(*ParseIsoText("2030-01-01T08:00:00Z"), 86400.0 * static_cast<double>(setup.seed));
    // A saved game resumes at the moment it was saved, so it starts with no time away.
    clock = std::make_shared<ManualClock>(save.empty() ? start : ParseSaveText(save).saveTimestamp);
    Services::Provide<IClock>(clock);
    Services::Provide<IOnboarding>(lessons);
    Random() = RandomSource(setup.seed);
    if (!setup.gameData.empty()) Files().Write(GameData::kCache, setup.gameData);
    if (!save.empty()) Settings().SetString(kSaveKey, save);

    RegisterGameData();
    Business::BeforeFirstScene();
    business = BuildBusiness();
    world.Step(0);
    // A restored game counts as taught, so Follow doesn't hand out the bonuses again. The trends
    // are refreshed after this, with the answer settled.
    lessons->learnt = !save.empty();
    for (const auto& store : business->Stores()) store->GetTrends()->Refresh();
}

void Trial::Watch(double seconds) {
    WatchCurrentLocation();
    // Rounded, since 0.3 / 0.1 comes out just under 3 and would lose a frame if cut off.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        clock->Advance(kFrame);
        world.Step(kFrame);
    }
    // Looked at once a call and for the first store only, so progress made midway counts from the
    // end of the call.
    lessons->Follow(*business->Stores().front());
}

void Trial::Leave(double seconds) {
    clock->Advance(seconds);
    business->Tick(seconds);
}

void Trial::WatchCurrentLocation() {
    for (const auto& store : business->Stores()) {
        bool here = store->Location() == business->CurrentStore()->Location();
        // A store that already has a view keeps it, so repeated calls add none.
        if (here && !store->Appearance()) BareStoreView::Watch(store);
        if (!here && store->Appearance()) store->Appearance()->GetObject()->Destroy();
    }
}

}  // namespace vestiq
