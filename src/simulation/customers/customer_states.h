/*
 * Names the states, events and destinations of a customer's way through the store, and gives the
 * destinations as text.
 */
#pragma once

#include <span>
#include <string_view>

namespace vestiq {

enum class CustomerState {
    Door,
    Browsing,
    TravellingToItem,
    TravellingToTill,
    TravellingToWait,
    Queueing,
    Waiting,
    Leaving,
    WaitingToBeServed
};

enum class CustomerEvent {
    Browse,
    FinishedBrowsing,
    Till,
    NoTill,
    Arrived,
    Leave,
    FinishedWaiting,
    Served,
    ReadyToBeServed
};

enum class CustomerDestination { Spawn, Browse, Queue, Item, Till, Wait, Exit };

inline std::span<const std::string_view> EnumNames(CustomerDestination) {
    // Kept in the order of the enumerators, so a new destination needs its name at the same place.
    static constexpr std::string_view kNames[] = {"Spawn", "Browse", "Queue", "Item", "Till", "Wait", "Exit"};
    return kNames;
}

}  // namespace vestiq
