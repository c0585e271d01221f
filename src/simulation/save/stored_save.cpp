#include "simulation/save/stored_save.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "services/settings/settings.h"
#include "simulation/store/store.h"

namespace vestiq {
namespace {

constexpr DateTime kLatestGameTime = std::chrono::sys_days(std::chrono::year(9000) / 1 / 1);
constexpr double kFastestTimeMultiplier = 1e6;

// Far more than the boosts or the shop's gifts, which have one timer each.
constexpr size_t kMostTimers = 1000;

// Puts right the members of a save whose values the game cannot use, each back to its default, and notes them.
class Mender {
public:
    Mender(SaveMends& mends, const std::vector<Ref<Store>>& stores) : mends(mends), stores(stores) {}

    void Mend(BusinessPersistence& save) {
        MendTime(save);
        Require(save.timeMultiplier > 0 && save.timeMultiplier <= kFastestTimeMultiplier, save.timeMultiplier,
                "/timeMultiplier", "the speed is out of range", BusinessPersistence().timeMultiplier);
        Require(save.currentStore >= 0, save.currentStore, "/currentStore", "there is no current store");
        MendMoney(save.gems, "/gems");
        MendTimers(save.shop, "/shop");
        MendTimers(save.boosts, "/boosts");
        for (size_t i = 0; i < save.stores.size(); ++i) MendStore(save.stores[i], i);
        // Last, for a visit is measured against the money of the stores.
        MendVisits(save);
    }

private:
    bool Noted(std::string_view path) const { return mends.Noted(path); }

    // Gives a member another value, with one line for it: none more if it could not be read in the first place.
    template <class T>
    void Reset(T& member, T value, std::string path, const char* why) {
        member = std::move(value);
        if (!Noted(path)) mends.Note(std::move(path), why);
    }

    // Unless it holds, the member goes back to its default.
    template <class T>
    void Require(bool holds, T& member, std::string path, const char* otherwise, T fallback = T{}) {
        if (holds) return;
        member = std::move(fallback);
        mends.Note(std::move(path), otherwise);
    }

    // The game's clock must not run back, or every date kept on it (the lessons', the visits') would lie ahead. So a
    // faulty start or length of the game is worked out from the moment of the save, where that is known.
    void MendTime(BusinessPersistence& save) {
        bool savedAt = save.saveTimestamp > kMinDate && save.saveTimestamp < kLatestGameTime;
        if (Noted("/creationDate") || save.creationDate >= kLatestGameTime) {
            Reset(save.creationDate, savedAt ? AddSeconds(save.saveTimestamp, -save.lifetime) : kMinDate,
                  "/creationDate", "the game began too late");
        }
        if (Noted("/lifetime") || !(save.lifetime >= 0) ||
            AddSeconds(save.creationDate, save.lifetime) >= kLatestGameTime) {
            double played = savedAt ? std::max(0.0, SecondsBetween(save.creationDate, save.saveTimestamp)) : 0;
            Reset(save.lifetime, played, "/lifetime", "the game time is out of range");
        }
    }

    // A visit that cannot be used, or none at all, would have the welcome back count all of the location's money as
    // earned while the player was away. It becomes a visit at the moment of the save, with the money that its stores
    // held then. A location that has an open store, or the current one, gets one in silence where there was none, as
    // in a save from before the visits; the others are still to be visited for the first time.
    void MendVisits(BusinessPersistence& save) {
        DateTime savedAt = AddSeconds(save.creationDate, save.lifetime);
        auto then = [&](const std::string& location) {
            LocationVisit visit{0, savedAt};
            for (size_t i = 0; i < std::min(stores.size(), save.stores.size()); ++i) {
                if (stores[i]->Location().Id() == location) visit.money += save.stores[i].money;
            }
            return visit;
        };
        for (auto& [location, visit] : save.lastVisits) {
            std::string path = "/lastVisits/" + location;
            bool faulty = Noted(path) || visit.date <= kMinDate || visit.date > AddSeconds(savedAt, 1) ||
                          !(visit.money >= 0 && visit.money <= kMostMoney);
            if (faulty) Reset(visit, then(location), path, "the visit is out of range");
        }
        for (size_t i = 0; i < std::min(stores.size(), save.stores.size()); ++i) {
            const std::string& location = stores[i]->Location().Id();
            bool open = save.stores[i].unlocked || std::cmp_equal(i, save.currentStore);
            if (open && !save.lastVisits.contains(location)) save.lastVisits[location] = then(location);
        }
    }

