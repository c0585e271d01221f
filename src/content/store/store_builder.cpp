/*
 * Puts a whole store together under one root object and fills in the appearance component that the
 * rest of the game works through. The building, entrance, stands, alarms and guard come first,
 * then a stall and a till for each row, then the manager. Events are wired after these, because
 * their effects hang on the entrance, the guard and the manager. Last, the overlays made along the
 * way are gathered by searching the root, and all is returned in one StoreView.
 */
#include "content/store/store_builder.h"

#include "content/business/business_templates.h"
#include "content/models/effects.h"
#include "content/models/fittings.h"
#include "content/models/props.h"
#include "content/store/aisles.h"
#include "content/store/building.h"
#include "content/store/customer_figures.h"
#include "content/store/floor_plan.h"
#include "content/store/signs.h"
#include "content/ui/theme.h"
#include "engine/mesh/shapes.h"
#include "engine/render/blob_shadow.h"
#include "presentation/scenery/ambient_motion.h"
#include "simulation/security_guard.h"

namespace vestiq {
namespace {

using namespace plan;

void BuildEntrance(StoreAppearance& view, const StoreStyle& style) {
    Ref<Object> root = view.GetObject();
    const Vec2 size{kDoorWidth - 0.2f, 3.8f};
    // Three flat layers, each 0.008 above the last so that they do not flicker: a gold edge, the
    // awning's colour 0.1 further in, and a star.
    Mesh carpet = Polygon(RoundedOutline(size, 0.25f), paint::gold) +
                  Polygon(RoundedOutline(size - 0.2f, 0.16f), style.awning).At(0, 0.008f, 0) +
                  Polygon(StarOutline(5, 0.24f, 0.52f), paint::gold).At(0, 0.016f, -0.7f);
    view.entrance = GroundProp(root, "entrance", carpet, {kDoorX, 0.015f, -0.3f});
    // The carpet is almost flat, so it gets a tap box one unit high.
    Tappable(view.entrance->GetObject(), Bounds::Standing({kDoorWidth, 1, size.y}));
    view.customerSpawn = Point(root, "spawn", {-8.6f, 0, 2.3f});
    view.customerSpawn->SetLocalRotation(Euler(0, 90, 0));
    // Spawn and exit are both on the pavement, beyond the store's side at -6.4. They lie a unit
    // apart in x and in z, so those who arrive and those who leave do not meet on one point.
    view.exit = Point(root, "exit", {-9.6f, 0, 1.3f});
}

StoreAppearance::Stand BuildStand(Ref<Object> store, std::string name, float x, Color color, const Mesh& emblem) {
    auto pedestal = FixedProp(store, std::move(name), fittings::Pedestal(), {x, 0, -2.3f});
    // The active effect is left for BuildStands, as it differs from stand to stand. The
    // interactable colour has to be set here, since StandSign reads it for the button.
    StoreAppearance::Stand stand{
        .button = pedestal->GetObject(), .renderer = pedestal, .interactable = color, .notInteractable = theme::grey};
    stand.button->Add<Obstacle>(pedestal->GetMesh()->GetBounds());
    stand.button->Add<BlobShadow>(Vec2(2.2f, 1.9f));
    auto hover = Prop(stand.button, "emblem", Share(emblem), {0, 0.52f, 0})->GetObject()->Add<Hover>();
    hover->rockDegrees = 18;
    hover->lift = 0.07f;
    stand.startEffect = Effect(stand.button, "started", effects::Confetti(), kUp);
    // The sign stands 1.3 behind the pedestal's middle in z, against the rows' direction of
    // travel, so it is level with the floor and clear of the emblem.
    signs::StandSign(stand, {0, 0, -1.3f});
    return stand;
}

void BuildStands(StoreAppearance& view) {
    view.boost = BuildStand(view.GetObject(), "boost", -1.1f, theme::yellow, fittings::MoneyBag());
    // Must follow the line above, which replaces the whole stand and would wipe out an effect set
    // earlier.
    view.boost.active = Effect(view.boost.button, "running", effects::RisingCoins(), kUp * 0.6f);
    view.marketing = BuildStand(view.GetObject(), "marketing", 1.75f, theme::purple, fittings::Megaphone());
    view.marketing.active = Effect(view.marketing.button, "running", effects::Flyers(), {0.4f, 1.3f, 0});
}

// Each alarm adds one lamp to either list, so the same index in both means the same alarm.
void BuildAlarm(StoreAppearance& view, Vec3 position) {
    auto base = FixedProp(view.GetObject(), "alarm", fittings::AlarmBase(), position)->GetObject();
    view.alarmsOff.push_back(FixedProp(base, "off", fittings::AlarmLamp(Color::Hex(0xC9797C)))->GetObject());
    auto lit = Prop(base, "on", Share(fittings::AlarmLamp(Color::Hex(0xFF2E2E)) + fittings::AlarmBeams().InSlot(1)));
    // The materials go by slot: the lamp is slot 0 and the beams are slot 1, translucent so that
    // the store shows through them.
    lit->materials = {{.glows = true}, {.color = kWhite.WithAlpha(0.85f), .glows = true}};
    lit->GetObject()->Add<Hover>()->degreesPerSecond = 380;
    view.alarmsOn.push_back(lit->GetObject());
}

// The lamps run down both sides, so that one is in view wherever the player is looking.
void BuildAlarms(StoreAppearance& view) {
    for (float side : {-1.0f, 1.0f}) {
        BuildAlarm(view, {side * (kHalfWidth - 0.1f), kWallHeight + 0.16f, kWallThickness / 2});
        for (float along : {2.0f, 4.0f, 6.0f})
            BuildAlarm(view, {side * (kHalfWidth + kWallThickness / 2), 1.06f, -kLength * along / 6});
    }
}

void BuildGuard(StoreAppearance& view) {
    auto guard = Point(view.GetObject(), "guard", {-2.55f, 0, -0.9f});
    guard->SetLocalRotation(Euler(0, -160, 0));
    guard->Add<NavigationAgent>();
    view.guard = guard->Add<SecurityGuard>();
    Person(guard, GuardLook());
}

// Every store hears every event, and the one that the player is looking at answers.
void Answer(StoreAppearance& view, const GameEvent& event, Ref<ParticleEffect> effect) {
    auto listener = effect->GetObject()->Add<GameEventListener>();
    listener->gameEvent = event;
    listener->response = {[view = Ref<StoreAppearance>(&view), effect] {
        if (view->GetStore() == Singleton::Get<Business>()->CurrentStore()) effect->Play();
    }};
}

// Each call of the three helpers makes a new effect, so cues at the same place can play at once
// without cutting each other short. The view's entrance and guard must exist by now.
void WireEvents(StoreAppearance& view, const ManagerAppearance& manager) {
    const StoreEvents& events = GetStoreEvents();
    auto atDoor = [&](EffectRecipe recipe) {
        return Effect(view.entrance->GetObject(), "cue", std::move(recipe), kUp);
    };
    auto atGuard = [&](EffectRecipe recipe) {
        return Effect(view.guard->GetObject(), "cue", std::move(recipe), kUp * 1.5f);
    };
    auto atVault = [&](EffectRecipe recipe) {
        return Effect(manager.GetObject(), "cue", std::move(recipe), kUp * 2.0f);
    };
    Answer(view, events.vipAppeared, atDoor(effects::StarBurst(paint::gold)));
    Answer(view, events.marketing, atDoor(effects::Confetti()));
    Answer(view, events.thiefAppeared, atGuard(effects::StarBurst(paint::red)));
    Answer(view, events.thiefCaught, atGuard(effects::Confetti()));
    Answer(view, events.thiefGone, atGuard(effects::StarBurst(paint::silver)));
    Answer(view, events.vipServed, atVault(effects::StarBurst(paint::gold)));
    Answer(view, events.revenueBoost, atVault(effects::CoinFountain(24)));
    Answer(view, events.accountant, atVault(effects::Banknotes(16)));
    Answer(view, events.managerBoost, atVault(effects::StarBurst(paint::blue)));
}

}  // namespace

StoreView BuildStore(const Record<StoreDataObject>& data, const StoreStyle& style, Vec3 origin) {
    auto root = Point(nullptr, data.Id(), origin);
    StoreView built{.view = root->Add<StoreAppearance>()};
    StoreAppearance& view = *built.view;
    view.storeData = data;
    view.figureTemplate = CustomerFigure;
    // One unit beyond the first row, which is at -6.6, so that the opening view takes in the first
    // stall and till.
    view.initialCameraPosition = Point(root, "camera point", {0, 0, -7.6f});

    BuildBuilding(root, style);
    signs::StoreName(root, {0.55f, kWallHeight + 0.75f, 0.2f}, *data, style.walls);
    BuildEntrance(view, style);
    BuildStands(view);
    BuildAlarms(view);
    BuildGuard(view);
    // Stall and till of a row are added together, so the same index in both lists means the same
    // row.
    for (int row = 0; row < kTillsPerStore; ++row) {
        built.items.push_back(BuildStall(root, row, *data, style));
        built.tills.push_back(BuildTill(root, row, style));
    }
    built.manager = BuildManager(root);
    // Searched for under the manager and not under the root, where the guard has an agent too.
    view.managerAgent = built.manager->GetInChildren<NavigationAgent>();
    WireEvents(view, *built.manager);

    // These searches find only what already exists, so anything that makes an overlay has to be
    // built above.
    built.itemOverlays = root->GetAllInChildren<ItemOverlayUI>();
    built.tillOverlays = root->GetAllInChildren<TillOverlayUI>();
    built.managerOverlay = root->GetInChildren<ManagerOverlayUI>();
    return built;
}

}  // namespace vestiq
