#include <cstdlib>

#include "engine/ui/sight.h"
#include "presentation/hud/currency_text.h"
#include "presentation/overlays/staff_huds.h"
#include "presentation/overlays/till_overlay_ui.h"
#include "presentation/store/store_appearance.h"
#include "scenarios/scenario.h"
#include "simulation/business.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"

namespace vestiq {
namespace {

// The first sum of money in a text, after the currency's sign: 975.5 in "Capacity: $975.5 ($1.75K)", 1750 in
// "+$1.75K", and the thousands that a pair of letters stands for beyond "T".
double SumIn(const std::string& text, const std::string& sign) {
    size_t at = text.find(sign);
    if (at == std::string::npos) throw std::runtime_error("no sum in \"" + text + '"');
    const char* start = text.c_str() + at + sign.size();
    char* end = nullptr;
    double number = std::strtod(start, &end);
    if (end == start) throw std::runtime_error("no number in \"" + text + '"');
    std::string_view rest(end);
    int thousands = 0;
    if (!rest.empty() && std::string_view("KMBT").find(rest[0]) != std::string_view::npos) {
        thousands = static_cast<int>(std::string_view("KMBT").find(rest[0])) + 1;
    } else if (rest.size() >= 2 && std::islower(rest[0]) && std::islower(rest[1])) {
        thousands = 5 + (rest[0] - 'a') * 26 + (rest[1] - 'a');
    }
    return number * std::pow(1000.0, thousands);
}

// A bonus that applies to the sum is shown beside it, as in "$5 per Order (x2)".
double BonusIn(const std::string& text) {
    size_t at = text.find("(x");
    return at == std::string::npos ? 1 : std::atof(text.c_str() + at + 2);
}

// A sum that is shown with two decimals of its thousands is within half a percent of the true one.
constexpr double kShownWithin = 0.006;

// Every sum that a player reads on the floor and in the panels is what it brings the store, at any earning bonus.
class MoneyFigures : public Scenario {
protected:
    static Ref<Store> StoreAt(int index) { return GetBusiness()->Stores().at(index); }
    static Ref<Till> FirstTill(const Store& store) { return store.Tills().front(); }
    static std::string Sign(const Store& store, const std::string& rest) { return store.StoreData().Id() + '/' + rest; }

    void Prestige(Store& store) {
        store.ResetStore();
        Skim(1);
    }

    // With the money to open it, in through the map.
    void GoToBakery() {
        StoreAt(0)->SetStoreMoney(2 * StoreAt(1)->UnlockCost());
        StoreAt(1)->Unlock();
        GetBusiness()->OpenMap();
        GetBusiness()->SwitchStore(StoreAt(1));
        RunUntil([] { return !GetBusiness()->IsMapOpen(); }, 2, "the store");
        Skim(1);
        if (Find("Collect")) Tap("Collect");
        ASSERT_EQ(GetBusiness()->CurrentStore(), StoreAt(1));
    }

    // What the player reads in the text on an object.
    static std::string Reading(Ref<Object> label) {
        for (const SeenText& text : SeeTexts()) {
            if (text.object == label) return text.text;
        }
        throw std::runtime_error("cannot read " + label->Path());
    }

    static std::string ReadingWith(const std::string& words) {
        for (const SeenText& text : SeeTexts()) {
            if (text.text.find(words) != std::string::npos) return text.text;
        }
        throw std::runtime_error("cannot read \"..." + words + "...\"");
    }

    // Taps the cash at the first till until it is empty, and answers what that brought the store.
    double CollectFirstTill(Store& store) {
        double before = store.StoreMoney();
        for (int tap = 0; tap < 20 && FirstTill(store)->Money() > 0; ++tap) Tap(Sign(store, "till 1/overlay/collect"));
        EXPECT_EQ(FirstTill(store)->Money(), 0);
        return store.StoreMoney() - before;
    }

