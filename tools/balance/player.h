#pragma once

#include <functional>
#include <vector>

#include "simulation/business.h"

namespace vestiq {

// Plays sensibly and for free: no gems, no adverts, no tapping. It saves for the cheapest thing that is still locked,
// and on the way buys whatever pays for itself soon enough.
class Player {
public:
    explicit Player(Ref<Business> business) : business(business) {}

    // Spends, and arranges the tills, in the current location. Returns whether it bought anything.
    bool Tend();
    // Whether the money pays for anything at all there, wise or not.
    bool CanBuySomething() const;
    // Money a second.
    double Income() const;

    static void FollowTrends(Store& store);

private:
    struct Offer {
        double cost = 0;
        // In money a second.
        double gain = 0;
        std::function<void()> buy;

        double Payback() const { return gain > 0 ? cost / gain : std::numeric_limits<double>::infinity(); }
    };

    std::vector<Ref<Store>> OpenStores() const;
    std::vector<Offer> Goals() const;
    std::vector<Offer> Improvements() const;
    static void AddGoals(Ref<Store> store, std::vector<Offer>& goals);
    static void AddImprovements(Ref<Store> store, std::vector<Offer>& offers);
    bool BuyOne();

    Ref<Business> business;
};

}  // namespace vestiq
