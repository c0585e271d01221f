/*
 * Decides which items are on offer, carries out purchases and times the free gifts. Real-money
 * purchases go to the billing service and come back through ProcessPurchase or OnPurchaseFailed,
 * while others are settled within InitiatePurchase. Purchase counts and gift timers are both kept
 * under the item's id. OnStart prepares the gifts and then starts Initialise, which tries until
 * the billing service has listed its products.
 */
#include "tutorial_shop/shop/shop.h"

#include <climits>

#include "engine/core/log.h"
#include "simulation/business.h"
#include "simulation/ports/announcements.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/port.h"
#include "tutorial_shop/reports/analytics.h"
#include "tutorial_shop/shop/shop_ui.h"

namespace vestiq {
namespace {

constexpr double kRetrySeconds = 10;

}  // namespace

// The cast throws std::bad_cast if the bound IShop is not a Shop.
Shop& GetShop() { return dynamic_cast<Shop&>(Services::Get<IShop>()); }

std::vector<Record<ShopItem>> Shop::Items() const {
    std::vector<Record<ShopItem>> valid = data->items;
    std::erase_if(valid, [this](const auto& item) { return !IsValidItem(*item); });
    return valid;
}

std::vector<Record<ShopItem>> Shop::FreeItems() const {
    std::vector<Record<ShopItem>> free;
    for (const auto& item : data->items) {
        if (item->IsFree() && IsValidItem(*item)) free.push_back(item);
    }
    return free;
}

// A real-money item stays hidden until its product is listed. A limit of zero or less means no
// limit; with a limit of 1, the first purchase makes the count 1 and the item is no longer valid.
bool Shop::IsValidItem(const ShopItem& item) const {
    if (item.IsIAP() && !FindProduct(item.ProductId())) return false;
    auto bought = purchases.find(item.Id());
    return bought == purchases.end() || item.maxPurchases <= 0 || bought->second < item.maxPurchases;
}

// The pointer leads into `products`, so it must not be kept past the next OnInitialized, which
// replaces the list.
const Product* Shop::FindProduct(const std::string& productId) const {
    auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

std::optional<std::string> Shop::GetName(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return product ? std::optional(product->localizedTitle) : std::nullopt;
}

std::optional<std::string> Shop::GetPriceString(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return product ? std::optional(product->localizedPriceString) : std::nullopt;
}

bool Shop::IsUnlocked() const { return Port<IOnboarding>().IsComplete(Lesson::UpgradeItem); }

// For real money the result is false even when the purchase has begun, and success is told through
// onSuccess. For other items onSuccess is not used, and the result says whether the item was
// bought.
bool Shop::InitiatePurchase(const ShopItem& item, std::function<void()> onSuccess) {
    if (!IsValidItem(item)) return false;
    if (item.IsIAP()) {
        onPurchased = std::move(onSuccess);
        // Set before the billing call, so that an answer given during the call can still clear it.
        purchaseInProgress = true;
        Services::Get<IBilling>().InitiatePurchase(item.ProductId());
        return false;
    }
    Business& business = *Singleton::Get<Business>();
    // Asked before the purchase runs, since spending can change the answer.
    bool affordable = item.CanPurchase(business);
    if (affordable) TrackPurchase(item.Id());
    item.InitiatePurchase(business);
    return affordable;
}

void Shop::TrackPurchase(const std::string& id) {
    // A first purchase starts from a new count of zero, and the count stops at INT_MAX instead of
    // overflowing.
    if (int& count = purchases[id]; count < INT_MAX) ++count;
}

Timer& Shop::GiftTimer(const ShopItem& item) {
    Timer* timer = GetTimer(item.Id());
    return timer ? *timer : AddTimer(item.Id());
}

void Shop::StartTimer(const ShopItem& item) {
    // For a gift, the price is the length of the wait.
    GiftTimer(item).Start(item.Price(), item.Id());
    ScheduleNotification(item);
}

void Shop::SkipTimer(const ShopItem& item) {
    // The finished timer makes ScheduleNotification withdraw the announcement.
    GiftTimer(item).Finish();
    ScheduleNotification(item);
}

bool Shop::ReadyToCollect() const {
    return std::ranges::any_of(FreeItems(), [this](const auto& item) {
        const Timer* timer = GetTimer(item.Id());
        // A gift without a timer counts as ready, as this const method cannot add one the way
        // GiftTimer does.
        return !timer || timer->Finished();
    });
}

void Shop::ScheduleNotification(const ShopItem& item) {
    const Timer& timer = GiftTimer(item);
    // This comes before the check for the unlocked shop, so an outdated announcement is withdrawn
    // in either case.
    if (timer.Finished()) return Port<IAnnouncements>().Remove(item.Id());
    if (!IsUnlocked()) return;
    Port<IAnnouncements>().Add("shop_free_item", item.Id(), "You have free gifts to collect!", timer.TimeLeft());
}

// The counts have to outlast a restart, or items at their limit would be on offer again.
void Shop::Serialize(Persistence& p) const {
    Ticker::Serialize(p);
    p.purchases = purchases;
}

void Shop::Deserialize(const Persistence& p) {
    Ticker::Deserialize(p);
    purchases = p.purchases;
}

void Shop::OnCreate() {
    GetObject()->KeepAcrossLoads();
    Services::Bind<IShop>(this);
    for (const auto& item : FreeItems()) GiftTimer(*item);
}

// The business has loaded by now, the tutorial with it, and the time away is made up for.
void Shop::OnStart() {
    for (const auto& item : FreeItems()) {
        if (Deserialized()) {
            ScheduleNotification(*item);
        } else {
            // In a new game, starting gives the timer its length and skipping finishes it, so the
            // first gift can be collected at once.
            StartTimer(*item);
            SkipTimer(*item);
        }
    }
    StartRoutine(Initialise());
}

Routine Shop::Initialise() {
    DoInitialise();
    // While an answer is awaited the loop only checks once a frame; a failure sets Uninitialised,
    // which leads to the pause and another try.
    while (status != InitialisationStatus::Initialised) {
        if (status == InitialisationStatus::Uninitialised) {
            co_await Seconds(kRetrySeconds);
            DoInitialise();
        }
        co_await EndOfFrame();
    }
}

void Shop::DoInitialise() {
    // Set before the call, so that an immediate answer is not overwritten.
    status = InitialisationStatus::Initialising;
    std::vector<std::string> consumables;
    for (const auto& item : data->items) {
        // All paid items are registered as consumables, even those with a limit, which IsValidItem
        // enforces.
        if (item->IsIAP()) consumables.push_back(item->ProductId());
    }
    Services::Get<IBilling>().Initialize(std::move(consumables), this);
}

void Shop::OnInitialized(const std::vector<Product>& listed) {
    products = listed;
    status = InitialisationStatus::Initialised;
    // Paid items become valid only now, so the list has to be built again.
    Singleton::Get<ShopUI>()->Refresh();
}

void Shop::OnInitializeFailed(BillingFailure reason) {
    status = InitialisationStatus::Uninitialised;
    Log::Error("Shop failed to initialise: {}", NameOf(reason));
}

// The goods are saved before the purchase is answered, so that no crash can lose them.
PurchaseAnswer Shop::ProcessPurchase(const Product& product) {
    auto item = std::ranges::find(data->items, product.id, [](const auto& entry) { return entry->ProductId(); });
    if (item == data->items.end()) {
        Log::Error("the shop does not sell the bought product \"{}\"; the purchase is kept", product.id);
        onPurchased = nullptr;
        purchaseInProgress = false;
        // Nothing was given for it, so the purchase is not reported as complete.
        return PurchaseAnswer::Pending;
    }
    auto business = Singleton::Get<Business>();
    (*item)->GiveRewards(*business);
    TrackPurchase(item->Id());
    business->Save();
    Singleton::Get<Analytics>()->OnIAP(product.id, (*item)->category, product.isoCurrencyCode, product.localizedPrice);
    // The callback is taken out before it runs, so it cannot run twice. The purchase then stays in
    // progress until the entry has celebrated and clears the flag itself; with no callback
    // waiting, that is done here.
    if (auto finish = std::exchange(onPurchased, {})) {
        finish();
    } else {
        purchaseInProgress = false;
        Singleton::Get<ShopUI>()->Refresh();
    }
    return PurchaseAnswer::Complete;
}

void Shop::OnPurchaseFailed(const std::string& /*productId*/, PurchaseFailure reason) {
    onPurchased = nullptr;
    purchaseInProgress = false;
    // A player who cancels needs no error message.
    if (reason != PurchaseFailure::UserCancelled) Singleton::Get<ShopUI>()->Error();
}

}  // namespace vestiq
