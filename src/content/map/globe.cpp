#include "content/map/globe.h"

#include "content/game_data/built_in.h"
#include "content/map/planet.h"
#include "content/ui/theme.h"
#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/map/map_camera.h"

namespace vestiq {
namespace {

// Far enough from every location that neither sees the other.
const Vec3 kCentre{0, -1000, 0};

// Keeps its object a little below the planet as the camera sees it, which lifts the planet clear of the list of stores.
class BelowCentre : public Component {
public:
    Ref<Object> camera;

private:
    void OnLateUpdate() override { GetObject()->SetLocalPosition(camera->Rotation() * Vec3(0, -3.4f, 0)); }
};

class Drift : public Component {
    void OnUpdate() override { GetObject()->SetLocalRotation(Euler(0, static_cast<float>(Time::RealNow()) * 2.5f, 0)); }
};

Ref<MapCamera> AddCamera(Ref<Object> globe) {
    auto object = Object::Create("camera", globe);
    auto framing = object->Add<FramingCamera>();
    framing->follow = Object::Create("target", globe);
    framing->follow->Add<BelowCentre>()->camera = object;
    framing->cameraDistance = 60;
    framing->priority = 100;
    framing->blendTime = 0;
    framing->backdrop = theme::ink;

    auto sun = Object::Create("sun", object);
    sun->SetLocalRotation(Euler(32, 34, 0));
    auto light = sun->Add<Light>();
    light->sun = {0.46f, 0.44f, 0.36f};
    light->sky = light->ground = {0.66f, 0.67f, 0.75f};

    auto camera = object->Add<MapCamera>();
    camera->data = BuiltIn<MapCameraDataObject>("map-camera");
    return camera;
}

// The marker's own axis leans to the equator. The camera that looks down it then sees the shop's front, and stays
// level.
Ref<MapLocation> AddMarker(Ref<Object> globe, const Region& region) {
    float lean = region.latitudeAndLongitude.x;
    auto object = Object::Create(region.locationId, globe);
    object->SetLocalPosition(region.Direction() * (kPlanetRadius + 0.3f));
    object->SetLocalRotation(Standing(region.Direction()) * Euler(-lean, 0, 0));
    object->SetLocalScale(Vec3(1.2f));
    object->Add<MeshRenderer>(Marker(region.accent).Turned(lean, 0, 0));
    object->Add<Collider>(Bounds{{-1, 0, -1}, {1, 1.2f, 1.4f}});
    auto marker = object->Add<MapLocation>();
    marker->location = BuiltIn<LocationDataObject>(region.locationId);
    return marker;
}

// A box inside the planet, so that no tap reaches a marker on the far side.
void AddCore(Ref<Object> globe) {
    Object::Create("core", globe)->Add<Collider>(Bounds{Vec3(-0.57f * kPlanetRadius), Vec3(0.57f * kPlanetRadius)});
}

}  // namespace

void AddGlobe(Ref<MapUI> map) {
    auto globe = Object::Create("globe", map->GetObject());
    globe->SetLocalPosition(kCentre);
    globe->Add<MeshRenderer>(Planet());
    AddCore(globe);
    auto clouds = Object::Create("clouds", globe);
    clouds->Add<MeshRenderer>(Clouds());
    clouds->Add<Drift>();
    Object::Create("stars", globe)->Add<MeshRenderer>(Stars())->materials[0].glows = true;

    map->mapCamera = AddCamera(globe);
    for (const Region& region : Regions()) map->mapLocations.emplace_back(AddMarker(globe, region))->mapUI = map;
}

}  // namespace vestiq
