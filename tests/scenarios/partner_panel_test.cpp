/*
 * Drives the partner's widget and panel by touch against a sandbox that plays the back end, the
 * cloud, the wallet and, for the NFT tests, the chain. A test sets the sandbox's behaviour, acts
 * as the player, and waits for a text, a target or a noted message before it goes on. Inspect
 * takes a picture and checks the layout of whatever is in front. What the sandbox is told before
 * Launch shapes the start, and later calls change its answers in the middle of play.
 */
#include "scenarios/partner_scenario.h"
#include "simulation/business.h"
#include "simulation/restriction.h"
#include "simulation/store/store.h"
#include "support/interface_checks.h"
#include "support/network_test.h"
#include "zentara/panel/nft_image_behaviour.h"
#include "zentara/panel/nft_images_view.h"
#include "zentara/widgets/zentara_widget.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kWidget[] = "top side/open";
constexpr char kBalanceChip[] = "container/balance";

class PartnerPanel : public PartnerScenario {
protected:
    explicit PartnerPanel(const std::vector<std::string>& services = {"partner", "cloud", "wallet"})
        : PartnerScenario(services) {}

    void AwaitText(const std::string& text) {
        Await([&] { return CanRead(text); }, text);
    }

    void AwaitTarget(const std::string& name) {
        // A button that is there but disabled does not count, so Press waits until a tap can work.
        Await([&] { return Find(name) && Find(name)->enabled; }, name);
    }

    void Press(const std::string& name) {
        AwaitTarget(name);
        Tap(name);
    }

    void AwaitNoted(const std::string& name, const std::string& member, const std::string& value, int times) {
        // Counts from the start of the test and is content with more than asked for. The second
        // request in a test thus needs `times` 2, even if the first was refused.
        Await([&] { return std::ranges::count(Each(sandbox.Received(name), member), value) >= times; }, value);
    }

    void Connect() {
        Press(kWidget);
        Press("Connect wallet");
    }

    void Inspect(const std::string& name) {
        Run(0.4);
        Picture("partner_" + name);
        EXPECT_THAT(LayoutFaults(Frontmost()), IsEmpty()) << name;
    }

    // The open popup, or else the panel.
    static Ref<Object> Frontmost() { return FindTarget("close")->object->Parent()->Parent(); }
};

class PartnerNfts : public PartnerPanel {
protected:
    // The chain is what the NFTs are read from. With the base's services alone, the list cannot be
    // loaded.
    PartnerNfts() : PartnerPanel({"partner", "cloud", "wallet", "chain"}) {}
};

TEST_F(Scenario, WithoutAPartnerHostNothingOfThePartnerShows) {
    Launch();
    for (const auto& target : See().targets) EXPECT_THAT(target.path, Not(HasSubstr("Zentara")));
}

TEST_F(PartnerPanel, TheRemoteFlagTakesTheWidgetsAway) {
    sandbox.Call("cloud.setFlags", Json{{"zentaraActive", false}});
    Launch();
    Await([] { return LayerState().isDisposed; }, "the end of the layer");
    // Opening and closing another menu is what brings the widget back while the layer lives, so
    // its absence counts only after this.
    Tap("Shop");
    Tap("close");
    Run(0.5);
    EXPECT_FALSE(Find(kWidget));
}

TEST_F(PartnerPanel, TheWidgetMakesWayAndThePanelHoldsTheScreen) {
    auto isHeld = [] { return Restriction::Get(Restriction::FullScreenUI, Restriction::None); };
    Launch();
    AwaitTarget(kWidget);
    Tap("Shop");
    Run(0.5);
    EXPECT_FALSE(CanRead("Connect"));
    Tap("close");
    Tap(kWidget);
    Inspect("not_connected");
    EXPECT_TRUE(isHeld());

    // Read before the banner comes. A banner of 100 moves the panel's content by half its height,
    // so a button at y 400 ends up at 350.
    float before = Find("Connect wallet")->at.y;
    ZentaraWidget::AdjustHeightForBanner(100);
    // Takes away the widget and not the open panel, which can still be closed below. The widget
    // then stays away until it is enabled again.
    ZentaraWidget::DisableTopSideWidget();
    Run(0.1);
    EXPECT_NEAR(Find("Connect wallet")->at.y, before - 50, 1);
    Tap("close");
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(Find(kWidget));
    ZentaraWidget::EnableTopSideWidget();
    Tap(kWidget);
}

TEST_F(PartnerPanel, AfterARefusalNoAnswerOrTheWrongChainThePlayerCanTryAgain) {
    sandbox.Call("wallet.behave", Json{{"answer", "refuse"}});
    Launch();
    Connect();
    Received("wallet", 1);
    AwaitTarget("Connect wallet");

    sandbox.Call("wallet.behave", Json{{"answer", "ignore"}});
    Tap("Connect wallet");
    AwaitNoted("wallet", "event", "request", 2);
    // While a request is unanswered the button is disabled, so a second one cannot be sent on top
    // of it. After the absence below, Press waits until it is enabled again.
    EXPECT_FALSE(Find("Connect wallet")->enabled);
    Leave(10);

    sandbox.Call("wallet.behave", Json{{"answer", "approve"}, {"chainId", 1}});
    Press("Connect wallet");
    AwaitText("Wrong network");
    Inspect("wrong_chain");

    // This sandbox has no chain to read the NFTs from.
    sandbox.Call("wallet.behave", Json{{"chainId", kPolygonChainId}});
    Press("Connect again");
    AwaitText("Something went wrong");
    Inspect("error");
    Tap("OK");
    EXPECT_FALSE(CanRead("Something went wrong"));
    // The failure concerns only the reading of the NFTs: the wallet stays connected, and now on
    // the right chain.
    EXPECT_TRUE(LayerState().IsConnectedToPolygon());
}

