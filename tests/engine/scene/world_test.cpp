/*
 * Probes write the name of each hook they receive into one shared list, and the tests step the
 * world and compare that list with the order they expect. TakeNotes empties the list as it reads
 * it, so an expectation covers just what happened since the last reading. ProbeNamed makes a
 * template for a probe, and RunningProbe brings one past its first frame and drops the notes of
 * that. The later tests check routines, events, scene loading, cloning and transforms on the same
 * world.
 */
#include "support/world_test.h"

#include "engine/core/frame_time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// The exchange leaves an empty list behind, so notes already read cannot show up in a later
// expectation.
Notes TakeNotes() { return std::exchange(Shared<Notes>(), {}); }

// Notes each of its hooks, and runs `onUpdate` in its update.
struct Probe : Component {
    std::string name;
    int order = 0;
    std::function<void()> onUpdate;

    // The notes are kept outside the probe, so " destroy" can still be read once the probe is
    // gone.
    void Note(const char* hook) const { Shared<Notes>().push_back(name + hook); }
    int Order() const override { return order; }
    void OnCreate() override { Note(" create"); }
    void OnEnable() override { Note(" enable"); }
    void OnStart() override { Note(" start"); }
    void OnLateUpdate() override { Note(" late"); }
    void OnDisable() override { Note(" disable"); }
    void OnDestroy() override { Note(" destroy"); }
    void OnBackground() override { Note(" background"); }
    void OnQuit() override { Note(" quit"); }
    // The note comes before the callback, so whatever the callback causes is listed after "
    // update".
    void OnUpdate() override {
        Note(" update");
        if (onUpdate) onUpdate();
    }

    // The first step is noted as soon as the routine starts, before any wait. The frame of this
    // coroutine refers to the probe itself, so it must not resume once the probe is gone.
    Routine Count(Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            Note(" step");
            co_await wait;
        }
    }
};

Template ProbeNamed(const std::string& name, int order = 0) {
    // Name and order are captured by value, so the template may outlive the arguments. They are
    // set after Add, which works because the hooks wait until the whole template is built.
    return [=](Ref<Object> parent) {
        auto object = Object::Create(name, parent);
        auto probe = object->Add<Probe>();
        probe->name = name;
        probe->order = order;
        return object;
    };
}

Ref<Probe> RunningProbe(const std::string& name) {
    auto probe = Instantiate(ProbeNamed(name))->Get<Probe>();
    // This step runs the other probes in the world too, and the next line drops their notes along
    // with this one's.
    GetWorld().Step(kFrame);
    TakeNotes();
    return probe;
}

using Frames = WorldTest;

