/*
 * Pays for and hands out catalogue entries, and reads them from JSON. InitiatePurchase settles gem
 * purchases and free gifts: it charges the Business, then GiveRewards passes each reward to Give.
 * Items for real money are turned away there, and take their shown name and price from the Shop's
 * billing products. The Check methods refuse entries that the rest of the code could not handle.
 */
#include "tutorial_shop/shop/shop_item.h"

#include "engine/core/culture.h"
#include "simulation/boosts.h"
#include "simulation/business.h"
#include "simulation/ports/port.h"
#include "tutorial_shop/shop/entries/shop_item_button.h"
#include "tutorial_shop/shop/shop.h"

namespace vestiq {
namespace {

// Gems are set as a new total, so 40 gems and a reward of 10 set 50. For InstantCash,
// GetInstantCash turns the quantity into money at the current store's location, and the same store
// receives it.
void Give(const ShopItem::Reward& reward, Business& business) {
    Ref<Store> store = business.CurrentStore();
    switch (reward.type) {
        case ShopItem::RewardType::Gems:
            return business.SetGems(business.Gems() + reward.quantity);
        case ShopItem::RewardType::Money:
            return store->Earn(reward.quantity);
        case ShopItem::RewardType::InstantCash:
            return business.AddMoney(store, business.GetInstantCash(store->Location(), reward.quantity));
        case ShopItem::RewardType::Boost:
            return business.boosts->Add(reward.boost);
    }
}

}  // namespace

std::string ShopItem::ShownName() const { return IsIAP() ? GetShop().GetName(ProductId()).value_or("") : itemName; }

std::string ShopItem::PriceString() const {
    return IsIAP() ? GetShop().GetPriceString(ProductId()).value_or("") : FormatNumber(Price());
}

// The empty reward has type Gems and quantity 0 whatever type was asked for, so a caller should
// judge it by its quantity or boost.
ShopItem::Reward ShopItem::FirstReward(RewardType type) const {
    auto found = std::ranges::find(rewards, type, &Reward::type);
    return found == rewards.end() ? Reward() : *found;
}

// Only a price in gems is tested, and a balance equal to the price is enough.
bool ShopItem::CanPurchase(const Business& business) const {
    return purchaseData.type != PurchaseType::Gems || business.Gems() >= Price();
}

void ShopItem::InitiatePurchase(Business& business) const {
    if (IsIAP()) return;
    if (!CanPurchase(business)) return Port<IShopUI>().NotEnoughGems();
    // A gift's price is its waiting time: charged as gems, one that returns after 3600 seconds
    // would cost 3600.
    if (!IsFree()) business.SetGems(business.Gems() - Price());
    GiveRewards(business);
}

void ShopItem::GiveRewards(Business& business) const {
    for (const Reward& reward : rewards) Give(reward, business);
}

Ref<Object> ShopItem::InstantiateButton(Ref<Object> parent) const {
    Ref<Object> entry = Instantiate(button(*this), parent);
    entry->SetName(Id());
    entry->Get<ShopItemButton>()->SetItem(Get());
    return entry;
}

void ShopItem::PurchaseData::Members(const JsonArchive& json) {
    json.Member("type", type);
    json.Member("productId", productId);
    json.Member("price", price);
}

void ShopItem::Reward::Members(const JsonArchive& json) {
    json.Member("type", type);
    json.Member("quantity", quantity);
    json.Member("boost", boost);
}

void ShopItem::Members(const JsonArchive& json) {
    json.Member("purchaseData", purchaseData);
    json.Member("rewards", rewards);
    json.Member("itemName", itemName);
    json.Member("itemDescription", itemDescription);
    json.Member("category", category);
    json.Member("order", order);
    json.Member("maxPurchases", maxPurchases);
}

void ShopItem::Check() const {
    // The range test relies on IAP being the first enumerator and Time the last.
    Require(purchaseData.type >= PurchaseType::IAP && purchaseData.type <= PurchaseType::Time, "an unknown way to pay");
    Require(Price() >= 0 && !rewards.empty(), "a shop item needs a reward, and a price of 0 or more");
    for (const Reward& reward : rewards) {
        Require(reward.quantity >= 0, "a reward cannot be below 0");
        Require(reward.type != RewardType::Boost || reward.boost, "a boost reward needs a boost");
    }
}

void ShopData::Members(const JsonArchive& json) {
    json.Member("items", items);
    json.Member("gemAdCost", gemAdCost);
}

void ShopData::Check() const {
    Require(AllPresent(items), "the catalogue names an item that does not exist");
    Require(gemAdCost >= 0, "an advert cannot cost less than 0 gems");
}

void IAP::Members(const JsonArchive& json) {
    json.Member("productId", productId);
    json.Member("gems", gems);
}

}  // namespace vestiq
