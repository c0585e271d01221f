/*
 * Binds the fields of the save records to their JSON names, and turns a whole save into text and
 * back. The same Members methods serve reading and writing, so the two cannot drift apart.
 * BusinessPersistence is the root from which the stores, and through them the tills, items,
 * managers and customers, are reached. A derived record passes its archive on to its base, whose
 * members so land in the same JSON object.
 */
#include "simulation/save/persistence.h"

#include "framework/game_data/json_archive.h"

namespace vestiq {

void Timer::Persistence::Members(const JsonArchive& json) {
    json.Member("duration", duration);
    json.Member("current", current);
    json.Member("action", action);
}

void TickerPersistence::Members(const JsonArchive& json) { json.Member("timers", timers); }

// Tills, managers and stores end with this call, so their level and timers stand at the same depth
// as their money.
void BusinessEntityPersistence::Members(const JsonArchive& json) {
    json.Member("level", level);
    json.Member("unlocked", unlocked);
    json.Member("saveTimestamp", saveTimestamp);
    json.Member("upgradeLevels", upgradeLevels);
    TickerPersistence::Members(json);
}

// One record serves both a till's queue and the store's list of customers outside any queue. The
// loader drops a customer whose initialState does not suit the list it was found in.
void CustomerPersistence::Members(const JsonArchive& json) {
    json.Member("initialState", initialState);
    json.Member("item", item);
    json.Member("targetTill", targetTill);
    json.NamedMember("currentDestination", currentDestination);
    TickerPersistence::Members(json);
}

// A store holds this record under "customers" too, so the list stands at a path such as
// "/stores/0/customers/customers".
void CustomersPersistence::Members(const JsonArchive& json) {
    json.Member("customersCreated", customersCreated);
    json.Member("customers", customers);
    TickerPersistence::Members(json);
}

void TillPersistence::Members(const JsonArchive& json) {
    json.Member("money", money);
    json.Member("item", item);
    json.Member("customersServed", customersServed);
    json.Member("customers", customers);
    BusinessEntityPersistence::Members(json);
}

void ManagerPersistence::Members(const JsonArchive& json) {
    json.Member("money", money);
    json.Member("currentTill", currentTill);
    json.Member("initialState", initialState);
    BusinessEntityPersistence::Members(json);
}

void UpgradePersistence::Members(const JsonArchive& json) {
    json.Member("level", level);
    json.Member("index", index);
    json.Member("id", id);
    json.Member("purchased", purchased);
}

void UpgradeManagerPersistence::Members(const JsonArchive& json) { json.Member("upgrades", upgrades); }

void StorePersistence::Members(const JsonArchive& json) {
    json.Member("tills", tills);
    json.Member("items", items);
    json.Member("manager", manager);
    json.Member("trends", trends);
    json.Member("customers", customers);
    json.Member("upgradeManager", upgradeManager);
    json.Member("money", money);
    BusinessEntityPersistence::Members(json);
}

void ShopPersistence::Members(const JsonArchive& json) {
    json.Member("purchases", purchases);
    TickerPersistence::Members(json);
}

void BoostsPersistence::Members(const JsonArchive& json) {
    json.Member("inactive", inactive);
    json.Member("permanent", permanent);
    TickerPersistence::Members(json);
}

void LocationVisit::Members(const JsonArchive& json) {
    json.Member("money", money);
    json.Member("date", date);
}

// The loader looks up faults by paths such as "/creationDate" and "/lifetime", so these names must
// agree with the ones it uses.
void BusinessPersistence::Members(const JsonArchive& json) {
    json.Member("saveTimestamp", saveTimestamp);
    json.Member("lifetime", lifetime);
    json.Member("creationDate", creationDate);
    json.Member("timeMultiplier", timeMultiplier);
    json.Member("stores", stores);
    json.Member("gems", gems);
    json.Member("shop", shop);
    json.Member("boosts", boosts);
    json.Member("currentStore", currentStore);
    json.Member("lastVisits", lastVisits);
}

// Taken by value because Members is not const, as it also fills the record when reading. A caller
// done with its save can move it in, as PendingSave does.
std::string ToSaveText(BusinessPersistence save) {
    return JsonArchive::Write([&](const JsonArchive& json) { save.Members(json); });
}

// An exception from the reader passes straight through, so no half-read save gets out.
BusinessPersistence ParseSaveText(std::string_view text) {
    BusinessPersistence save;
    JsonArchive::Read(text, [&](const JsonArchive& json) { save.Members(json); });
    return save;
}

// Faults reach onFault while the reading still goes on, before the caller has the save. The loader
// relies on this to keep the whole text aside at the first one.
BusinessPersistence ParseSaveText(std::string_view text, const JsonArchive::OnFault& onFault) {
    BusinessPersistence save;
    JsonArchive::ReadMending(text, onFault, [&](const JsonArchive& json) { save.Members(json); });
    return save;
}

}  // namespace vestiq