TEST_F(Frames, HooksRunInStagesAndByOrderOnceTheTemplateIsWhole) {
    Instantiate([](Ref<Object> parent) {
        auto root = Instantiate(ProbeNamed("a"), parent);
        // Order -1 puts b ahead of a in all stages, although b is the child and is made later.
        Instantiate(ProbeNamed("b", -1), root);
        Instantiate(ProbeNamed("hidden"), root)->SetActive(false);
        return root;
    });
    EXPECT_THAT(TakeNotes(), ElementsAre("b create", "a create", "b enable", "a enable"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("b start", "a start", "b update", "a update", "b late", "a late"));
    world.Quit();
    EXPECT_THAT(TakeNotes(), ElementsAre("b background", "a background", "b quit", "a quit"));
    // The hidden probe was inactive when the template was finished, so its creation comes now,
    // even after Quit. Its start is not part of SetActive.
    world.Roots()[0]->Find("hidden")->SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(Frames, AnObjectThatDestroysItselfLastsToTheEndOfTheFrameAndItsRefsStayNull) {
    auto probe = RunningProbe("a");
    probe->onUpdate = [probe] {
        // Destroy disables at once but destroys at the end of the frame, so the callback may go on
        // using the probe. The late update is skipped.
        probe->GetObject()->Destroy();
        probe->Note(" still here");
    };
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a update", "a disable", "a still here", "a destroy"));
    // Another object is made after the first is gone, and the old ref must not come to point at
    // it.
    RunningProbe("takes the slot");
    EXPECT_FALSE(probe);
}

TEST_F(Frames, AFailingHookIsLoggedAndTheOthersStillRun) {
    RunningProbe("a")->onUpdate = [] { Ref<Object>()->Destroy(); };
    Instantiate(ProbeNamed("b"));
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Probe on a failed: used a null Ref<Object>")));
    EXPECT_THAT(TakeNotes(), testing::Contains("b update"));
}

TEST_F(Frames, RoutinesWaitInTheirOwnTimeAndEndWithDeactivation) {
    auto game = RunningProbe("game"), real = RunningProbe("real");
    // Disabling the probes keeps their update notes out of the list. It does not stop their
    // routines, which belong to the active state of the object.
    game->SetEnabled(false);
    real->SetEnabled(false);
    TakeNotes();
    game->StartRoutine(game->Count(Seconds(1), 9));
    auto handle = real->StartRoutine(real->Count(RealSeconds(1), 9));
    EXPECT_THAT(TakeNotes(), ElementsAre("game step", "real step"));
    // At scale 0 the wait in Seconds stands still while RealSeconds goes on, so 1.1 seconds bring
    // one more step from "real" alone.
    Time::SetScale(0);
    Run(1.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("real step"));
    // Switching off and on within one frame is enough to end the routine for good.
    real->GetObject()->SetActive(false);
    real->GetObject()->SetActive(true);
    Time::SetScale(1);
    Run(1.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("game step"));
    EXPECT_FALSE(handle.IsRunning());
}

Task<std::string> NameAfterDestroying(Ref<Probe> probe) {
    co_await EndOfFrame();
    probe->GetObject()->Destroy();
    // The name can still be read, since the destroyed probe lasts until the end of the frame is
    // over.
    co_return probe->name;
}

Routine DestroyFromWithin(Ref<Probe> probe) {
    Shared<Notes>().push_back(co_await NameAfterDestroying(probe));
    co_await NextFrame();
    // Reached only if the routine outlives its owner, which the expected notes rule out.
    Shared<Notes>().emplace_back("never");
}

TEST_F(Frames, ANestedRoutineMayDestroyItsOwner) {
    auto probe = RunningProbe("a");
    probe->StartRoutine(DestroyFromWithin(probe));
    Run(0.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("a update", "a late", "a disable", "a", "a destroy"));
}

TEST_F(Frames, ListenersEndWithTheirOwnersAndMayChangeTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    auto gone = std::make_unique<Tracked>();
    Tracked owner, removed;
    std::vector<int> heard;
    event->Add(gone.get(), [&](int) { heard.push_back(-1); });
    event->Add(&owner, [&](int n) {
        heard.push_back(n);
        // The listener being removed comes later in the same raise and must already be skipped.
        event->Remove(&removed);
        // A listener added during a raise waits for the next one. Raise(1) therefore leaves the
        // event alive, and Raise(2) destroys it from inside its own call.
        event->Add(&owner, [&](int) { event.reset(); });
    });
    event->Add(&removed, [&](int) { heard.push_back(-2); });
    gone.reset();
    event->Raise(1);
    event->Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(event, nullptr);
}

TEST_F(Frames, LoadingASceneKeepsOnlyWhatAskedToBeKept) {
    Scenes::Register("next", [] { Instantiate(ProbeNamed("new")); });
    auto kept = RunningProbe("kept"), dropped = RunningProbe("dropped");
    kept->GetObject()->KeepAcrossLoads();
    Scenes::LoadAsync("next");
    // LoadAsync changes nothing by itself; the swap comes in the next step, before the updates, so
    // "dropped" has no update note.
    EXPECT_TRUE(dropped && Scenes::IsLoading());
    Step();
    EXPECT_FALSE(dropped || Scenes::IsLoading());
    EXPECT_THAT(TakeNotes(), ElementsAre("dropped disable", "dropped destroy", "new create", "new enable", "new start",
                                         "kept update", "new update", "kept late", "new late"));
}

TEST_F(Frames, ACloneOfAHiddenRowIsBuiltAnewAndNotCreatedUntilShown) {
    auto list = Object::Create("list");
    auto row = Instantiate(ProbeNamed("row"), list);
    row->SetActive(false);
    TakeNotes();
    auto copy = Clone(row, list);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(copy->SiblingIndex(), 1);
    // The destroyed copy leaves the list of children at once, without a step.
    list->DestroyChildren(1);
    EXPECT_THAT(list->Children(), ElementsAre(row));
}

TEST_F(Frames, ChildrenFollowTheirParentsThroughSpace) {
    auto parent = Object::Create("parent"), child = Object::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->Position(), kForward);
    // A quarter turn about y takes the child's forward offset to +x, and the scale of 2 doubles
    // it: (0, 0, 1) becomes (2, 0, 0).
    parent->SetLocalRotation(Euler(0, 90, 0));
    parent->SetLocalScale(Vec3(2));
    EXPECT_LT(glm::distance(child->Position(), Vec3(2, 0, 0)), 1e-5f);
    child->SetPosition({1, 2, 3});
    EXPECT_LT(glm::distance(child->Position(), Vec3(1, 2, 3)), 1e-5f);
}

}  // namespace
}  // namespace vestiq
