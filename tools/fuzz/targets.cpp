#include "fuzz/targets.h"

#include <nlohmann/json.hpp>
#include <thrift/transport/TBufferTransports.h>

#include "content/business/business_templates.h"
#include "content/game_data/built_in.h"
#include "content/scenes/first_scene.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"
#include "framework/game_data/game_data.h"
#include "platform_client/transport/service_connection.h"
#include "services/chain/contract_function.h"
#include "services/chain/json_rpc_chain.h"
#include "services/configuration/configuration.h"
#include "services/device/device.h"
#include "services/files/files.h"
#include "services/settings/settings.h"
#include "services/util/hex.h"
#include "services/wallet/bridge_line.h"
#include "services/wallet/wallet_cipher.h"
#include "simulation/save/stored_save.h"
#include "tutorial_shop/tutorial/onboarding.h"
#include "zentara/nft/nft_downloads.h"
#include "zentara/support/main_thread_dispatcher.h"
#include "zentara/wallet/wallet_connect.h"
#include "zentara/wallet/wallet_connection.h"
#include "zentara/zentara_events.h"

namespace vestiq {
namespace {

using Inputs = std::vector<std::string>;

// By how the line begins, since the rest may quote the input.
bool IsFromAFailedFrame(const std::string& line) {
    // The last case wants a single word before " on ", with the first space where " on " starts.
    // "Update on Till failed: x" matches, while "cannot load a on b failed: x" does not, as its
    // first space comes earlier.
    return line.starts_with("a routine failed") || line.starts_with("a listener failed") ||
           (line.find(' ') == line.find(" on ") && line.find(" failed: ") != std::string::npos);
}

// A world whose frames must not fail, though they may log what they refuse.
class CheckedWorld {
public:
    CheckedWorld() { Services::Provide<IClock>(std::make_shared<ManualClock>(*ParseIsoText("2030-01-01T09:00:00Z"))); }

    // Frames log their failures instead of throwing them, so the log is searched after each step.
    // Other errors are taken and dropped, as refusing bad input is allowed.
    void Step(float seconds) {
        world.Step(seconds);
        for (const std::string& line : log.TakeErrors()) {
            if (IsFromAFailedFrame(line)) throw std::logic_error(line);
        }
        log.Take(Log::Level::Info);
    }

    // Loads the business, trades for a while, saves, and returns the save.
    std::string Trade(int frames) {
        RegisterGameData();
        Business::BeforeFirstScene();
        Ref<Business> business = BuildBusiness();
        // Each frame stands for two seconds, so 20 frames trade for 40 seconds.
        for (int frame = 0; frame < frames; ++frame) Step(2);
        world.GoToBackground();
        // Gives the game one more frame in the background before the save is read, without letting
        // time pass.
        Step(0);
        for (const auto& store : business->Stores()) {
            // Written as a negation so that NaN is caught too: NaN >= 0 is false, and a test for <
            // 0 would let it through.
            if (!(store->StoreMoney() >= 0 && business->Gems() >= 0))
                throw std::logic_error("money or gems are unsound");
        }
        return Settings().GetString(kSaveKey);
    }

private:
    LogCapture log;
    World world;
};

// Gives the same body with status 200 to whatever request is made, so no network is needed.
struct CannedHttp : IHttp {
    std::string body;

    HttpResponse Fetch(const HttpRequest&, std::stop_token) override { return {.status = 200, .body = body}; }
};

class SaveTarget : public FuzzTarget {
    // The seed is a real save from 40 seconds of trade, which lets the fuzzer start from the full
    // format.
    Inputs Seeds() override { return {CheckedWorld().Trade(20)}; }

    void Feed(const std::string& bytes) override {
        CheckedWorld world;
        // Must come before Trade, which builds the business that loads this text.
        Settings().SetString(kSaveKey, bytes);
        world.Trade(4);
    }
};

class GameDataTarget : public FuzzTarget {
    Inputs Seeds() override {
        Inputs documents;
        for (const Asset& asset : AllAssets()) {
            if (asset.path.starts_with("gamedata/")) documents.emplace_back(asset.bytes);
        }
        return documents;
    }