    // The label on the first till, for a till that holds ten thousand orders, so that a sale or two during the taps is
    // lost in the rounding.
    double TillLabel(Store& store) {
        store.GetManager()->TourTimer().Stop();
        FirstTill(store)->SetMoney(1e4 * FirstTill(store)->MoneyPerOrder(0));
        Skim(1);
        auto overlay = store.Appearance()->GetObject()->GetAllInChildren<TillOverlayUI>().front();
        return SumIn(Reading(overlay->money->GetObject()), store.Currency());
    }
};

TEST_F(MoneyFigures, ATillsLabelIsWhatCollectingItBringsBeforeAndAfterAPrestigeAndInTheBakery) {
    Launch();
    Store& grocer = *StoreAt(0);
    auto expectAgreement = [&](Store& store, const std::string& when) {
        double shown = TillLabel(store), brought = CollectFirstTill(store);
        EXPECT_NEAR(shown, brought, kShownWithin * brought)
            << when << ", at an earning bonus of " << store.EarningBonus();
    };
    expectAgreement(grocer, "at first");
    Prestige(grocer);
    ASSERT_GT(grocer.EarningBonus(), 1);
    expectAgreement(grocer, "after a prestige");
    GoToBakery();
    expectAgreement(*StoreAt(1), "in the Bakery");
}

// The manager's capacity, and the sum in his bubble on the way back, are what he puts in the vault.
TEST_F(MoneyFigures, TheManagersCapacityAndHisLoadAreWhatHeCarriesIn) {
    Launch();
    Prestige(*StoreAt(0));
    auto expectAgreement = [&](Store& store, const std::string& where) {
        Ref<Manager> manager = store.GetManager();
        Tap(Sign(store, "manager/overlay/details"));
        std::string capacityText = ReadingWith("Capacity: ");
        double capacity = SumIn(capacityText, store.Currency()) * BonusIn(capacityText);
        Tap("close");
        FirstTill(store)->SetMoney(10 * manager->Capacity());

        // The first load may have been begun before the till was full.
        double bubble = 0, carriedIn = 0;
        for (int load = 0; load < 2; ++load) {
            double before = store.StoreMoney();
            auto bubbleLabel = store.Appearance()->GetObject()->GetInChildren<ManagerHud>()->money->GetObject();
            RunUntil(
                [&] {
                    if (manager->Money() >= manager->Capacity() && manager->CurrentTill() == 0)
                        bubble = SumIn(Reading(bubbleLabel), store.Currency());
                    return store.StoreMoney() > before;
                },
                120, "the manager's load");
            carriedIn = store.StoreMoney() - before;
        }
        EXPECT_NEAR(capacity, carriedIn, kShownWithin * carriedIn) << where;
        EXPECT_NEAR(bubble, carriedIn, kShownWithin * carriedIn) << where;
    };
    expectAgreement(*StoreAt(0), "after a prestige");
    GoToBakery();
    expectAgreement(*StoreAt(1), "in the Bakery");
}

// What one order brings, and what the next level adds to it, as the till's panel says.
TEST_F(MoneyFigures, TheTillPanelSaysWhatAnOrderBringsAndWhatTheNextLevelAdds) {
    Launch();
    GoToBakery();
    Store& bakery = *StoreAt(1);
    Ref<Till> till = FirstTill(bakery);
    bakery.GetManager()->TourTimer().Stop();
    // One tap on a till that holds a sale's takings, with a bonus when the setup is the best. It takes one order's
    // worth, even if another customer has paid meanwhile.
    auto oneOrderBrings = [&] {
        till->SetMoney(0);
        till->SetMoney(till->MoneyPerOrder(0));
        Run(1.5);  // A new burst of taps.
        double before = bakery.StoreMoney();
        Tap(Sign(bakery, "till 1/overlay/collect"));
        return bakery.StoreMoney() - before;
    };
    auto perOrder = [&] {
        std::string text = ReadingWith(" per Order");
        return std::pair(SumIn(text, bakery.Currency()), BonusIn(text));
    };

    bakery.SetStoreMoney(1e6 * till->GetUpgradeCost(1));
    Tap(Sign(bakery, "till 1/overlay/details"));
    Tap("x1");
    auto [order, bonus] = perOrder();
    double shownOrder = order * bonus, gain = SumIn(ReadingWith("+" + bakery.Currency()), bakery.Currency()) * bonus;
    Tap("close");
    double brought = oneOrderBrings();
    EXPECT_NEAR(shownOrder, brought, kShownWithin * brought);

    Tap(Sign(bakery, "till 1/overlay/details"));
    Tap("Upgrade ");
    Tap("close");
    double gained = oneOrderBrings() - brought;
    EXPECT_NEAR(gain, gained, kShownWithin * gained);
}

}  // namespace
}  // namespace vestiq
