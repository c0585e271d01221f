#include "content/scenes/first_scene.h"

#include "content/business/business_templates.h"
#include "content/scenes/fader.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace vestiq {

void BuildFirstScene() {
    GetWorld().BuildWhole([] {
        auto business = BuildBusiness();
        AddLevelLoader(business->GetObject());
        // Until the first location is built, it is an empty scene.
        if (auto scene = business->data->locations.front()->scene; !Scenes::Has(scene)) Scenes::Register(scene, [] {});
    });
}

}  // namespace vestiq
