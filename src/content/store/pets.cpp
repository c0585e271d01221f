#include "content/store/pets.h"

#include "content/models/props.h"
#include "content/store/floor_plan.h"
#include "engine/render/blob_shadow.h"
#include "presentation/scenery/fauna.h"

namespace vestiq {
namespace {

using namespace plan;

Ref<Object> Pet(Ref<Object> parent) {
    auto pet = Object::Create("animal", parent);
    pet->Add<NavigationAgent>()->radius = 0.2f;
    pet->Add<BlobShadow>(Vec2(1, 0.9f));
    return pet;
}

}  // namespace

// One Fauna for each kind, so that every kind is sure to be seen. Their ways run down the aisle, clear of the queues.
void BuildPets(Ref<Object> store, const std::vector<Template>& models, uint64_t seed) {
    constexpr float kAisleX = -2;
    const Vec3 haunts[] = {{kDoorX, 0, 2.4f},     {-5.4f, 0, -4.2f},     {-2.8f, 0, -3.4f},    {kAisleX, 0, RowZ(0)},
                           {kAisleX, 0, RowZ(1)}, {kAisleX, 0, RowZ(2)}, {kAisleX, 0, RowZ(5)}};
    for (RandomSource seeds(seed); const Template& model : models) {
        auto fauna = Object::Create("fauna", store)->Add<Fauna>();
        for (Vec3 haunt : haunts) Point(fauna->GetObject(), "haunt", haunt);
        fauna->models = {model};
        fauna->animalTemplate = Pet;
        fauna->minDistance = 0.3f;
        fauna->maxAgents = 1;
        fauna->minSpeed = 0.7f;
        fauna->maxSpeed = 1.2f;
        fauna->random = RandomSource(seeds.Next());
    }
}

}  // namespace vestiq
