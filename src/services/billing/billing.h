#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace vestiq {

// A consumable product, as the store describes it to this player.
struct Product {
    std::string id;
    std::string localizedTitle;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

enum class BillingFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { UserCancelled, ProductUnavailable, ExistingPurchasePending, PaymentDeclined, Unknown };
// A purchase that is left pending is delivered again at the next start.
enum class PurchaseAnswer { Complete, Pending };

std::string_view NameOf(BillingFailure failure);

// Told on the engine thread, never inside the call that asked.
class IBillingListener {
public:
    virtual ~IBillingListener() = default;

    virtual void OnInitialized(const std::vector<Product>& products) = 0;
    virtual void OnInitializeFailed(BillingFailure reason) = 0;
    virtual PurchaseAnswer ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

// The store that sells things for real money.
class IBilling {
public:
    virtual ~IBilling() = default;

    virtual void Initialize(std::vector<std::string> consumableIds, Ref<IBillingListener> listener) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace vestiq