TEST_F(PartnerPanel, WithoutAWalletApplicationThePanelPointsToOne) {
    options.configuration.installedApps.emplace();
    Launch();
    Press(kWidget);
    Inspect("no_wallet");
    Tap("Get a wallet");
    EXPECT_THAT(Received("links", 1)[0].get<std::string>(), testing::StartsWith("https://"));
    Tap("Not now");
    // Before the adapter is connected, a disabled button would prove nothing. After it, the
    // missing wallet is the reason left.
    Await([] { return LayerState().isSocketConnected; }, "the adapter");
    EXPECT_FALSE(Find("Connect wallet")->enabled);
}

TEST_F(PartnerNfts, APlayerConnectsPicksEarnsComesBackAndDisconnects) {
    sandbox.Call("partner.setBalance", "21", 120.5);
    sandbox.Call("partner.setWindow", "108", 60);
    Launch();
    Connect();
    AwaitText("Who is playing");
    Inspect("no_selection");
    Tap("Select an NFT");
    AwaitText("<1min");
    // Opening the list asks for the balances again, and the answer replaces the tiles, even under a finger.
    for (int tap = 0; tap < 3 && !GetWalletData().HasSelection(); ++tap) Tap("nft2");
    Inspect("list");
    Tap("Done");
    Inspect("selection");
    EXPECT_TRUE(CanRead("120.5") && CanRead("45 min") && CanRead("0x5aAeb6053F"));
    Tap("close");

    GetBusiness()->Stores().front()->SetStoreMoney(1e6);
    Tap("greengrocer/till 2/overlay/details");
    AwaitNoted("events", "name", "Level_Completed", 1);
    Skim(4);
    AwaitText("+2.50 tokens earned!");
    Run(0.3);
    Picture("partner_reward");
    // The balance of 120.5 set at the start and the reward of 2.50 make 123.
    EXPECT_THAT(Find(kBalanceChip)->text, testing::StartsWith("123"));
    Skim(5);
    EXPECT_FALSE(CanRead("tokens earned"));

    // The connection, the chosen NFT and the new balance must survive a restart, so the panel is
    // opened from the balance and nothing is connected or picked again.
    Restart();
    Press(kBalanceChip);
    AwaitText("45 min");
    EXPECT_TRUE(CanRead("123"));
    Tap("Disconnect");
    Inspect("disconnect");
    Tap("Yes, disconnect");
    AwaitTarget("Connect wallet");
    Tap("close");
    EXPECT_FALSE(Find(kBalanceChip));
    EXPECT_EQ(Find(kWidget)->text, "Connect");
}

TEST_F(PartnerNfts, AnEmptyWalletSaysSoAndEitherSideCanEndASession) {
    // Forty ones make a well-formed address that differs from the default account and holds no
    // NFTs here.
    sandbox.Call("wallet.behave", Json{{"account", "0x" + std::string(40, '1')}});
    Launch();
    Connect();
    AwaitText("No NFTs here yet");
    Tap("close");
    Tap(kWidget);
    Inspect("no_nfts");
    Tap("How to get one");
    Inspect("browser");
    Tap("Got it");
    // Here the wallet ends the session, and below the player does. Each time the panel must offer
    // to connect again.
    sandbox.Call("wallet.disconnect");

    Press("Connect wallet");
    Press("Disconnect");
    // Counted before the tap, so that the next message to arrive is the one that the tap causes.
    size_t heard = sandbox.Received("wallet").size();
    Tap("Yes, disconnect");
    EXPECT_EQ(Received("wallet", heard + 1).back()["event"], "disconnect");
    AwaitTarget("Connect wallet");
}

TEST_F(PartnerNfts, WhatStrangersAndDeadEndpointsSendSpoilsNothingElse) {
    // Three faults at once: an endpoint that answers with an error, a description that does not
    // parse and a picture that is none.
    sandbox.Override("/chain/0", {{"status", 500}});
    sandbox.Override("/nft/7.json", {{"body", "[[["}});
    sandbox.Override("/nft/21.png", {{"body", "no picture"}});
    Launch();
    Connect();
    Press("Select an NFT");
    AwaitText("45min");
    auto tiles = Frontmost()->GetAllInChildren<NftImageBehaviour>();
    // Only the broken description is reported as an error. Its NFT gets no tile, the one without a
    // picture keeps the default, and the other shows its own.
    EXPECT_THAT(driver->TakeErrors(), ElementsAre(HasSubstr("/nft/7.json")));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->picture->GetSprite(), tiles[0]->defaultPicture);
    EXPECT_NE(tiles[1]->picture->GetSprite(), tiles[1]->defaultPicture);

    LayerEvents().rewardsForLevelReceived.Raise("8.00", "-2.00");
    // The number comes from outside and sets how many loading tiles appear, so the panel has to
    // cap it and not create two billion.
    LayerEvents().walletNftCountReceived.Raise(2'000'000'000);
    EXPECT_EQ(Frontmost()->GetAllInChildren<NftImageBehaviour>().size(), size_t{NftImagesView::kMostLoadingTiles});
    // Gives a message one frame to appear, so that its absence means that the negative reward was
    // not announced.
    driver->Frame();
    EXPECT_FALSE(CanRead("tokens earned"));
    Picture("partner_loading");
}

}  // namespace
}  // namespace vestiq
