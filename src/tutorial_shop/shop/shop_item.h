#pragma once

#include "engine/scene/templates.h"
#include "simulation/records/boost_data_object.h"

namespace vestiq {

class Business;

// One entry of the shop's catalogue.
struct ShopItem : GameDataObjectOf<ShopItem> {
    enum class PurchaseType { IAP, Gems, Time };
    enum class RewardType { Gems, Money, InstantCash, Boost };

    struct PurchaseData {
        PurchaseType type = PurchaseType::IAP;
        std::string productId;
        // Gems, or the seconds that a free gift takes to come back.
        double price = 0;

        void Members(const JsonArchive& json);
    };

    struct Reward {
        RewardType type = RewardType::Gems;
        // Gems, money, or seconds of income.
        double quantity = 0;
        Record<BoostDataObject> boost;

        void Members(const JsonArchive& json);
    };

    PurchaseData purchaseData;
    std::vector<Reward> rewards;
    std::string itemName;
    std::string itemDescription;
    std::string category;
    float order = 0;
    // Zero or less is no limit.
    int maxPurchases = 0;

    // These three are in no document. An item that a download adds takes them from another, so the template of its
    // entry is chosen by what it is.
    std::function<Template(const ShopItem&)> button;
    std::string sprite;
    std::string badging;

    bool IsIAP() const { return purchaseData.type == PurchaseType::IAP; }
    bool IsFree() const { return purchaseData.type == PurchaseType::Time; }
    double Price() const { return purchaseData.price; }
    const std::string& ProductId() const { return purchaseData.productId; }
    // For real money, both are the billing service's own words.
    std::string ShownName() const;
    std::string PriceString() const;
    // The first reward of a kind, or an empty one.
    Reward FirstReward(RewardType type) const;

    bool CanPurchase(const Business& business) const;
    // Takes the gems and gives the rewards, or says that there are too few. Real money goes another way.
    void InitiatePurchase(Business& business) const;
    void GiveRewards(Business& business) const;
    Ref<Object> InstantiateButton(Ref<Object> parent) const;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

struct ShopData : GameDataObjectOf<ShopData> {
    std::vector<Record<ShopItem>> items;
    // The gems that stand in for watching one advert.
    double gemAdCost = 0;

    void Members(const JsonArchive& json) override;
    void Check() const override;
};

// Game data may hold these, though the shop reads none.
struct IAP : GameDataObjectOf<IAP> {
    std::string productId;
    double gems = 0;

    void Members(const JsonArchive& json) override;
};

}  // namespace vestiq
