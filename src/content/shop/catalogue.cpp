#include "content/shop/catalogue.h"

#include <fmt/core.h>

#include "content/game_data/built_in.h"
#include "content/shop/entries.h"
#include "tutorial_shop/shop/shop_item.h"

namespace vestiq {
namespace {

struct Listing {
    const char* id;
    Ref<Object> (*entry)(Ref<Object> parent);
    const char* sprite = "";
    double dollars = 0;
    const char* badge = "";
};

constexpr Listing kListings[] = {
    {"shop-starter-pack", StarterPackEntry, "🎉", 2.99, "Once only"},
    {"shop-free-gems", FreeGiftEntry, "🎁"},
    {"shop-gems-handful", GemPackEntry, "💎", 0.99},
    {"shop-gems-purse", GemPackEntry, "👛", 2.49},
    {"shop-gems-vase", GemPackEntry, "🏺", 4.99, "Popular"},
    {"shop-gems-crate", GemPackEntry, "📦", 9.99},
    {"shop-gems-trophy", GemPackEntry, "🏆", 19.99},
    {"shop-gems-crown", GemPackEntry, "👑", 49.99, "Best value"},
    {"shop-cash-wad", InstantCashEntry, "💵"},
    {"shop-cash-sack", InstantCashEntry, "💰"},
    {"shop-cash-bank", InstantCashEntry, "🏦", 0, "Best value"},
    {"shop-revenue-x2-1h", BoostEntry},
    {"shop-customers-1h", BoostEntry},
    {"shop-manager-x2-4h", BoostEntry},
    {"shop-revenue-x3-8h", BoostEntry, "", 0, "Popular"},
    {"shop-revenue-x5-24h", BoostEntry, "", 3.99},
    {"shop-manager-forever", BoostEntry},
    {"shop-customers-forever", BoostEntry},
    {"shop-revenue-forever", BoostEntry, "", 9.99, "Best value"},
};

}  // namespace

void DressShop(BuiltInRecords& records) {
    for (const Listing& listing : kListings) {
        auto item = records.Get<ShopItem>(listing.id);
        item->button = listing.entry;
        item->sprite = listing.sprite;
        item->badging = listing.badge;
    }
}

std::vector<Product> StoreProducts() {
    std::vector<Product> products;
    for (const Listing& listing : kListings) {
        const ShopItem& item = *BuiltIns().Get<ShopItem>(listing.id);
        if (!item.IsIAP()) continue;
        products.push_back(
            {item.ProductId(), item.itemName, fmt::format("${:.2f}", listing.dollars), "USD", listing.dollars});
    }
    return products;
}

}  // namespace vestiq
