#pragma once

#include <set>

#include "content/business/business_templates.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customers.h"
#include "simulation/customers/trends.h"
#include "simulation/ports/announcements.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/screens.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"
#include "simulation/store/upgrade_manager.h"
#include "support/world_test.h"

namespace vestiq {

inline constexpr double kHour = 3600;
inline constexpr double kDay = 24 * kHour;

struct FakeTutorial : IOnboarding {
    std::set<Lesson> toLearn, running;
    std::vector<OnboardingEvent> events;
    Ref<ICustomerAppearance> held;

    using IOnboarding::IsComplete;
    bool IsComplete(Lesson lesson) const override { return !toLearn.contains(lesson); }
    bool IsActive(Lesson lesson) const override { return running.contains(lesson); }
    void SendEvent(OnboardingEvent e) override { events.push_back(e); }
    void SetThief(Ref<ICustomerAppearance> figure) override { held = figure; }
    void SetVIP(Ref<ICustomerAppearance> figure) override { held = figure; }
};

struct FakeAnnouncements : IAnnouncements {
    // By key: the message and its seconds.
    std::map<std::string, std::pair<std::string, double>> due;

    void Add(const std::string&, const std::string& key, const std::string& message, double seconds) override {
        due[key] = {message, seconds};
    }
    void Remove(const std::string& key) override { due.erase(key); }
};

// Remembers the last welcome back: what was earned, and the seconds away.
struct FakeWelcome : IHud {
    double earned = 0, away = 0;

    void WelcomeBack(double money, TimeSpan time) override { earned = money, away = time.count(); }
};

// The real business on round numbers, so that no test depends on the tuning; see fixture.cpp. The trends,
// thief and VIP lessons are still to be learnt, which keeps demand even and the best-setup bonus away.
class SimulationTest : public WorldTest {
protected:
    SimulationTest();

    template <class I, class Fake>
    Fake& Provide() {
        auto fake = std::make_shared<Fake>();
        Services::Provide<I>(fake);
        return *fake;
    }

    // Builds a business in place of the one there is; the next frame loads it.
    void Rebuild();
    // Saves, and starts again `away` seconds later.
    void Restart(double away = 0);
    void Leave(double seconds);
    // As Run, in frames of a tenth of a second.
    void Play(double seconds);
    void Patch(const std::string& id, const std::string& entry);

    // Unlocks the first store's tills and items up to that many, each till selling the item of its own index.
    void Open(int count);
    // Keeps customers from coming by themselves.
    void CloseDoors();
    Ref<Customer> Admit(int item = 0);
    void RunUntil(Ref<Customer> customer, Customer::State state);
    Ref<UpgradeManager::Upgrade> FindUpgrade(const std::string& id, int index = 0, int level = 0) const;
    // What the first store has taken, wherever that is now.
    double Takings() const;

    Ref<Till> TillAt(int index) const { return store->Tills()[index]; }
    Ref<Item> ItemAt(int index) const { return store->Items()[index]; }

    FakeTutorial& tutorial = Provide<IOnboarding, FakeTutorial>();
    FakeAnnouncements& announcements = Provide<IAnnouncements, FakeAnnouncements>();
    Ref<Business> business;
    Ref<Store> store;
    Ref<Manager> manager;
    Ref<Customers> customers;
};

}  // namespace vestiq
