#include "simulation/save/stored_save.h"

#include "engine/core/log.h"
#include "services/settings/settings.h"
#include "simulation/store/store.h"

namespace vestiq {
namespace {

constexpr DateTime kLatestGameTime = std::chrono::sys_days(std::chrono::year(9000) / 1 / 1);
constexpr double kFastestTimeMultiplier = 1e6;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

void CheckMoney(double money) { Require(money >= 0 && money <= kMostMoney, "an amount of money is out of range"); }

void CheckTimers(const TickerPersistence& ticker) {
    for (const auto& [name, timer] : ticker.timers) Require(timer.current >= 0, "a timer stands before its start");
}

void CheckEntity(const BusinessEntityPersistence& entity) {
    CheckTimers(entity);
    Require(entity.level >= 0 && entity.upgradeLevels >= 0, "a level is negative");
}

void CheckCustomer(const CustomerPersistence& customer, bool inQueue) {
    using enum CustomerState;
    CustomerState state = customer.initialState;
    CheckTimers(customer);
    Require(state >= Door && state <= WaitingToBeServed, "a customer's state is unknown");
    Require(inQueue == (state == Queueing || state == WaitingToBeServed), "a customer is in the wrong place");
    Require(customer.item >= 0 && customer.targetTill >= (state == TravellingToTill ? 0 : -1),
            "a customer has nowhere to go");
}

void CheckTill(const TillPersistence& till) {
    CheckEntity(till);
    CheckMoney(till.money);
    Require(till.item >= 0, "a till has no item");
    for (const auto& customer : till.customers) CheckCustomer(customer, true);
}

void CheckManager(const ManagerPersistence& manager) {
    CheckEntity(manager);
    CheckMoney(manager.money);
    Require(manager.initialState >= ManagerState::Idle && manager.initialState <= ManagerState::Totalling,
            "a manager's state is unknown");
    Require(manager.currentTill >= 0, "a manager has nowhere to go");
}

void CheckStore(const StorePersistence& store) {
    CheckEntity(store);
    CheckMoney(store.money);
    CheckManager(store.manager);
    CheckTimers(store.trends);
    CheckTimers(store.customers);
    for (const auto& item : store.items) CheckEntity(item);
    for (const auto& till : store.tills) CheckTill(till);
    for (const auto& customer : store.customers.customers) CheckCustomer(customer, false);
}

void CheckSave(const BusinessPersistence& save) {
    Require(save.lifetime >= 0 && AddSeconds(save.creationDate, save.lifetime) < kLatestGameTime,
            "the game time is out of range");
    Require(save.timeMultiplier > 0 && save.timeMultiplier <= kFastestTimeMultiplier, "the speed is out of range");
    Require(save.currentStore >= 0, "there is no current store");
    CheckMoney(save.gems);
    CheckTimers(save.shop);
    CheckTimers(save.boosts);
    for (const auto& store : save.stores) CheckStore(store);
}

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
        BusinessPersistence save = ParseSaveText(Settings().GetString(kSaveKey));
        CheckSave(save);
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
