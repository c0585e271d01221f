#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/game_data/json_archive.h"
#include "simulation/customers/customer_states.h"
#include "simulation/kernel/ticker.h"
#include "simulation/store/manager_states.h"

// The records of the save document. Players' saves hold these member names, so none may change.

namespace vestiq {

// Hears of a member of a save that the game could not use as it was, and set back to its default: where it stands in
// the document, and why.
using OnMend = std::function<void(std::string path, std::string why)>;

// The levels that the game counts; one beyond would overflow the labels that show it plus one. Items and stores have
// lower tops of their own.
inline constexpr int kMostLevel = 1'000'000'000;

struct BusinessEntityPersistence : TickerPersistence {
    int level = 0;
    bool unlocked = false;
    // Never set.
    DateTime saveTimestamp = kMinDate;
    int upgradeLevels = 0;

    void Members(const JsonArchive& json);
};

struct CustomerPersistence : TickerPersistence {
    CustomerState initialState = CustomerState::Door;
    int item = 0;
    int targetTill = -1;
    CustomerDestination currentDestination = CustomerDestination::Spawn;

    void Members(const JsonArchive& json);
};

struct CustomersPersistence : TickerPersistence {
    int customersCreated = 0;
    // Those who are in no queue, without thieves and VIPs.
    std::vector<CustomerPersistence> customers;

    void Members(const JsonArchive& json);
};

struct TillPersistence : BusinessEntityPersistence {
    double money = 0;
    int item = 0;
    int customersServed = 0;
    // The queue, front first.
    std::vector<CustomerPersistence> customers;

    void Members(const JsonArchive& json);
};

struct ManagerPersistence : BusinessEntityPersistence {
    double money = 0;
    int currentTill = 0;
    ManagerState initialState = ManagerState::Idle;

    void Members(const JsonArchive& json);
};

struct UpgradePersistence {
    int level = 0;
    int index = 0;
    std::string id;
    bool purchased = false;

    void Members(const JsonArchive& json);
};

struct UpgradeManagerPersistence {
    std::vector<UpgradePersistence> upgrades;

    void Members(const JsonArchive& json);
};

struct StorePersistence : BusinessEntityPersistence {
    std::vector<TillPersistence> tills;
    std::vector<BusinessEntityPersistence> items;
    ManagerPersistence manager;
    TickerPersistence trends;
    CustomersPersistence customers;
    UpgradeManagerPersistence upgradeManager;
    double money = 0;

    void Members(const JsonArchive& json);
};

struct ShopPersistence : TickerPersistence {
    std::map<std::string, int> purchases;

    void Members(const JsonArchive& json);
};

struct BoostsPersistence : TickerPersistence {
    std::map<std::string, int> inactive;
    std::vector<std::string> permanent;

    void Members(const JsonArchive& json);
};

// The money of a location's currency, and the game time, when the player was last there.
struct LocationVisit {
    double money = 0;
    DateTime date = kMinDate;

    void Members(const JsonArchive& json);
};

struct BusinessPersistence {
    DateTime saveTimestamp = kMinDate;
    double lifetime = 0;
    DateTime creationDate = kMinDate;
    double timeMultiplier = 1;
    std::vector<StorePersistence> stores;
    double gems = 0;
    ShopPersistence shop;
    BoostsPersistence boosts;
    int currentStore = 0;
    std::map<std::string, LocationVisit> lastVisits;

    void Members(const JsonArchive& json);
};

std::string ToSaveText(BusinessPersistence save);
// Throws when the text is not a save.
BusinessPersistence ParseSaveText(std::string_view text);
// The same, but a member with a faulty value keeps its default and is reported to `onFault`; only a text that is no
// JSON object throws.
BusinessPersistence ParseSaveText(std::string_view text, const JsonArchive::OnFault& onFault);

}  // namespace vestiq
