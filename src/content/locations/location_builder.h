#pragma once

#include <array>
#include <string>

#include "content/store/store_builder.h"
#include "presentation/camera/camera_controller.h"

namespace vestiq {

// All that sets one location's scene apart from another's.
struct LocationStyle {
    struct Shop {
        // Of the store's record.
        std::string id;
        StoreStyle style;
    };

    // The first stands at the origin, and the second across the next street towards the viewer.
    std::array<Shop, 2> stores;
    LandStyle land;
    // Tints all the light.
    Color daylight;
    // One of each strolls about either store.
    std::vector<Template> animals;
};

struct LocationView {
    std::array<StoreView, 2> stores;
    Ref<CameraController> camera;
};

// Fills a scene with a location: its stores, the land around them, the sun and the cameras.
LocationView BuildLocation(const LocationStyle& style);

}  // namespace vestiq
