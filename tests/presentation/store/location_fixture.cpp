/*
 * Builds Willow Green for each test and turns places in the store into screen points to tap. A
 * button that SeeTargets does not list makes PointOn throw, so TapSign cannot quietly miss.
 */
#include "presentation/store/location_fixture.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace vestiq {

LocationTest::LocationTest() {
    world.BuildWhole([this] { location = BuildLocation(WillowGreen()); });
    Run(0.1);
}

Vec2 LocationTest::OnScreen(Ref<Object> object, Vec3 offset) {
    return Camera::Main()->ToScreen(object->Position() + offset);
}

Vec2 LocationTest::PointOn(Ref<Component> button) {
    for (const auto& target : SeeTargets()) {
        if (target.object == button->GetObject()) return target.at;
    }
    throw std::runtime_error(button->GetObject()->Path() + " cannot be reached");
}

void LocationTest::TapSign(Ref<Component> button) {
    Step();
    Tap(PointOn(button));
    Step();
}

void LocationTest::Hold(Vec2 point, double seconds) {
    // The finger stays down for the whole time given, and the last short run lets the release be
    // handled.
    GetInput().Press(0, point);
    Run(seconds);
    GetInput().Release(0);
    Run(0.05);
}

}  // namespace vestiq
