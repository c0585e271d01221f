#pragma once

#include "services/billing/billing.h"
#include "simulation/kernel/ticker.h"
#include "simulation/ports/shop.h"
#include "tutorial_shop/shop/shop_item.h"

namespace vestiq {

// What is for sale, how often each thing was bought, and the cooldowns of the free gifts.
class Shop : public Ticker, public IShop, public IBillingListener {
public:
    using Persistence = ShopPersistence;
    enum class InitialisationStatus { Uninitialised, Initialising, Initialised };

    Record<ShopData> data;

    // What can be had now, in catalogue order.
    std::vector<Record<ShopItem>> Items() const;
    bool IsValidItem(const ShopItem& item) const;
    // Nothing until the billing service has listed the product.
    std::optional<std::string> GetName(const std::string& productId) const;
    std::optional<std::string> GetPriceString(const std::string& productId) const;
    double GemAdCost() const override { return data->gemAdCost; }
    bool IsUnlocked() const;

    // True when gems, or nothing, bought the item at once. With real money, `onSuccess` runs when it has gone through
    // and has then to clear PurchaseInProgress.
    bool InitiatePurchase(const ShopItem& item, std::function<void()> onSuccess = {});
    bool PurchaseInProgress() const { return purchaseInProgress; }
    void SetPurchaseInProgress(bool value) { purchaseInProgress = value; }
    void TrackPurchase(const std::string& id);

    // A gift whose timer has never run is ready.
    Timer& GiftTimer(const ShopItem& item);
    void StartTimer(const ShopItem& item);
    void SkipTimer(const ShopItem& item);
    bool ReadyToCollect() const override;

    double GetTick(double seconds) const override { return Ticker::GetTick(seconds); }
    void Tick(double seconds) override { Ticker::Tick(seconds); }
    void OnTimerFinished(std::string_view /*action*/) override {}
    void Serialize(Persistence& p) const override;
    void Deserialize(const Persistence& p) override;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Initialise();
    void DoInitialise();
    std::vector<Record<ShopItem>> FreeItems() const;
    const Product* FindProduct(const std::string& productId) const;
    void ScheduleNotification(const ShopItem& item);

    void OnInitialized(const std::vector<Product>& listed) override;
    void OnInitializeFailed(BillingFailure reason) override;
    PurchaseAnswer ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) override;

    InitialisationStatus status = InitialisationStatus::Uninitialised;
    std::vector<Product> products;
    std::map<std::string, int> purchases;
    std::function<void()> onPurchased;
    bool purchaseInProgress = false;
};

// The game's one shop.
Shop& GetShop();

}  // namespace vestiq
