/*
 * Checks rays, taps and triggers against box colliders. The camera looks from the origin along +z
 * at a small box in front of a large one, and two screen points hit one each. Tests turn, scale,
 * tap or add boxes and look at which of them answers.
 */
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/physics/trigger_sensor.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

class ColliderTest : public WorldTest {
protected:
    static Ref<Collider> Cube(Vec3 position, float size) {
        auto object = Object::Create("cube");
        object->SetPosition(position);
        return object->Add<Collider>(Bounds::Around({}, Vec3(size)));
    }

    Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    Ref<Collider> far = Cube({0, 0, 20}, 4);
    Ref<Collider> near = Cube({0, 0, 10}, 1);
    Vec2 onNear = camera->ToScreen({0, 0, 10});
    // A point on the large box's front face. Its line of sight passes the small box at x 1,
    // outside that box's half width of 0.5.
    Vec2 onFar = camera->ToScreen({1.8f, 0, 18});
};

TEST_F(ColliderTest, RaysHitTheNearestBoxAsItIsTurnedAndScaled) {
    EXPECT_EQ(Raycast({{}, kForward}), near);
    EXPECT_FALSE(Raycast({{}, -kForward}));
    // Turned by 45 degrees, the box reaches 0.707 along x, so 0.65 now hits. Along the diagonal it
    // reaches only 0.5, so the point at 0.636 misses and the ray goes on to the far box.
    near->GetObject()->SetRotation(Euler(0, 0, 45));
    EXPECT_EQ(Raycast({{0.65f, 0, 0}, kForward}), near);
    EXPECT_EQ(Raycast({{0.45f, 0.45f, 0}, kForward}), far);
    near->GetObject()->SetLocalScale({});
    EXPECT_EQ(Raycast({{}, kForward}), far);
}

TEST_F(ColliderTest, AReleaseCountsOnlyOnTheColliderThatWasPressed) {
    std::string heard;
    near->pressed.Add(near, [&] { heard += 'p'; });
    near->released.Add(near, [&] { heard += 'r'; });
    Tap(onNear);
    // Adds a p but no r, as the release falls on the other box. The drag back adds nothing, as its
    // press did. After the tap's pr that makes prp.
    Drag(onNear, onFar);
    Drag(onFar, onNear);
    EXPECT_EQ(heard, "prp");

    // The interface now claims the whole screen, so the tap must not reach the box.
    GetInput().interfaceAt = [](Vec2) { return true; };
    Tap(onNear);
    EXPECT_EQ(heard, "prp");
}

TEST_F(ColliderTest, OnlyWhatATapCouldHitIsReachable) {
    // These three cannot be tapped: one is hidden behind the large box, one is far out of view and
    // one is behind the camera.
    Cube({0, 0, 30}, 1);
    Cube({50, 0, 10}, 1);
    Cube({0, 0, -10}, 1);
    auto reachable = ReachableColliders();
    ASSERT_EQ(reachable.size(), 2u);
    // The large box is partly covered, so its point has to be one where nothing nearer is hit.
    for (const auto& target : reachable) EXPECT_EQ(ColliderAt(target.at)->GetObject(), target.object);
}

TEST_F(ColliderTest, ASensorReportsEachEntryIntoATriggerOnce) {
    auto walker = Object::Create("walker");
    int entries = 0;
    walker->Add<TriggerSensor>(Bounds::Around({}, Vec3(1)))->entered.Add(walker, [&](auto) { ++entries; });
    near->isTrigger = true;
    // Enters at 10, stays inside at 10.2, leaves for 20, where the large box is no trigger, and
    // enters again at 10: two entries.
    for (float z : {0.0f, 10.0f, 10.2f, 20.0f, 10.0f}) {
        walker->SetPosition({0, 0, z});
        Step();
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace vestiq
