/*
 * Builds the long-lived objects in one BuildWhole call. The order follows what each step needs:
 * the business takes the map, the display takes the business, and the tutorial takes all three.
 */
#include "content/scenes/first_scene.h"

#include "content/business/business_templates.h"
#include "content/hud/display.h"
#include "content/map/map_screen.h"
#include "content/scenes/fader.h"
#include "content/shop/shop_panel.h"
#include "content/sounds/sound_service.h"
#include "content/tutorial/lessons.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/notifications.h"
#include "tutorial_shop/reports/analytics.h"
#include "tutorial_shop/reports/vestiq_notifications.h"

namespace vestiq {
namespace {

void BuildReporters() {
    auto reporters = Object::Create("Reporters");
    reporters->Add<Analytics>();
    auto queue = reporters->Add<Notifications>();
    queue->smallIcon = queue->largeIcon = "applications-games";
    reporters->Add<VestiqNotifications>();
}

}  // namespace

void BuildFirstScene() {
    GetWorld().BuildWhole([] {
        SoundService(nullptr);
        BuildReporters();
        BuildShop();
        MapScreen map = BuildMapScreen();
        auto business = BuildBusiness(map.map->GetObject());
        auto hud = BuildDisplay(business);
        // This link closes a circle: the display needs the business, which needs the map, so the
        // map can get its game UI only after all of them are built.
        map.map->gameUI = hud->gameUI;
        BuildTutorial(business, hud, map);
        AddLevelLoader(business->GetObject());
    });
}

}  // namespace vestiq
