/*
 * Keeps the shop's looks and test prices in one table and applies it in two ways. DressShop writes
 * icons, badges and the choice of entry into the item records, and StoreProducts turns the items
 * sold for real money into store products.
 */
#include "content/shop/catalogue.h"

#include <fmt/core.h>

#include "content/game_data/built_in.h"
#include "content/shop/entries.h"
#include "tutorial_shop/shop/shop_item.h"

namespace vestiq {
namespace {

struct Listing {
    const char* id;
    const char* sprite = "";
    double dollars = 0;
    const char* badge = "";
};

constexpr Listing kListings[] = {
    {"shop-starter-pack", "🎉", 2.99, "Once only"},
    {"shop-free-gems", "🎁"},
    {"shop-gems-handful", "💎", 0.99},
    {"shop-gems-purse", "👛", 2.49},
    {"shop-gems-vase", "🏺", 4.99, "Popular"},
    {"shop-gems-crate", "📦", 9.99},
    {"shop-gems-trophy", "🏆", 19.99},
    {"shop-gems-crown", "👑", 49.99, "Best value"},
    {"shop-cash-wad", "💵"},
    {"shop-cash-sack", "💰"},
    {"shop-cash-bank", "🏦", 0, "Best value"},
    {"shop-revenue-x2-1h"},
    {"shop-customers-1h"},
    {"shop-manager-x2-4h"},
    {"shop-revenue-x3-8h", "", 0, "Popular"},
    {"shop-revenue-x5-24h", "", 3.99},
    {"shop-manager-forever"},
    {"shop-customers-forever"},
    {"shop-revenue-forever", "", 9.99, "Best value"},
};

// The order of the cases matters. Free items leave first, whatever they hold. A real-money item
// with two or more rewards is a starter pack even if its first reward is a boost. Beyond that the
// first reward decides, so an item that isn't free needs at least one.
Template EntryFor(const ShopItem& item) {
    using enum ShopItem::RewardType;
    if (item.IsFree()) return FreeGiftEntry;
    if (item.IsIAP() && item.rewards.size() > 1) return StarterPackEntry;
    if (item.rewards.front().type == Boost) return BoostEntry;
    return item.IsIAP() ? GemPackEntry : InstantCashEntry;
}

}  // namespace

void DressShop(BuiltInRecords& records) {
    for (const Listing& listing : kListings) {
        // The id has to name an existing ShopItem, as the result is used straight away.
        auto item = records.Get<ShopItem>(listing.id);
        item->button = EntryFor;
        item->sprite = listing.sprite;
        item->badging = listing.badge;
    }
}

std::vector<Product> StoreProducts() {
    std::vector<Product> products;
    for (const Listing& listing : kListings) {
        const ShopItem& item = *BuiltIns().Get<ShopItem>(listing.id);
        if (!item.IsIAP()) continue;
        // The price goes in twice, as text and as a number: 2.99 becomes "$2.99" beside 2.99.
        // Items that fail the check above never reach this, so their dollars go unread.
        products.push_back(
            {item.ProductId(), item.itemName, fmt::format("${:.2f}", listing.dollars), "USD", listing.dollars});
    }
    return products;
}

}  // namespace vestiq