    void Feed(const std::string& bytes) override {
        CheckedWorld world;
        // Written before Trade registers the game data and runs the first frames, so the input is
        // in the cache by then.
        Files().Write(GameData::kCache, bytes);
        world.Trade(8);
    }
};

class TutorialTarget : public FuzzTarget {
public:
    // The scene is built once and serves all inputs, unlike the targets that make a new world in
    // each Feed. The world is a member and so exists before this body runs.
    TutorialTarget() {
        RegisterGameData();
        Business::BeforeFirstScene();
        BuildFirstScene();
    }

private:
    Inputs Seeds() override {
        return {R"([{"Complete":true,"CompletionDate":"2030-01-01T09:00:10.25Z"},{"Complete":false}])",
                *Singleton::Get<Onboarding>()->Serialize()};
    }

    void Feed(const std::string& bytes) override {
        // Fresh settings for each input, since the scene is shared and stored values would
        // otherwise reach the next one.
        Services::Provide<ISettings>(std::make_shared<MemorySettings>());
        Singleton::Get<Onboarding>()->Deserialize(bytes);
        Singleton::Get<Onboarding>()->Serialize();
        world.Step(0);
    }

    CheckedWorld world;
};

class ConfigurationTarget : public FuzzTarget {
    Inputs Seeds() override {
        return {R"({"partnerHost": "a:1", "rpcUrls": ["b"], "installedApps": [], "verbose": true})"};
    }

    // A std::runtime_error is the agreed way to refuse. Other exceptions escape and count as
    // findings, those of nlohmann::json included, as they don't derive from it.
    void Feed(const std::string& bytes) override {
        try {
            Configuration::Parse(bytes);
        } catch (const std::runtime_error&) {
            return;
        }
    }
};

class ThriftTarget : public FuzzTarget {
    using Buffer = apache::thrift::transport::TMemoryBuffer;

    Inputs Seeds() override {
        auto buffer = std::make_shared<Buffer>();
        apache::thrift::protocol::TBinaryProtocol protocol(buffer);
        wire::Service_login_result result;
        // Thrift writes the result field only if this flag is set; without it the seed would hold
        // an empty result.
        result.__isset.success = true;
        result.success.__set_sessionID("session");
        result.success.__set_serverTime(1);
        protocol.writeMessageBegin("login", apache::thrift::protocol::T_REPLY, 1);
        result.write(&protocol);
        return {buffer->getBufferAsString()};
    }

    void Feed(const std::string& bytes) override {
        auto http = std::make_shared<CannedHttp>();
        http->body = bytes;
        ServiceConnection connection(
            std::make_shared<TolvarHttpTransport>(http, "https://partner/rpc", ClientLog(), false));
        wire::LoginResponse login;
        wire::TokenBalance balance;
        wire::RewardingWindow window;
        // The same bytes answer four calls, so one input is read as four types of reply. A
        // TException is a proper refusal, and the next call still gets its turn.
        const std::function<void(wire::ServiceClient&)> calls[] = {
            [&](auto& client) { client.login(login, {}); }, [&](auto& client) { client.trackEvents("", {}); },
            [&](auto& client) { client.getTokenBalance(balance, "", "", ""); },
            [&](auto& client) { client.getRewardingWindow(window, "", ""); }};
        for (const auto& call : calls) {
            try {
                connection.Use({}, call);
            } catch (const apache::thrift::TException&) {
                continue;
            }
        }
    }
};

class WalletTarget : public FuzzTarget {
    Inputs Seeds() override { return {cipher.Seal(R"({"id": 1, "result": {"approved": true, "accounts": ["0x1"]}})")}; }

    // Opening the raw bytes may fail but must not throw. Sealing and opening them again must give
    // back exactly the same bytes, whatever they are.
    void Feed(const std::string& bytes) override {
        cipher.Open(bytes);
        if (cipher.Open(cipher.Seal(bytes)) != bytes) throw std::logic_error("a sealed message did not open");
    }

    // A fixed key, so that seeds and findings from one run still open in another.
    WalletCipher cipher{std::string(32, 'k')};
};

// The bridge as the wallet's side of it: it keeps what the game sends, and hands over what the wallet says.
class LoopedBridge : public IBridgeDialer {
public:
    struct Wire {
        std::vector<std::string> sent;
        std::vector<std::string> inbox;
    };

