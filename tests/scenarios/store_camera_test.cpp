#include "content/store/floor_plan.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "presentation/camera/camera_controller.h"
#include "scenarios/scenario.h"
#include "simulation/business.h"

namespace vestiq {
namespace {

// Quick drags of the store's view, which the view follows a long way, in each location with its second store locked.
class Flick : public Scenario {
protected:
    // In one frame, as a thumb does it.
    void Throw(Vec2 from, Vec2 way) {
        driver->Down(0, from);
        for (int part = 1; part <= 3; ++part) driver->Move(0, from + way * (static_cast<float>(part) / 3));
        driver->Up(0);
        Run(3);
    }

    // The camera looks at a point on the floor of the store, whose signs are there to be tapped, and at none of the
    // locked one's.
    static void ExpectOn(const Store& store, const Store& locked, const std::string& after) {
        Vec3 at = FindInScene<CameraController>()->target->Position() - store.Appearance()->GetObject()->Position();
        EXPECT_LE(std::abs(at.x), plan::kHalfWidth) << after;
        EXPECT_LE(at.z, 0) << after;
        EXPECT_GE(at.z, -plan::kLength) << after;
        EXPECT_EQ(GetBusiness()->CurrentStore().Pointer(), &store) << after;
        int own = 0;
        for (const auto& target : See().targets) {
            own += target.path.starts_with(store.StoreData().Id() + '/') && target.enabled;
            EXPECT_FALSE(target.path.starts_with(locked.StoreData().Id() + '/')) << after << ": " << target.path;
        }
        EXPECT_GE(own, 4) << after;
    }
};

TEST_F(Flick, ThrowingTheViewKeepsItOnTheStoreBeingPlayed) {
    Launch();
    for (const auto& location : GetBusiness()->Locations()) {
        Ref<Store> store = GetBusiness()->GetStore(location, 0), locked = GetBusiness()->GetStore(location, 1);
        Visit(store);
        ASSERT_FALSE(locked->Unlocked());
        Vec2 screen(GetScreen().size), middle = screen * 0.5f;
        for (bool pinched : {false, true}) {
            if (pinched) {
                Pinch(300, 20);
                EXPECT_GT(FindInScene<CameraController>()->Zoom(), 0.95f) << location->Id();
            }
            for (Vec2 way : {Vec2(0, -300), Vec2(0, 300), Vec2(-300, 0), Vec2(300, 0), Vec2(0, -900), Vec2(0, 900)}) {
                Throw(middle - way / 2.0f, way);
                ExpectOn(*store, *locked,
                         fmt::format("{} by {}, {}{}", location->Id(), way.x, way.y, pinched ? " zoomed out" : ""));
            }
        }
        Pinch(20, 300);
        Visit(locked);  // The way to the next location.
    }
}

}  // namespace
}  // namespace vestiq
