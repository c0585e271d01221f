#include <set>

#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "presentation/loading/async_level_loader.h"
#include "scenarios/learner.h"
#include "services/settings/settings.h"
#include "simulation/business.h"
#include "simulation/restriction.h"
#include "support/interface_checks.h"
#include "tutorial_shop/tutorial/onboarding.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tutorial : public Learner {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(Tutorial, ANewPlayerIsLedThroughEveryLesson) {
    std::set<std::string> met;
    duringLesson = [&](const std::string& lesson, int act) {
        met.insert(lesson);
        if (act < 12) Picture(fmt::format("lesson_{:02}_{}", met.size(), act));
        EXPECT_THAT(LayoutFaults(Singleton::Get<Onboarding>()->GetObject()), testing::IsEmpty()) << lesson;
        if (lesson != "customers") return;
        for (const char* later : {"shop", "boosts", "upgrades", "prestige", "trends"})
            EXPECT_FALSE(Find(later)) << later;
    };
    PlayUntil([] { return RunningLesson() == "trends"; }, "the trends");
    EXPECT_LT(GetBusiness()->Lifetime(), 20 * 60);
    FinishTheTutorial();
    EXPECT_EQ(met.size(), 20u);
    EXPECT_TRUE(GetBusiness()->Stores()[1]->Unlocked());
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
    EXPECT_TRUE(HasLearnt("100 customers!") && HasLearnt("A million!"));

    Restart();
    EXPECT_EQ(RunningLesson(), "");
    for (const char* learnt : {"shop", "boosts", "upgrades", "prestige", "trends"}) EXPECT_TRUE(Find(learnt)) << learnt;
}

// Once as each lesson opens, and once more when it is under way.
TEST_F(Tutorial, QuittingInEveryLessonLeadsToNoDeadEnd) {
    duringLesson = [&](const std::string& /*lesson*/, int act) {
        if (act == 0 || act == 3) Restart();
    };
    FinishTheTutorial();
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
}

TEST_F(Tutorial, TappingAtRandomInEveryLessonLeadsToNoDeadEnd) {
    RandomSource random(5);
    duringLesson = [&](const std::string& /*lesson*/, int act) {
        for (int tap = 0; tap < (act < 3 ? 8 : 0); ++tap) {
            auto targets = See().targets;
            Vec2 anywhere = Vec2(GetScreen().size) * Vec2(random.Value(), random.Value());
            driver->Tap(tap % 2 == 0 || targets.empty() ? anywhere : random.Pick(targets).at);
        }
    };
    FinishTheTutorial();
}

TEST_F(Tutorial, ProgressThatCannotBeReadIsKeptAsideAndTheLessonsCanBeTakenAgain) {
    patience = 90;
    PlayUntil([] { return HasLearnt("thief"); }, "the thief");
    size_t tills = GetBusiness()->Stores()[0]->UnlockedTills().size();
    Quit();
    beforeStart = [] { Settings().SetString("onboarding", "{broken"); };
    Launch();
    EXPECT_THAT(driver->TakeErrors(), ElementsAre(HasSubstr("onboarding_kept_1")));
    EXPECT_EQ(Settings().GetString("onboarding_kept_1"), "{broken");
    EXPECT_EQ(GetBusiness()->Stores()[0]->UnlockedTills().size(), tills);
    PlayUntil([] { return HasLearnt("thief"); }, "the thief again");
    EXPECT_EQ(GetBusiness()->Gems(), GetBusiness()->data->initialGems);
}

TEST_F(Tutorial, ALessonWhoseSceneGoesAwayLetsGoAndBeginsAgainWithIt) {
    PlayUntil([] { return RunningLesson() == "queue"; }, "the queue");
    Scenes::Register("elsewhere", [] {});
    auto loader = FindInScene<AsyncLevelLoader>();
    loader->Load("elsewhere", {});
    Run(1);
    EXPECT_FALSE(Restriction::Get(Restriction::OnboardingStep, Restriction::None));
    loader->Load(GetBusiness()->Locations()[0]->scene, {});
    PlayUntil([] { return HasLearnt("queue"); }, "the end of the lesson");
}

}  // namespace
}  // namespace vestiq
