#pragma once

#include <array>
#include <optional>

#include "balance/trial.h"

namespace vestiq {

inline constexpr double kMinute = 60;
inline constexpr double kHour = 60 * kMinute;
inline constexpr double kDay = 24 * kHour;
// How long a store's early game should last at least.
inline constexpr double kEarlyGame = 10 * kMinute;

// What the Player met on the way. Times are seconds since the new game.
struct Playthrough {
    struct Milestone {
        std::string name;
        double time;
    };

    // How a store that opens in a location that already has one begins.
    struct Opening {
        std::string store;
        int index = 0;
        // Seconds since the new game.
        double time = 0;
        // In a daily game, a save from before the break that ended as it opened.
        std::string restart;
        // The location's money left after paying for it, and its income then, a second.
        double money = 0;
        double income = 0;
        // In seconds of play since it opened: when each count of tills and items was reached, from 2.
        std::vector<double> rows;
        // The longest stretch of its first ten minutes without a purchase in it, and the share of those ten minutes'
        // purchases that were made as it opened.
        double longestWithoutBuying = 0;
        double boughtAtOnce = 0;
        // Its share of the location's income ten minutes after it opened.
        double share = 0;
    };

    struct Sample {
        double time;
        // A second, in the currency of the newest location.
        double income;
        int location;
    };

    std::vector<Milestone> milestones;
    std::vector<Sample> samples;
    // The seconds of play in which each Bottleneck held.
    std::array<double, 4> bottlenecks{};
    // The longest stretches of the first quarter of an hour with nothing affordable, and with nothing bought.
    double longestWithNothingToBuy = 0;
    double longestWithoutBuying = 0;
    std::vector<Opening> openings;
    int visits = 0;
    int visitsWithoutBuying = 0;
    std::string save;

    std::optional<double> TimeOf(const std::string& milestone) const;
};

// A new game played without a break.
Playthrough PlayOneSitting(const Trial::Setup& setup, double seconds);
// A new game played for ten minutes three times a day, until the last store opens or the days are over.
Playthrough PlayDaily(const Trial::Setup& setup, int mostDays);
// The opening of a daily game played again without the break before it, and then for some seconds more.
Playthrough PlayOn(const Trial::Setup& setup, const Playthrough::Opening& opening, double seconds);

// From a save, over some hours: what the current store sells when watched, as a share of what it sells when not.
double WatchedToAway(const Trial::Setup& setup, const std::string& save);
// Likewise when its tills follow every trend, as a multiple of what it sells when they stay as they are.
double FollowingToIgnoring(const Trial::Setup& setup, const std::string& save);
// The most money in any currency in a year more, with one spending spree a day in every location.
double MostMoneyInAYear(const Trial::Setup& setup, const std::string& save);

}  // namespace vestiq