    void MendMoney(double& money, std::string path) {
        Require(money >= 0 && money <= kMostMoney, money, std::move(path), "an amount of money is out of range");
    }

    // No ticker registers more than a few timers, so one that holds more than any could is damaged as a whole.
    void MendTimers(TickerPersistence& ticker, const std::string& path) {
        Require(ticker.timers.size() <= kMostTimers, ticker.timers, path + "/timers",
                "there are more timers than any part of the game has");
        for (auto& [name, timer] : ticker.timers)
            Require(timer.current >= 0, timer, path + "/timers/" + name, "a timer stands before its start");
    }

    void MendEntity(BusinessEntityPersistence& entity, const std::string& path, int mostLevel = kMostLevel) {
        MendTimers(entity, path);
        Require(entity.level >= 0 && entity.level <= mostLevel, entity.level, path + "/level",
                "a level is out of range");
        Require(entity.upgradeLevels >= 0 && entity.upgradeLevels <= kMostLevel, entity.upgradeLevels,
                path + "/upgradeLevels", "a level is out of range", BusinessEntityPersistence().upgradeLevels);
    }

    // A customer who cannot be placed leaves the store.
    void MendCustomers(std::vector<CustomerPersistence>& customers, const std::string& path, bool inQueue) {
        int place = 0;
        std::erase_if(customers, [&](CustomerPersistence& customer) {
            std::string at = fmt::format("{}/{}", path, place++);
            MendTimers(customer, at);
            const char* fault = CustomerFault(customer, inQueue);
            if (fault) mends.Note(at, fault);
            return fault != nullptr;
        });
    }

    static const char* CustomerFault(const CustomerPersistence& customer, bool inQueue) {
        using enum CustomerState;
        CustomerState state = customer.initialState;
        if (state < Door || state > WaitingToBeServed) return "a customer's state is unknown";
        if (inQueue != (state == Queueing || state == WaitingToBeServed)) return "a customer is in the wrong place";
        if (customer.item < 0 || customer.targetTill < (state == TravellingToTill ? 0 : -1))
            return "a customer has nowhere to go";
        return nullptr;
    }

    void MendTill(TillPersistence& till, const std::string& path) {
        MendEntity(till, path);
        MendMoney(till.money, path + "/money");
        Require(till.item >= 0, till.item, path + "/item", "a till has no item");
        MendCustomers(till.customers, path + "/customers", true);
    }

    void MendManager(ManagerPersistence& manager, const std::string& path) {
        MendEntity(manager, path);
        MendMoney(manager.money, path + "/money");
        Require(manager.initialState >= ManagerState::Idle && manager.initialState <= ManagerState::Totalling,
                manager.initialState, path + "/initialState", "a manager's state is unknown");
        Require(manager.currentTill >= 0, manager.currentTill, path + "/currentTill", "a manager has nowhere to go");
    }

    // A store's level counts its prestiges, and its record lists them. The first store is always open.
    void MendStore(StorePersistence& store, size_t index) {
        std::string path = fmt::format("/stores/{}", index);
        MendEntity(store, path, index < stores.size() ? stores[index]->TopLevel() : kMostLevel);
        if (index == 0 && !store.unlocked)
            Reset(store.unlocked, true, path + "/unlocked", "the first store is always open");
        MendMoney(store.money, path + "/money");
        MendManager(store.manager, path + "/manager");
        MendTimers(store.trends, path + "/trends");
        MendTimers(store.customers, path + "/customers");
        for (size_t i = 0; i < store.items.size(); ++i) MendEntity(store.items[i], fmt::format("{}/items/{}", path, i));
        for (size_t i = 0; i < store.tills.size(); ++i) MendTill(store.tills[i], fmt::format("{}/tills/{}", path, i));
        MendCustomers(store.customers.customers, path + "/customers/customers", false);
    }

    SaveMends& mends;
    const std::vector<Ref<Store>>& stores;
};

// Cuts a save down to what the game data has room for, and notes whether anything went.
class Trimmer {
public:
    bool Trim(BusinessPersistence& save, const std::vector<Ref<Store>>& stores) {
        Shorten(save.stores, stores.size());
        Within(save.currentStore, stores.size(), 0);
        for (size_t i = 0; i < save.stores.size(); ++i) TrimStore(save.stores[i], *stores[i]);
        return trimmed;
    }

private:
    void TrimStore(StorePersistence& saved, const Store& store) {
        Shorten(saved.items, store.Items().size());
        Shorten(saved.tills, store.Tills().size());
        Within(saved.manager.currentTill, store.Tills().size(), 0);
        TrimCustomers(saved.customers.customers, store);
        for (auto& till : saved.tills) {
            Within(till.item, store.Items().size(), 0);
            TrimCustomers(till.customers, store);
        }
    }

