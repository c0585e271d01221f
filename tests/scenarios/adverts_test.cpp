/*
 * Plays the game through its buttons to check what a rewarded video brings, and then how
 * announcements are scheduled and the level reached is saved. A reward is due only after
 * HouseAdverts::kSeconds of watching; a skipped or failed show must give nothing. Buttons are
 * tapped by name, and faults are set in fields of HouseAdverts, either directly or through
 * afterStart when a restart has to meet them. The Reports tests share the same launched game and
 * store.
 */
#include "engine/audio/mixer.h"
#include "engine/core/services.h"
#include "scenarios/scenario.h"
#include "services/adverts/house_adverts.h"
#include "services/settings/settings.h"
#include "simulation/business.h"
#include "simulation/customers/customers.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "support/fake_notifications.h"
#include "tutorial_shop/adverts/advertising.h"
#include "tutorial_shop/reports/vestiq_notifications.h"
#include "tutorial_shop/shop/shop.h"

namespace vestiq {
namespace {

class Adverts : public Scenario {
protected:
    void SetUp() override {
        Launch();
        store = GetBusiness()->CurrentStore();
    }

    void TapAll(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            Tap(name);
            // Gives whatever the tap opens time to appear before the next name is looked for.
            Run(0.4);
        }
    }

    // Skips the advert that `watch` starts and expects nothing, then watches one and expects the reward.
    void SkipThenWatch(const std::string& watch, const std::function<bool()>& rewarded) {
        TapAll({watch});
        // Silent music shows that the advert is playing, and its return after the skip that the
        // advert has ended.
        EXPECT_EQ(GetMixer().Gain(Mixer::Group::Music), 0);
        TapAll({"Skip"});
        EXPECT_GT(GetMixer().Gain(Mixer::Group::Music), 0);
        EXPECT_FALSE(rewarded()) << watch;
        TapAll({watch});
        // TapAll has already let 0.4 seconds pass, so this runs beyond the end of the video.
        Run(HouseAdverts::kSeconds);
        EXPECT_TRUE(rewarded()) << watch;
    }

    // Panels may lie on top of one another, so this goes on until no close button is found.
    void CloseAll() {
        while (Find("close")) TapAll({"close"});
    }

    static HouseAdverts& Service() { return *FindInScene<HouseAdverts>(); }
    static bool IsReady() { return Singleton::Get<Advertising>()->CanShowRewardedVideo(); }

