/*
 * Stages a VIP using the shared flow, with the camera following the customer's own object.
 */
#include "tutorial_shop/steps/visitors/onboarding_vip.h"

#include "presentation/figures/customer_appearance.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"

namespace vestiq {

void OnboardingVIP::Finish() {
    // Repeated calls stop here, before PostOnboarding. The figure may also be gone by now, hence
    // the check below.
    if (Complete()) return;
    OnComplete();
    if (staged) staged.As<CustomerAppearance>()->customer->PostOnboarding();
}

void OnboardingVIP::SendIn(Customers& customers) { customers.CreateVIP(); }

bool OnboardingVIP::IsOfItsKind(const Customer& customer) const { return customer.IsVIP(); }

Ref<Object> OnboardingVIP::Present() {
    BobArrow(true);
    return staged->GetObject();
}

}  // namespace vestiq