    void TrimCustomers(std::vector<CustomerPersistence>& customers, const Store& store) {
        trimmed |=
            0 < std::erase_if(customers, [&](const auto& customer) {
                return customer.item >= std::ssize(store.Items()) || customer.targetTill >= std::ssize(store.Tills());
            });
    }

    template <class T>
    void Shorten(std::vector<T>& list, size_t room) {
        if (list.size() <= room) return;
        list.resize(room);
        trimmed = true;
    }

    void Within(int& index, size_t room, int otherwise) {
        if (std::cmp_less(index, room)) return;
        index = otherwise;
        trimmed = true;
    }

    bool trimmed = false;
};

}  // namespace

void SaveMends::Note(std::string path, std::string why) {
    KeepText();
    paths.insert(path);
    faults.push_back({std::move(path), std::move(why)});
}

void SaveMends::NoteTrimmed() {
    KeepText();
    trimmed = true;
}

bool SaveMends::Noted(std::string_view path) const {
    for (size_t end = path.find('/', 1); end != std::string_view::npos; end = path.find('/', end + 1)) {
        if (paths.contains(path.substr(0, end))) return true;
    }
    if (paths.contains(path)) return true;
    std::string inside = std::string(path) + "/";
    auto after = paths.lower_bound(inside);
    return after != paths.end() && after->starts_with(inside);
}

void SaveMends::KeepText() {
    if (kept.empty()) kept = KeepAside(kSaveKey);
}

namespace {

// A member of every store or every element of a list, such as "/stores/*/tills/*/level".
std::string Pattern(std::string_view path) {
    std::string pattern;
    for (size_t at = 0; at < path.size();) {
        size_t end = std::min(path.find('/', at + 1), path.size());
        std::string_view segment = path.substr(at, end - at);
        bool number =
            segment.size() > 1 && std::ranges::all_of(segment.substr(1), [](char c) { return c >= '0' && c <= '9'; });
        pattern += number ? "/*" : segment;
        at = end;
    }
    return pattern;
}

}  // namespace

void SaveMends::Report() {
    std::vector<std::pair<std::string, std::vector<const Fault*>>> members;
    std::unordered_map<std::string, size_t> byPattern;
    for (const Fault& fault : faults) {
        auto [found, added] = byPattern.emplace(Pattern(fault.path), members.size());
        if (added) members.emplace_back(found->first, std::vector<const Fault*>{});
        members[found->second].second.push_back(&fault);
    }
    for (const auto& [pattern, found] : members) {
        const Fault& first = *found.front();
        if (found.size() == 1) {
            Log::Error(
                "The save's {} cannot be used ({}); it is set back to its default, and all of the save is kept "
                "as \"{}\"",
                first.path, first.why, kept);
        } else {
            Log::Error(
                "The save's {} and {} more like it ({}) cannot be used ({}); they are set back to their "
                "defaults, and all of the save is kept as \"{}\"",
                first.path, found.size() - 1, pattern, first.why, kept);
        }
    }
    if (trimmed) Log::Error("The save holds more than the game has room for; all of it is kept as \"{}\"", kept);
    *this = {};
}

std::optional<BusinessPersistence> ReadStoredSave(const std::vector<Ref<Store>>& stores, SaveMends& mends) {
    if (!Settings().Has(kSaveKey)) return std::nullopt;
    try {
        BusinessPersistence save = ParseSaveText(Settings().GetString(kSaveKey),
                                                 [&](const JsonError& fault) { mends.Note(fault.path, fault.what()); });
        Mender(mends, stores).Mend(save);
        if (Trimmer().Trim(save, stores)) mends.NoteTrimmed();
        return save;
    } catch (const std::exception& failure) {
        // The new game will write over the tutorial's progress too.
        if (Settings().Has(kOnboardingKey)) KeepAside(kOnboardingKey);
        Log::Error("The save cannot be used ({}); it is kept as \"{}\"", failure.what(), KeepAside(kSaveKey));
        mends = {};
        return std::nullopt;
    }
}

std::string KeepAside(const std::string& key) {
    std::string text = Settings().GetString(key);
    for (int copy = 1;; ++copy) {
        std::string aside = fmt::format("{}_kept_{}", key, copy);
        if (Settings().GetString(aside, text) != text) continue;
        Settings().SetString(aside, text);
        Settings().Flush();
        return aside;
    }
}

}  // namespace vestiq