    Ref<Store> store;
};

TEST_F(Adverts, TheFourBonusesNeedAWholeVideo) {
    // Each offer pairs the taps that lead to its panel with the timer that its reward starts.
    const std::pair<std::vector<std::string>, const Timer*> offers[] = {
        {{"greengrocer/boost/sign/open"}, &store->EarningBonusTimer()},
        {{"greengrocer/marketing/sign/open"}, &store->GetCustomers()->MarketingTimer()},
        {{"trends", "Accountant"}, &store->AccountantTimer()},
        {{"greengrocer/manager/overlay/details", "body/boost"}, &store->GetManager()->BoostTimer()},
    };
    for (const auto& [way, timer] : offers) {
        TapAll(way);
        // A running timer proves the reward, so the timer has to be finished when the offer is
        // opened, or the skipped advert would seem to have paid.
        SkipThenWatch("Watch", [timer] { return !timer->Finished(); });
        CloseAll();
    }
}

TEST_F(Adverts, AVideoFinishesAResearchOrBringsTheGiftBack) {
    GetBusiness()->AddMoney(store, 1e6);
    TapAll({"greengrocer/item 1/overlay/details", "Upgrade ", "gems", "Upgrade "});
    SkipThenWatch("Watch ad", [&] { return store->Items()[0]->Level() == 2; });
    CloseAll();
    // Taking the gift first makes it unavailable, so being ready again can only come from the
    // video.
    TapAll({"shop", "Collect"});
    SkipThenWatch("Watch video", [] { return GetShop().ReadyToCollect(); });
}

TEST_F(Adverts, AVideoDoublesWhatHoursAwayHaveEarned) {
    for (bool watches : {false, true}) {
        double before = store->Money();
        Leave(3 * 3600);
        // The check is relative to what the absence itself earned: watching must bring the gain to
        // twice that sum, while skipping leaves it at once the sum, each within 2 percent.
        double earned = store->Money() - before;
        ASSERT_GT(earned, 1000);
        EXPECT_TRUE(CanRead("You were away for 3h"));
        TapAll({"Watch"});
        watches ? Run(HouseAdverts::kSeconds) : TapAll({"Skip"});
        EXPECT_NEAR(store->Money() - before, earned * (watches ? 2 : 1), earned * 0.02);
    }
}

TEST_F(Adverts, AFailedShowEndsAsASkippedOneDoes) {
    Service().failShow = AdvertError::InternalError;
    TapAll({"greengrocer/boost/sign/open", "Watch"});
    // The bonus must not have started, yet another video has to be ready to show.
    EXPECT_TRUE(store->EarningBonusTimer().Finished());
    EXPECT_TRUE(IsReady());
}

TEST_F(Adverts, OnlyALoadThatFoundNothingOrTimedOutIsTriedAgain) {
    for (auto [error, retried] :
         {std::pair(AdvertError::NoFill, true), {AdvertError::Timeout, true}, {AdvertError::Unknown, false}}) {
        // The error is captured by value because afterStart keeps the function after this pass of
        // the loop is over.
        afterStart = [error] { Service().failLoad = error; };
        Restart();
        EXPECT_EQ(IsReady(), retried) << NameOf(error);
    }
    afterStart = [] { Service().failInitialisation = AdvertError::InternalError; };
    Restart();
    TapAll({"greengrocer/boost/sign/open"});
    EXPECT_FALSE(Find("Loading Video")->enabled);
}

using Reports = Adverts;

TEST_F(Reports, OnlyAPendingAnnouncementHoldsBackTheLaterOnesOfItsCategory) {
    auto system = std::make_shared<FakeNotifications>();
    Services::Provide<ILocalNotifications>(system);
    auto announcements = FindInScene<VestiqNotifications>();
    GetBusiness()->SetTimeMultiplier(2);
    // At double speed these would fall due after 1 and 0.75 seconds. Neither time has come at 0.5,
    // when "extended" is added again, and "past" is over by 1.5.
    announcements->Add("research", "past", "past", 2);
    announcements->Add("research", "extended", "ends too soon", 1.5);
    Run(0.5);
    announcements->Add("research", "extended", "extended", 900);
    Run(1);
    announcements->Remove("extended");
    // With "past" over and "extended" removed, nothing in the category is pending, so "next" is
    // accepted. It is then pending itself and holds back "later".
    announcements->Add("research", "next", "next", 600);
    announcements->Add("research", "later", "later", 700);
    // Time runs twice as fast, so 600 seconds of the game are over in 300.
    DateTime due = AddSeconds(UtcNow(), 300);
    driver->GetGame().GetPhone().GoToBackground();
    // Notices about trends are not part of this category and would upset the exact list below.
    std::erase_if(system->scheduled, [](const auto& sent) { return sent.text.starts_with("Trends"); });
    ASSERT_THAT(system->Texts(), testing::ElementsAre("next"));
    EXPECT_EQ(system->scheduled[0].fireTime, due);
}

TEST_F(Reports, EachStepForwardIsOneLevelAndTheCountIsSaved) {
    GetBusiness()->AddMoney(store, 1e6);
    TapAll({"greengrocer/till 2/overlay/details", "greengrocer/item 2/overlay/details"});
    TapAll({"greengrocer/till 1/overlay/details", "Upgrade "});
    Run(1);
    // Starting afresh shows that the level was saved and not just held in memory.
    Restart();
    EXPECT_EQ(Settings().GetInt("AnalyticsLevel"), 2);
}

}  // namespace
}  // namespace vestiq
