#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/event.h"
#include "services/wallet/wallet_cipher.h"

namespace vestiq {

class BridgeLine;

// What a wallet application shows about the one that asks to connect.
struct ClientDescription {
    std::string name;
    std::string description;
    std::string url;
    std::vector<std::string> icons;
};

struct WalletApproval {
    // Never empty.
    std::vector<std::string> accounts;
    int chainId = 0;
    int networkId = 0;
    std::string walletUrl;
};

// One WalletConnect version 1 session, from the request to its end. Its events are raised inside Poll only.
class WalletSession {
public:
    struct Options {
        ClientDescription client;
        // An https or wss URL.
        std::string bridgeUrl;
        std::string caFile;
        int chainId = 0;
    };

    explicit WalletSession(Options options);
    ~WalletSession();

    // The link for the wallet to open. It carries the session's key: never log it.
    std::string Uri() const;
    bool IsConnected() const { return state == State::Connected; }

    // Leaves the request at the bridge, where the wallet finds it. Throws when the bridge's URL will not do.
    void Connect();
    void Disconnect();
    void Poll();

    Event<const WalletApproval&> connected;
    // The wallet refused, or either side ended the session.
    Event<> disconnected;

private:
    enum class State { New, Requested, Connected, Ending, Ended };

    int64_t Publish(const std::string& topic, const char* method, const nlohmann::json& parameter);
    void Receive(const std::string& frame);
    void Handle(const nlohmann::json& message);
    void HandleAnswer(const nlohmann::json& answer);

    Options options;
    WalletCipher cipher;
    std::string handshakeTopic;
    std::string ownId;
    std::string walletId;
    int64_t requestId = 0;
    State state = State::New;
    std::unique_ptr<BridgeLine> socket;
};

}  // namespace vestiq
