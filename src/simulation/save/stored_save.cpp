#include "simulation/save/stored_save.h"

#include <algorithm>

#include "engine/core/log.h"
#include "services/settings/settings.h"
#include "simulation/store/store.h"

namespace vestiq {
namespace {

constexpr DateTime kLatestGameTime = std::chrono::sys_days(std::chrono::year(9000) / 1 / 1);
constexpr double kFastestTimeMultiplier = 1e6;

// Puts right the members of a save whose values the game cannot use, each back to its default, and notes them.
class Mender {
public:
    struct Fault {
        std::string path;
        std::string why;
    };

    std::vector<Fault> Mend(BusinessPersistence& save, const std::vector<Ref<Store>>& stores) {
        MendTime(save);
        MendVisits(save, stores);
        Require(save.timeMultiplier > 0 && save.timeMultiplier <= kFastestTimeMultiplier, save.timeMultiplier,
                "/timeMultiplier", "the speed is out of range", BusinessPersistence().timeMultiplier);
        Require(save.currentStore >= 0, save.currentStore, "/currentStore", "there is no current store");
        MendMoney(save.gems, "/gems");
        MendTimers(save.shop, "/shop");
        MendTimers(save.boosts, "/boosts");
        for (size_t i = 0; i < save.stores.size(); ++i) MendStore(save.stores[i], fmt::format("/stores/{}", i));
        return std::move(faults);
    }

    // For a member that could not be read at all.
    void Note(const JsonError& fault) { faults.push_back({fault.path, fault.what()}); }

private:
    bool Noted(std::string_view path) const {
        return std::ranges::any_of(faults, [&](const Fault& fault) {
            return fault.path.starts_with(path) && (fault.path.size() == path.size() || fault.path[path.size()] == '/');
        });
    }

    // Gives a member another value, with one line for it: none more if it could not be read in the first place.
    template <class T>
    void Reset(T& member, T value, std::string path, const char* why) {
        member = std::move(value);
        if (!Noted(path)) faults.push_back({std::move(path), why});
    }

    // Unless it holds, the member goes back to its default.
    template <class T>
    void Require(bool holds, T& member, std::string path, const char* otherwise, T fallback = T{}) {
        if (holds) return;
        member = std::move(fallback);
        faults.push_back({std::move(path), otherwise});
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

    // A visit that cannot be used would have the welcome back count all of the location's money as earned while the
    // player was away. It becomes a visit at the moment of the save, with the money that its stores held then.
    void MendVisits(BusinessPersistence& save, const std::vector<Ref<Store>>& stores) {
        DateTime savedAt = AddSeconds(save.creationDate, save.lifetime);
        for (auto& [location, visit] : save.lastVisits) {
            std::string path = "/lastVisits/" + location;
            bool faulty = Noted(path) || visit.date <= kMinDate || visit.date > AddSeconds(savedAt, 1) ||
                          !(visit.money >= 0 && visit.money <= kMostMoney);
            if (!faulty) continue;
            LocationVisit then{0, savedAt};
            for (size_t i = 0; i < std::min(stores.size(), save.stores.size()); ++i) {
                if (stores[i]->Location().Id() == location) then.money += save.stores[i].money;
            }
            Reset(visit, then, path, "the visit is out of range");
        }
    }

    void MendMoney(double& money, std::string path) {
        Require(money >= 0 && money <= kMostMoney, money, std::move(path), "an amount of money is out of range");
    }

    void MendTimers(TickerPersistence& ticker, const std::string& path) {
        for (auto& [name, timer] : ticker.timers)
            Require(timer.current >= 0, timer, path + "/timers/" + name, "a timer stands before its start");
    }

    void MendEntity(BusinessEntityPersistence& entity, const std::string& path) {
        MendTimers(entity, path);
        Require(entity.level >= 0, entity.level, path + "/level", "a level is negative");
        Require(entity.upgradeLevels >= 0, entity.upgradeLevels, path + "/upgradeLevels", "a level is negative");
    }

    // A customer who cannot be placed leaves the store.
    void MendCustomers(std::vector<CustomerPersistence>& customers, const std::string& path, bool inQueue) {
        int place = 0;
        std::erase_if(customers, [&](CustomerPersistence& customer) {
            std::string at = fmt::format("{}/{}", path, place++);
            MendTimers(customer, at);
            const char* fault = CustomerFault(customer, inQueue);
            if (fault) faults.push_back({at, fault});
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

    void MendStore(StorePersistence& store, const std::string& path) {
        MendEntity(store, path);
        MendMoney(store.money, path + "/money");
        MendManager(store.manager, path + "/manager");
        MendTimers(store.trends, path + "/trends");
        MendTimers(store.customers, path + "/customers");
        for (size_t i = 0; i < store.items.size(); ++i) MendEntity(store.items[i], fmt::format("{}/items/{}", path, i));
        for (size_t i = 0; i < store.tills.size(); ++i) MendTill(store.tills[i], fmt::format("{}/tills/{}", path, i));
        MendCustomers(store.customers.customers, path + "/customers/customers", false);
    }

    std::vector<Fault> faults;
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
        size_t prestigeLevels = store.StoreData()->prestigeMultiplier.size();
        Within(saved.level, prestigeLevels, static_cast<int>(prestigeLevels) - 1);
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

std::optional<BusinessPersistence> ReadStoredSave(const std::vector<Ref<Store>>& stores) {
    if (!Settings().Has(kSaveKey)) return std::nullopt;
    try {
        Mender mender;
        BusinessPersistence save =
            ParseSaveText(Settings().GetString(kSaveKey), [&](const JsonError& fault) { mender.Note(fault); });
        for (const auto& [path, why] : mender.Mend(save, stores)) {
            Log::Error(
                "The save's {} cannot be used ({}); it is set back to its default, and all of the save is kept "
                "as \"{}\"",
                path, why, KeepAside(kSaveKey));
        }
        if (Trimmer().Trim(save, stores)) {
            Log::Error("The save holds more than the game has room for; all of it is kept as \"{}\"",
                       KeepAside(kSaveKey));
        }
        return save;
    } catch (const std::exception& failure) {
        // The new game will write over the tutorial's progress too.
        if (Settings().Has(kOnboardingKey)) KeepAside(kOnboardingKey);
        Log::Error("The save cannot be used ({}); it is kept as \"{}\"", failure.what(), KeepAside(kSaveKey));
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
