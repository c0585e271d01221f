/*
 * Opens the panels of the display one after another and checks the layout of the whole interface
 * each time. SetUp launches the game at the size under test, each test then prepares the store,
 * and CheckAll walks through the panels in a fixed order. The player's name has to be set before
 * CheckAll, because the pictures are named after it and Rich() reads it. Each panel is closed
 * before the next one is opened.
 */
#include "presentation/hud/ui.h"
#include "scenarios/scenario.h"
#include "simulation/business.h"
#include "simulation/store/item.h"
#include "simulation/store/manager.h"
#include "simulation/store/till.h"
#include "support/interface_checks.h"

namespace vestiq {
namespace {

// Opens every panel of the display, on screens of three shapes, for a new player and for a very rich one.
class PanelLayoutTest : public Scenario, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        options.size = GetParam();
        Launch();
        ui = Singleton::Get<UI>();
        store = ui->GetStore();
    }

    void Check(const std::string& name) {
        Run(0.6);
        // Only the width goes into the name, as in "new_display_540", so two sizes of equal width
        // would write to the same picture.
        Picture(fmt::format("{}_{}_{}", player, name, GetParam().x));
        EXPECT_THAT(LayoutFaults(ui->GetObject()), testing::IsEmpty()) << name;
    }

    // The panel that is open, and then the one that its button `inner` opens.
    void CheckAndClose(const std::string& name, const std::string& inner = "") {
        Check(name);
        if (!inner.empty()) {
            Tap(inner);
            // The inner call closes the inner panel and the tap below closes the outer one. For
            // the manager that gives the pictures "manager" and "manager_inner", then two taps on
            // "close".
            CheckAndClose(name + "_inner");
        }
        Tap("close");
    }

    void CheckAll() {
        Check("display");
        ui->OpenTillDetails(store->UnlockedTills().back());
        Tap("Max");
        Tap("dropdown");
        Check("till_items");
        Tap("options");
        CheckAndClose("till");
        ui->OpenItemDetails(store->UnlockedItems().back());
        CheckAndClose("item");
        ui->OpenManagerDetails(store->GetManager());
        CheckAndClose("manager", "body/boost");
        ui->OpenMarketingMenu();
        CheckAndClose("marketing");
        ui->OpenRewardedVideoBonusMenu();
        CheckAndClose("revenue");
        ui->WelcomeBack(store->Money(), TimeSpan(100'000));
        CheckAndClose("welcome");
        for (auto [tab, inner] : {std::pair("upgrades", ""),
                                  {"prestige", ""},
                                  {"settings", ""},
                                  {"trends", "Accountant"},
                                  {"boosts", Rich() ? "Use" : ""}}) {
            Tap(tab);
            CheckAndClose(tab, inner);
        }
    }

    bool Rich() const { return player == "rich"; }

    Ref<UI> ui;
    Ref<Store> store;
    std::string player;
};

TEST_P(PanelLayoutTest, ForANewPlayer) {
    player = "new";
    store->SetStoreMoney(5);
    CheckAll();
}

TEST_P(PanelLayoutTest, ForARichPlayer) {
    constexpr double kFortune = 999.99e15;
    player = "rich";
    Business& business = *ui->business;
    // The same sum is set again between the purchases and once more before the panels open, so
    // that what one step spends neither stops the next nor shortens the figures on display.
    store->SetStoreMoney(kFortune);
    business.Stores()[1]->Unlock();
    for (int i = 1; i < kTillsPerStore; ++i) {
        store->Items()[i]->Unlock();
        store->Tills()[i]->Unlock();
    }
    store->Tills().back()->Upgrade(store->Tills().back()->MaxUpgrades());
    store->SetStoreMoney(kFortune);
    // One level short of the top, while the last till above goes all the way, so the two panels
    // show both a finished upgrade and one still to buy.
    store->GetManager()->Upgrade(store->GetManager()->MaxUpgrades() - 1);
    store->SetStoreMoney(kFortune);
    store->Items().back()->Upgrade(1);
    store->GetManager()->DoBoost();
    store->DoHireAccountant();
    store->DoActivateRewardedVideoBonus();
    for (const auto& boost : business.boosts->data->boosts) {
        if (boost->boostType == BoostType::Revenue) business.boosts->Add(boost);
    }
    business.boosts->ActivateBoost(business.boosts->data->boosts.front());
    business.SetGems(88'880);
    store->SetStoreMoney(kFortune);
    CheckAll();
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLayoutTest, testing::Values(Size(540, 960), Size(360, 800), Size(768, 1024)));

}  // namespace
}  // namespace vestiq
