/*
 * Turns a LocationStyle into scene objects. The stores and their pets come first, because the
 * camera starts from the first store's own camera position, and the controller and the enter lines
 * refer to the store views. The stores and the controller are returned, so that a caller can
 * attach more to them.
 */
#include "content/locations/location_builder.h"

#include "content/game_data/built_in.h"
#include "content/models/props.h"
#include "content/store/floor_plan.h"
#include "content/store/land.h"
#include "content/store/pets.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/visuals/colors.h"
#include "presentation/camera/camera_tracker.h"
#include "presentation/camera/panel_backdrop.h"
#include "presentation/store/store_light.h"

namespace vestiq {
namespace {

void BuildPalette(const LandStyle& land) {
    // Fog and camera share the haze colour, so distant land fades into the background without an
    // edge.
    Colors::ColorList palette{
        {{"fog", land.haze}, {"camera", land.haze}, {"ground", land.ground}, {"road", land.road}}};
    Object::Create("palette")->Add<Colors>()->colors = {palette};
}

void BuildSky(const LocationStyle& style) {
    auto sun = Object::Create("sun");
    sun->SetLocalRotation(Euler(54, 58, 0));
    auto light = sun->Add<Light>();
    // Goes through pointers to change the light's own colours in place. The tint multiplies them,
    // so white would leave them as they are.
    for (Color* color : {&light->sun, &light->sky, &light->ground}) *color = *color * style.daylight;
    sun->Add<StoreLight>();
    // The store camera keeps about 71 units from its target, so fog that starts at 78 leaves the
    // target clear.
    GetFog() = {.enabled = true, .start = 78, .end = 190};

    auto eye = Object::Create("main camera");
    auto camera = eye->Add<Camera>();
    camera->nearPlane = 2;
    eye->Add<CameraRig>();
    eye->Add<PanelBackdrop>();
}

Ref<CameraController> BuildStoreCamera(const std::array<StoreView, 2>& stores) {
    auto target = Point(nullptr, "camera target", stores[0].view->initialCameraPosition->Position());
    auto follow = Object::Create("store camera")->Add<FollowCamera>();
    // Following and looking at the same point keeps the view at a constant angle, about 52 degrees
    // downwards, wherever the target goes.
    follow->follow = follow->lookAt = target;
    follow->followOffset = {0, 56.3f, -44};
    auto controller = follow->GetObject()->Add<CameraController>();
    controller->data = BuiltIn<CameraDataObject>("store-camera");
    controller->target = target;
    controller->storeAppearances = {stores[0].view, stores[1].view};
    return controller;
}

// The point is a child of the store's object, so z counts from that store and not from the scene's
// origin.
Ref<StoreEnterTrigger> EnterLine(const StoreView& store, float z) {
    auto trigger = Point(store.view->GetObject(), "enter", {0, 0, z})->Add<StoreEnterTrigger>();
    trigger->storeAppearance = store.view;
    return trigger;
}

}  // namespace

LocationView BuildLocation(const LocationStyle& style) {
    LocationView location;
    for (Vec3 origin; int i : {0, 1}) {
        location.stores[i] = BuildStore(BuiltIn<StoreDataObject>(style.stores[i].id), style.stores[i].style, origin);
        BuildPets(location.stores[i].view->GetObject(), style.animals, i);
        origin.z -= plan::kStorePitch;
    }
    BuildPalette(style.land);
    BuildLand(style.land, 2);
    BuildSky(style);
    location.camera = BuildStoreCamera(location.stores);

    // The two lines are the kerbs of the street between the stores.
    auto tracker = location.camera->target->Add<CameraTracker>();
    // Both lines are measured from the second store, which stands at -kStorePitch. The first is
    // its child already; the other belongs to the store at the origin and has to subtract the
    // pitch.
    tracker->store1 = EnterLine(location.stores[1], plan::kPavementEnd);
    tracker->store2 = EnterLine(location.stores[0], plan::kRoadEnd - plan::kStorePitch);
    return location;
}

}  // namespace vestiq