    // Each call makes a new wire and shares it with the line, so the target can read and fill it
    // while the game owns the line.
    std::unique_ptr<BridgeLine> Dial(BridgeAddress) override {
        wire = std::make_shared<Wire>();
        return std::make_unique<Line>(wire);
    }

    // The wire of the last line dialled, which outlives the line.
    std::shared_ptr<Wire> wire;

private:
    class Line : public BridgeLine {
    public:
        explicit Line(std::shared_ptr<Wire> wire) : wire(std::move(wire)) {}

        void Send(std::string text) override { wire->sent.push_back(std::move(text)); }
        // Empties the inbox as it reads it, so each message is handed over once.
        std::vector<std::string> TakeReceived() override { return std::exchange(wire->inbox, {}); }

    private:
        std::shared_ptr<Wire> wire;
    };
};

// Keeps the link from the desktop's browser.
struct LinkCatcher : IDevice {
    std::string AdvertisingId() const override { return ""; }
    std::string Model() const override { return "fuzzer"; }
    std::string OperatingSystem() const override { return "fuzzer"; }
    bool IsNetworkReachable() const override { return true; }
    bool IsInstalled(const std::string&) const override { return true; }
    void OpenUrl(const std::string& url) override { link = url; }

    std::string link;
};

// What a wallet says to the game, as the session reads it once opened: one message a line, where $ID stands for the
// id of the game's request. Each is sealed with the session's key, so that it takes the path of a real answer.
class WalletMessageTarget : public FuzzTarget {
    // The first seed takes a session from approval over a change of chain, 137 to 1, to its end.
    // The others cover a refusal, a request from the wallet ahead of the approval, and huge
    // numbers.
    Inputs Seeds() override {
        const std::string approval =
            R"({"id": $ID, "jsonrpc": "2.0", "result": {"approved": true, "chainId": 137, "networkId": 0, )"
            R"("accounts": ["0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"], "peerId": "wallet", )"
            R"("peerMeta": {"name": "Wallet", "url": "https://wallet"}}})";
        const std::string update =
            R"({"id": 2, "jsonrpc": "2.0", "method": "wc_sessionUpdate", "params": [{"approved": true, )"
            R"("chainId": 1, "networkId": 1, "accounts": ["0x1"]}]})";
        const std::string goodbye =
            R"({"id": 3, "jsonrpc": "2.0", "method": "wc_sessionUpdate", "params": [{"approved": false, )"
            R"("chainId": null, "networkId": null, "accounts": null}]})";
        return {approval + '\n' + update + '\n' + goodbye,
                R"({"id": $ID, "jsonrpc": "2.0", "error": {"code": -32000, "message": "Session Rejected"}})",
                R"({"id": $ID, "jsonrpc": "2.0", "method": "wc_sessionRequest", "params": [{"peerId": "x"}]})" +
                    ('\n' + approval),
                // Numbers that no integer holds.
                R"({"id": 1e300}
{"id": $ID, "result": {"approved": true, "chainId": 1e300, "networkId": -1e19, "accounts": ["0x1"]}})"};
    }

