#pragma once

#include "content/locations/locations.h"
#include "presentation/figures/customer_appearance.h"
#include "presentation/hud/display_fixture.h"

namespace vestiq {

// Willow Green under the real display, over the business of round numbers.
class LocationTest : public DisplayTest {
protected:
    LocationTest();

    static Vec2 OnScreen(Ref<Object> object, Vec3 offset = {});
    // These two are for the buttons that float in the store.
    static Vec2 PointOn(Ref<Component> button);
    void TapSign(Ref<Component> button);
    void Hold(Vec2 point, double seconds);
    static Ref<CustomerAppearance> FigureOf(Ref<Customer> customer) {
        return customer->Appearance().As<CustomerAppearance>();
    }

    LocationView location;
    StoreView& grocer = location.stores[0];
};

}  // namespace vestiq
