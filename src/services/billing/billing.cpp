/*
 * Names a billing failure through a table that must keep the order of the enumerators.
 */
#include "services/billing/billing.h"

namespace vestiq {

std::string_view NameOf(BillingFailure failure) {
    constexpr std::string_view kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return kNames[static_cast<int>(failure)];
}

}  // namespace vestiq