    // Plays the wallet's side of a session. It clicks connect, takes the key from the link and the
    // request's id from the first message sent, and then answers with the input line by line.
    void Feed(const std::string& bytes) override {
        CheckedWorld world;
        auto bridge = std::make_shared<LoopedBridge>();
        auto device = std::make_shared<LinkCatcher>();
        // Both must be in place before the click, when the game dials the bridge and opens the
        // link.
        Services::Provide<IBridgeDialer>(bridge);
        Services::Provide<IDevice>(device);
        Ref<Object> root = Object::Create("Zentara");
        root->Add<MainThreadDispatcher>();
        auto connection = root->Add<WalletConnection>([](Ref<Object> parent) {
            auto adapter = Object::Create("Wallet Connect", parent)->Add<WalletConnect>();
            adapter->customBridgeUrl = "wss://bridge";
            adapter->chainId = 137;
            return adapter->GetObject();
        });
        connection->Init();
        LayerEvents().connectClicked.Raise();
        world.Step(0);

        // The key is the rest of the link after "key=", four characters long, written in hex.
        WalletCipher cipher(*FromHex(device->link.substr(device->link.find("key=") + 4)));
        auto sealed = nlohmann::json::parse(bridge->wire->sent.front())["payload"].get<std::string>();
        const std::string id = std::to_string(nlohmann::json::parse(*cipher.Open(sealed))["id"].get<int64_t>());
        // Holds on to the wire of the first line, as another dial would put a new one in the
        // bridge.
        auto wire = bridge->wire;
        for (std::string_view rest = bytes; !rest.empty();) {
            // Without a newline find gives npos, and min makes that the end of the text. For
            // "a\nb" the messages are "a" and "b"; an empty line gives an empty message.
            size_t end = std::min(rest.find('\n'), rest.size());
            std::string message(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            // Ends because each pass removes one $ID and the number put in its place contains
            // none.
            for (size_t at; (at = message.find("$ID")) != std::string::npos;) message.replace(at, 3, id);
            wire->inbox.push_back(
                nlohmann::json{{"topic", "game"}, {"type", "pub"}, {"payload", cipher.Seal(message)}}.dump());
            // A frame after each message, so that they are read one at a time and in order.
            world.Step(0);
        }
        world.Step(0.1f);
    }
};

class ChainTarget : public FuzzTarget {
public:
    ChainTarget() { Services::Provide<IHttp>(http); }

private:
    Inputs Seeds() override {
        // Two words of 64 hex digits: 0x20 says that the data starts 32 bytes in, right after this
        // word. Then follow a length of one and one word of content.
        std::string offset = std::string(62, '0') + "20", one = std::string(63, '0') + "1";
        return {R"({"id": 1, "result": "0x)" + offset + one + one + R"("})",
                R"({"error": {"code": -1, "message": "no"}})"};
    }

    void Feed(const std::string& bytes) override {
        http->body = bytes;
        // The calls run as a routine, which needs frames to go on, so the loop steps the world
        // until it has finished.
        RoutineHandle calls = caller->StartRoutine(CallEach());
        while (calls.IsRunning()) world.Step(0);
    }

    static Routine CallEach() {
        JsonRpcChain chain;
        for (const char* method : {"tokenURI", "ownerOf", "items", "getAddressAssociations"}) {
            // The method that begins with g takes an address, 0x and 40 digits; the others take
            // the number 1.
            std::string argument = method[0] == 'g' ? "0x" + std::string(40, '1') : "1";
            ContractCall call{.abi = std::string(ReadAsset("partner/nft_abi.json")),
                              .method = method,
                              .arguments = "[\"" + argument + "\"]"};
            co_await chain.Call(call);
        }
    }

    CheckedWorld world;
    // Shared with the services, so Feed can change the body that the next requests receive.
    std::shared_ptr<CannedHttp> http = std::make_shared<CannedHttp>();
    Ref<Component> caller = Object::Create("caller")->Add<Component>();
};

class MetadataTarget : public FuzzTarget {
    Inputs Seeds() override {
        return {
            R"({"name": "a", "description": "b", "image": "https://c", "attributes": [{"trait_type": "d", "value": 1}]})"};
    }

    // Nothing is caught here, so bad metadata has to be refused without an exception.
    void Feed(const std::string& bytes) override { ParseNftMetadata(bytes); }

    World world;
};

}  // namespace

// Holds makers instead of targets, because some constructors build a world or provide services.
// Only the chosen one is run.
const std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>>& FuzzTargets() {
    static const std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>> kTargets = {
        {"save", std::make_unique<SaveTarget>},
        {"gamedata", std::make_unique<GameDataTarget>},
        {"tutorial", std::make_unique<TutorialTarget>},
        {"configuration", std::make_unique<ConfigurationTarget>},
        {"thrift", std::make_unique<ThriftTarget>},
        {"wallet", std::make_unique<WalletTarget>},
        {"wallet_message", std::make_unique<WalletMessageTarget>},
        {"chain", std::make_unique<ChainTarget>},
        {"metadata", std::make_unique<MetadataTarget>},
    };
    return kTargets;
}

}  // namespace vestiq
