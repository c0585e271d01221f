#pragma once

#include "tutorial_shop/steps/visitors/staged_customer_step.h"

namespace vestiq {

// Stages the first VIP, who waits until the player has read about them.
class OnboardingVIP : public StagedCustomerStep {
public:
    OnboardingVIP() : StagedCustomerStep(Event::IntroVIP, Event::VIPFocus) {}

    void Finish();

private:
    void SendIn(Customers& customers) override;
    bool IsOfItsKind(const Customer& customer) const override;
    Ref<Object> Present() override;
};

}  // namespace vestiq
