/*
 * Declares the concrete video offers. They add no widgets of their own and differ in the bonus
 * they describe, the object they ask for it and the moment at which they report to onboarding.
 */
#pragma once

#include "presentation/dialogs/video_offer_menu.h"

namespace vestiq {

class Manager;

class MarketingMenu : public VideoOfferMenu {
    Offer CurrentOffer() const override;
    void Watch() override;
    void OnDisable() override;
};

class RevenueBoostMenu : public VideoOfferMenu {
    Offer CurrentOffer() const override;
    void Watch() override;
    void OnDisable() override;
};

class AccountantMenu : public VideoOfferMenu {
public:
    void Close() override;

private:
    Offer CurrentOffer() const override;
    void Watch() override;
};

// Lies under the manager's panel, whose manager it boosts.
class ManagerBoostMenu : public VideoOfferMenu {
    Offer CurrentOffer() const override;
    void Watch() override;
    void OnEnable() override;
    void OnDisable() override;

    // Looked up anew each time the menu is enabled, since the panel above may have changed
    // managers.
    Ref<Manager> manager;
};

}  // namespace vestiq
