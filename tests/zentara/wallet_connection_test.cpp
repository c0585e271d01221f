/*
 * Checks how a wallet is connected, saved and dropped by running the layer against a sandbox. A
 * test tells the sandbox wallet how to behave, raises the click event and waits until a recorded
 * event or the layer's state shows the outcome. The address in the settings tells whether the
 * wallet was saved, and the adapter's survival tells whether it was kept or replaced.
 */
#include "services/configuration/configuration.h"
#include "services/settings/settings.h"
#include "zentara/layer_test.h"
#include "zentara/wallet/wallet_connect.h"

namespace vestiq {
namespace {

using testing::ElementsAre;

constexpr char kPlayer[] = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";
constexpr char kAddressKey[] = "key-zentara-wallet-address";

class WalletConnectionTest : public LayerTest {
protected:
    WalletConnectionTest() : LayerTest({"partner", "cloud", "wallet"}) {}

    void LaunchUntilPrepared() {
        LaunchAndLogIn();
        Await([] { return LayerState().isSocketConnected; });
    }

    // The behaviour is set before the click, so that the wallet has its answer ready when the
    // request arrives.
    void Connect(const Json& behaviour) {
        sandbox.Call("wallet.behave", behaviour);
        LayerEvents().connectClicked.Raise();
    }

    // The old adapter must be gone before the scene is searched, or the search could find the one
    // being replaced; the order of the conditions sees to that.
    void AwaitFreshAdapter(Ref<WalletConnect> old) {
        Await([&] { return !old && FindInScene<WalletConnect>()->SelectedWallet() && LayerState().isSocketConnected; });
    }

    // Recording starts when the fixture is built, so a connection made during the launch is caught
    // too.
    std::shared_ptr<std::vector<std::string>> onPolygon = Record(LayerEvents().walletConnectedToPolygon);
    std::shared_ptr<std::vector<std::string>> elsewhere = Record(LayerEvents().walletConnectedToNotPolygon);
    std::shared_ptr<std::vector<std::string>> disconnected = Record(LayerEvents().walletDisconnected);
};

TEST_F(WalletConnectionTest, SavesTheWalletUntilItEndsTheSession) {
    LaunchUntilPrepared();
    auto adapter = FindInScene<WalletConnect>();
    EXPECT_TRUE(adapter->SelectedWallet()->icons[2]);
    Connect({{"answer", "approve"}});
    world.GoToBackground();
    Await([&] { return !onPolygon->empty(); });
    world.ReturnToForeground();
    // Three seconds is more than the two after which an unanswered return replaces the adapter, so
    // its survival shows that the answer counted.
    Run(3);
    EXPECT_TRUE(adapter);
    EXPECT_EQ(Settings().GetString(kAddressKey), kPlayer);

    sandbox.Call("wallet.disconnect");
    AwaitFreshAdapter(adapter);
    EXPECT_THAT(*disconnected, ElementsAre(kPlayer));
    EXPECT_FALSE(Settings().Has(kAddressKey) || LayerState().isConnected);
    EXPECT_THAT(Each(Events(5), "name"), testing::IsSupersetOf({"Wallet_Connected", "Wallet_Disconnected"}));
    // Adding 4 steps over "key=" itself, and the log is searched for the rest of the link.
    std::string link = sandbox.Received("links")[0];
    EXPECT_FALSE(HasLogged(link.substr(link.find("key=") + 4)));
}

TEST_F(WalletConnectionTest, ConnectingAgainFromTheWrongChainOpensANewLinkByItself) {
    LaunchUntilPrepared();
    Connect({{"chainId", 1}});
    Await([&] { return !elsewhere->empty(); });
    EXPECT_TRUE(LayerState().isConnected);
    EXPECT_FALSE(Settings().Has(kAddressKey));

    // This click alone has to end the session on chain 1 and open another, hence one disconnection
    // and two different links.
    Connect({{"chainId", 137}});
    Await([&] { return !onPolygon->empty(); });
    EXPECT_EQ(disconnected->size(), 1u);
    EXPECT_NE(sandbox.Received("links").at(0), sandbox.Received("links").at(1));
}

TEST_F(WalletConnectionTest, AReturnWithoutAnAnswerReplacesTheAdapterAfterTwoSeconds) {
    LaunchUntilPrepared();
    auto adapter = FindInScene<WalletConnect>();
    Connect({{"answer", "ignore"}});
    world.GoToBackground();
    world.ReturnToForeground();
    Run(1.9);
    EXPECT_TRUE(adapter);
    // 1.9 and 0.3 seconds make 2.2, so the two checks stand on either side of the two-second
    // limit.
    Run(0.3);
    EXPECT_FALSE(adapter);
    AwaitFreshAdapter(adapter);
}

TEST_F(WalletConnectionTest, ASavedWalletIsConnectedWithoutASessionAndLeftLocally) {
    // Saved before the launch, because the connection is expected to have been announced by the
    // time the launch is done.
    Settings().SetString(kAddressKey, kPlayer);
    Settings().SetString("key-zentara-selected-nft-id", "7");
    LaunchUntilPrepared();
    auto adapter = FindInScene<WalletConnect>();
    EXPECT_THAT(*onPolygon, ElementsAre(kPlayer));
    EXPECT_EQ(GetWalletData().SelectedNftData()->nftId, "7");

    LayerEvents().disconnectClicked.Raise();
    Run(0.1);
    EXPECT_THAT(*disconnected, ElementsAre(kPlayer));
    EXPECT_FALSE(GetWalletData().HasSelection() || Settings().Has("key-zentara-selected-nft-id"));
    EXPECT_TRUE(adapter);
}

TEST_F(WalletConnectionTest, AReturnLooksAgainForTheRegistryAndForAWalletApplication) {
    auto errors = Record(LayerEvents().error);
    GetConfiguration().installedApps = {"org.example.notes"};
    sandbox.Override("/registry", {{"status", 503}, {"times", 1}});
    // LaunchUntilPrepared would wait in vain here, since the socket stays unconnected until the
    // return.
    LaunchAndLogIn();
    Await([&] { return HasLogged("Error Getting Wallet Info: "); });
    EXPECT_FALSE(LayerState().isSocketConnected);

    GetConfiguration().installedApps = {"com.wallet.crypto.trustapp"};
    world.GoToBackground();
    world.ReturnToForeground();
    Await([] { return LayerState().isSocketConnected; });
    EXPECT_TRUE(LayerState().anySupportedWalletInstalled);
    EXPECT_THAT(*errors, ElementsAre(ErrorReason::NoWallet));
}

}  // namespace
}  // namespace vestiq
