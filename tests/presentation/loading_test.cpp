/*
 * Covers three services around scenes: the loader that hides a change of level behind a cover, the
 * pause that stops time while panels are open, and the links that find objects by name. The loader
 * tests register two scenes whose builders only note their names, so the order of building and
 * entering can be read from one list. Pause and SceneLink need nothing but objects that are
 * switched on, off or destroyed.
 */
#include "content/scenes/fader.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "presentation/loading/async_level_loader.h"
#include "presentation/loading/pause.h"
#include "presentation/loading/scene_link.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using testing::ElementsAre;

class LoaderTest : public WorldTest {
protected:
    LoaderTest() {
        for (std::string name : {"town", "beach"})
            Scenes::Register(name, [this, name] { happened.push_back("built " + name); });
        auto holder = Object::Create("business");
        // The loader sits on this object and has to outlive the scenes that it replaces.
        holder->KeepAcrossLoads();
        world.BuildWhole([&] { AddLevelLoader(holder); });
        loader = holder->Get<AsyncLevelLoader>();
    }

    void Load(const std::string& scene) {
        Port<ILevelLoader>().Load(scene, [this, scene] { happened.push_back("entered " + scene); });
    }

    Ref<AsyncLevelLoader> loader;
    std::vector<std::string> happened;
};

TEST_F(LoaderTest, LoadsBehindACoverThatLiftsEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    Load("town");
    EXPECT_TRUE(loader->Loading());
    // The cover catches taps from the moment a load is asked for, before it has lifted at all.
    EXPECT_TRUE(loader->fader->catchesTaps);
    Run(0.1);
    // The cover is still partly visible here, although game time stands still.
    EXPECT_GT(loader->fader->alpha, 0);
    EXPECT_FALSE(GetInput().IsOverInterface({100, 100})) << "a cover that is lifting lets taps through";
    Run(1);
    EXPECT_EQ(loader->fader->alpha, 0);

    // Loading the scene that is already there builds nothing again, but the callback still runs,
    // and the spinner must not stay on.
    Load("town");
    EXPECT_THAT(happened, ElementsAre("built town", "entered town", "entered town"));
    EXPECT_FALSE(loader->spinner->IsActive());
}

TEST_F(LoaderTest, ALoadWaitsForTheOneBeforeIt) {
    Load("town");
    // Asked for while the first load is under way. It must neither replace that load nor mix with
    // it.
    Load("beach");
    Run(1);
    EXPECT_THAT(happened, ElementsAre("built town", "entered town", "built beach", "entered beach"));
    EXPECT_EQ(loader->fader->alpha, 0);
}

using PauseTest = WorldTest;

TEST_F(PauseTest, TimeRunsAsBeforeOnceTheLastOfTwoPanelsCloses) {
    Time::SetScale(2);
    auto first = Object::Create("first")->Add<Pause>();
    Run(0.1);
    // Time slows down over several frames, so shortly after the pause the scale is between 0 and
    // 2.
    EXPECT_THAT(Time::Scale(), testing::AllOf(testing::Gt(0), testing::Lt(2)));
    Run(1);
    // This pause begins when the scale is already 0. The scale to return to is the 2 from before
    // the first pause, not the one found here.
    auto second = Object::Create("second")->Add<Pause>();
    first->GetObject()->SetActive(false);
    Run(1);
    EXPECT_EQ(Time::Scale(), 0);
    second->GetObject()->Destroy();
    Run(1);
    EXPECT_EQ(Time::Scale(), 2);
}

using SceneLinkTest = WorldTest;

TEST_F(SceneLinkTest, ANameGivesItsLatestObjectOfTheRightTypeWhileItsLinkersAreOn) {
    auto linker = [&] {
        auto object = Object::Create("linker");
        world.BuildWhole([&] { object->Add<SceneLinker>()->objects = {{"arrow", object}}; });
        return object;
    };
    // The two are made from left to right, so the second is the later one and its object is what
    // the name gives.
    auto first = linker(), second = linker();
    const SceneLink& link = Shared<SceneLink>();
    EXPECT_EQ(link.Get<Object>("arrow"), second);
    EXPECT_FALSE(link.Get<Pause>("arrow"));
    EXPECT_FALSE(link.Get<Object>("tap"));
    // Switching off one linker unlinks the name, even though the later one is still on.
    first->SetActive(false);
    EXPECT_FALSE(link.IsLinked("arrow"));
}

}  // namespace
}  // namespace vestiq
