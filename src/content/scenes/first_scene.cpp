#include "content/scenes/first_scene.h"

#include "content/business/business_templates.h"
#include "content/scenes/fader.h"
#include "engine/scene/world.h"

namespace vestiq {

void BuildFirstScene() {
    GetWorld().BuildWhole([] {
        auto business = BuildBusiness();
        AddLevelLoader(business->GetObject());
    });
}

}  // namespace vestiq
