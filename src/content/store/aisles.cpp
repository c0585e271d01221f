#include "content/store/aisles.h"

#include "content/models/effects.h"
#include "content/models/fittings.h"
#include "content/models/goods/goods.h"
#include "content/models/props.h"
#include "content/store/floor_plan.h"
#include "content/store/signs.h"
#include "engine/physics/collider.h"
#include "simulation/restriction.h"

namespace vestiq {
namespace {

using namespace plan;

// From a till's own origin, a little right of which the manager stops.
constexpr float kCounterX = -0.75f;
constexpr float kCashierX = 0.25f;
constexpr float kMatX = -3.3f;
const Vec2 kMatSize{4, 1.8f};
constexpr int kLinePlaces = 3;

// People turn a little towards the viewer, so that their faces show.
Ref<Object> Spot(Ref<Object> parent, std::string name, Vec3 position, float heading) {
    auto spot = Point(parent, std::move(name), position);
    spot->SetLocalRotation(Euler(0, heading, 0));
    return spot;
}

template <class View>
void OpensOnTap(Ref<Object> object, const Bounds& box, Ref<View> view) {
    Tappable(object, box)->clickEvent.Add(view, [view] { view->Open(); });
}

Mesh Display(const Mesh& piece, Size layout) {
    Vec2 step = Vec2(2.24f, 1.2f) / Vec2(layout);
    return fittings::OnStall(Repeated(Repeated(piece, layout.x, kRight * step.x), layout.y, kForward * step.y));
}

void BuildQueue(TillAppearance& till) {
    Ref<Object> root = till.GetObject();
    till.queueModel = GroundProp(root, "queue", fittings::QueueMat(kMatSize), {kMatX, 0.015f, 0});
    Tappable(till.queueModel->GetObject(), Bounds::Standing({kMatSize.x, 0.9f, kMatSize.y}));
    till.queue = Object::Create("places", root);
    // The queue stands in two lanes, staggered so that those in the far one show between those in the near one. As
    // the places swap in pairs after each sale, only the lane whose front customer has gone moves up.
    for (int place = 0; place < kQueuePlaces; ++place)
        Spot(till.queue, "place", {QueueX(place) - kTillX, 0, place % 2 == 0 ? -0.65f : 0.55f}, 140);
    // Those the queue cannot take yet stand in one file behind it, from the end of the mat towards the stall but short
    // of where people browse; any more wait to the near side of that file.
    till.line = Object::Create("line", root);
    for (int place = 0; place < kLinePlaces; ++place) Spot(till.line, "place", {LineX(place) - kTillX, 0, 0.15f}, 140);
    till.wait = Spot(root, "wait", {kWaitX - kTillX, 0, -0.6f}, 140);
    till.barrier = FixedProp(root, "barrier", fittings::RopeBarrier(), {kMatX, 0, 0})->GetObject();
}

void BuildCashier(TillAppearance& till, int row, const StoreStyle& style) {
    till.cashier = Point(till.GetObject(), "cashier", {kCashierX, 0, 0.1f});
    till.cashier->Add<Obstacle>(Bounds::Standing({0.7f, 1, 0.9f}));
    till.cashierFigure = Person(till.cashier, CashierLook(row, style.uniform, style.hat));
    till.cashierFigure->GetObject()->SetLocalRotation(Euler(0, -122, 0));
    FixedProp(till.cashier, "register", fittings::CashRegister(),
              {kCounterX - kCashierX, fittings::kCounterHeight, 0.38f});
    signs::CashierBubble(till.cashier);
}

void BuildCash(TillAppearance& till) {
    Vec3 place{kCounterX, fittings::kCounterHeight, -0.45f};
    till.cash = Point(till.GetObject(), "cash", place);
    for (int bundles : {1, 2, 3, 4, 6, 8}) FixedProp(till.cash, "pile", fittings::CashPile(bundles));
    // Taller than the highest pile and clear of the counter's top, so that a tap on any pile reaches it first.
    till.cashButton = Tappable(till.cash, Bounds::Standing({0.8f, 0.6f, 0.95f}));
    till.cashManager = Effect(till.GetObject(), "collected", effects::Banknotes(4), place);
    till.cashPlayer = Effect(till.GetObject(), "tapped", effects::CoinFountain(5), place);
    till.upgradeEffect = Effect(till.GetObject(), "upgraded", effects::Confetti(), place);
}

}  // namespace

Ref<ItemAppearance> BuildStall(Ref<Object> store, int row, const StoreDataObject& data, const StoreStyle& style) {
    auto stall = Furniture(store, "item " + std::to_string(row + 1), fittings::Stall(), {kStallX, 0, RowZ(row)});
    Ref<Object> root = stall->GetObject();
    auto item = root->Add<ItemAppearance>();
    item->materialIndex = 1;
    item->locked = Lerp(data.lockedColor, style.stalls, 0.35f);
    item->unlocked = style.stalls;
    OpensOnTap(root, Bounds::Standing({2.5f, 1.1f, 1.5f}), item);

    const Good& good = GoodFor(data.ItemSprite(row));
    Mesh piece = good.model();
    item->itemModel = FixedProp(root, "goods", Display(piece, good.layout))->GetObject();
    item->lockedItemModel = FixedProp(root, "cartons", fittings::Cartons(piece))->GetObject();
    item->stand = FixedProp(root, "cloth", fittings::StallCloth());
    item->picked = Share(piece.Scaled(0.85f).Turned(0, -90, 0));
    item->bought = Share((fittings::ShoppingBag() + piece.Scaled(0.6f).At(0, 0.34f, 0)).At(0, -0.15f, 0));

    item->browsePoints = {Spot(root, "browse", {kBrowseX - kStallX - 0.05f, 0, 0.45f}, -125),
                          Spot(root, "browse", {kBrowseX - kStallX + 0.05f, 0, -0.45f}, -110)};
    item->upgradeEffect = Effect(root, "upgraded", effects::Confetti(), kUp);
    item->upgradeEffect->GetObject()->Add<Restriction>()->restrictions = Restriction::FullScreenUI;
    // People keep to the aisle, where the sign does not hide them.
    Point(root, "under the sign", {0.35f, 0, -2.05f})->Add<Obstacle>(Bounds::Standing({3.6f, 1, 1.6f}));
    signs::ItemOverlay(root, {0.38f, 0, -1.5f}, data.ItemSprite(row));
    return item;
}

Ref<TillAppearance> BuildTill(Ref<Object> store, int row, const StoreStyle& style) {
    auto root = Point(store, "till " + std::to_string(row + 1), {kTillX, 0, RowZ(row)});
    auto till = root->Add<TillAppearance>();
    till->tillModel =
        Furniture(root, "counter", fittings::Counter(style.counters, style.counterTops), {kCounterX, 0, 0})
            ->GetObject();
    OpensOnTap(till->tillModel, Bounds::Standing({1.9f, 1, 1.9f}, {0.42f, 0, 0}), till);
    BuildQueue(*till);
    BuildCashier(*till, row, style);
    BuildCash(*till);
    signs::TillOverlay(root, {-2.5f, 0, -1.64f});
    return till;
}

Ref<ManagerAppearance> BuildManager(Ref<Object> store) {
    auto root = Point(store, "manager", {5.1f, 0, -0.7f});
    auto manager = root->Add<ManagerAppearance>();
    OpensOnTap(Furniture(root, "vault", fittings::Vault())->GetObject(), Bounds::Standing({2, 2, 1.3f}), manager);
    manager->vaultEffect = Effect(root, "banked", effects::CoinFountain(8), {0, 1.4f, -0.8f});
    signs::ManagerOverlay(root, {0, 2.2f, -0.65f});

    auto walker = Spot(root, "walker", {0.4f, 0, -3.0f}, 165);
    walker->Add<NavigationAgent>();
    manager->figure = Person(walker, ManagerLook());
    manager->takings = Share(fittings::MoneyBag().Scaled(0.6f).Turned(0, 180, 0).At(0, -0.1f, 0.05f));
    manager->upgradeEffect = Effect(walker, "upgraded", effects::Confetti(), kUp);
    manager->boostStartEffect = Effect(walker, "boosted", effects::StarBurst(paint::blue), kUp);
    manager->boostActive = Effect(walker, "boost", effects::Sparkles(paint::blue));
    signs::ManagerBubble(manager->figure->GetObject());
    return manager;
}

Ref<MouseClick> Tappable(Ref<Object> object, const Bounds& box) {
    object->Add<Collider>(box);
    return object->Add<MouseClick>();
}

}  // namespace vestiq
