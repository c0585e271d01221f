#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "services/billing/billing.h"

namespace vestiq {

// The billing of a desktop: it asks, charges nothing, and keeps each purchase until the game has answered it.
class TestStore : public Component, public IBilling {
public:
    std::vector<Product> products;

    // Set to make the next initialisation, or the next purchase, fail.
    std::optional<BillingFailure> failInitialisation;
    std::optional<PurchaseFailure> failPurchase;

    // Raised for the purchase sheet, which answers with Confirm or Cancel.
    Event<const Product&> asked;
    void Confirm();
    void Cancel();

    void Initialize(std::vector<std::string> consumableIds, Ref<IBillingListener> listener) override;
    void InitiatePurchase(const std::string& productId) override;

private:
    void OnCreate() override;
    Routine Connect(std::vector<std::string> consumableIds);
    Routine Refuse(std::string productId, PurchaseFailure reason);
    Routine DeliverNextFrame(Product product);
    void Deliver(const Product& product);
    const Product* Find(const std::string& id) const;

    Ref<IBillingListener> listener;
    std::optional<Product> onSheet;
};

}  // namespace vestiq
