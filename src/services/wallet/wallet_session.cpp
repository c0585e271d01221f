/*
 * Runs the game's side of a WalletConnect session over a bridge that relays JSON frames by topic.
 * Connect subscribes to the session's own topic and publishes a sealed request on the handshake
 * topic, which the wallet learns from the link. From then on Poll drives everything: it opens the
 * received frames, moves the state forward and raises the events. The state goes from New through
 * Requested to Connected, or straight to Ending, and then to Ended.
 */
#include "services/wallet/wallet_session.h"

#include <chrono>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "services/wallet/bridge_url.h"
#include "services/wallet/web_socket.h"

namespace vestiq {
namespace {

using nlohmann::json;

std::string Frame(const std::string& topic, const char* type, const std::string& payload = "") {
    return json{{"topic", topic}, {"type", type}, {"payload", payload}, {"silent", true}}.dump();
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    // Read as unsigned, because isalnum is undefined for negative values. A ':' becomes "%3A".
    for (unsigned char letter : text) {
        bool plain = std::isalnum(letter) || letter == '-' || letter == '.' || letter == '_';
        encoded += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

WebSocket::Options AddressOf(const std::string& bridgeUrl) {
    auto url = BridgeUrl::Parse(bridgeUrl);
    if (!url) throw std::invalid_argument("the wallet bridge must be an https or wss URL");
    return {.host = url->host, .port = url->port, .target = url->target};
}

// Microseconds since 1970 stay under 2^53, as a wallet written in JavaScript needs.
int64_t NewMessageId() { return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1); }

// Whether a signed integer T can take the value. A number with a fraction or exponent that lies beyond it cannot, since
// converting it would be undefined.
template <class T>
bool Holds(const json& value) {
    if (!value.is_number_float()) return true;
    // Built from the minimum, a power of two that a double holds exactly; the maximum of int64_t
    // would be rounded up. For int the bound is 2147483648, so 3e9 is refused and 2147483647.0
    // passes.
    constexpr double kBound = -static_cast<double>(std::numeric_limits<T>::min());
    double number = value.get<double>();
    return number >= -kBound && number < kBound;
}

// A missing member, a value of the wrong type and a message that is no JSON at all end in the
// fallback alike, since the library throws for each of them.
template <class T>
T ValueOr(const json& message, const char* pointer, T fallback) {
    try {
        const json& value = message.at(json::json_pointer(pointer));
        // Leaves out bool, which is integral but not signed, as well as strings and lists.
        if constexpr (std::is_signed_v<T> && std::is_integral_v<T>) {
            if (!Holds<T>(value)) return fallback;
        }
        return value.get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

}  // namespace

WalletSession::WalletSession(Options options)
    : options(std::move(options)), handshakeTopic(NewGuid()), ownId(NewGuid()) {}

// Defined here because the header only declares BridgeLine, and deleting the socket needs the
// whole type.
WalletSession::~WalletSession() = default;

std::string WalletSession::Uri() const {
    // The bridge's URL is encoded so that its own '&', '=' or '?' cannot be taken for part of this
    // link.
    return fmt::format("wc:{}@1?bridge={}&key={}", handshakeTopic, PercentEncoded(options.bridgeUrl),
                       cipher.KeyDigits());
}

void WalletSession::Connect() {
    if (state != State::New) return;
    // Throws for an unsuitable URL before anything has changed, so the session stays New.
    WebSocket::Options line = AddressOf(options.bridgeUrl);
    line.caFile = options.caFile;
    // As the greeting, the subscription is repeated on every new line; without it a redialled line
    // would get no more messages for this session.
    line.greeting = Frame(ownId, "sub");
    auto* dialer = Services::Find<IBridgeDialer>();
    socket = dialer ? dialer->Dial(std::move(line)) : std::make_unique<WebSocket>(std::move(line));

    const auto& [name, description, url, icons] = options.client;
    json peerMeta = {{"name", name}, {"description", description}, {"url", url}, {"icons", icons}};
    // The id is kept to recognise the answer, which comes to the topic named in `peerId`.
    requestId = Publish(handshakeTopic, "wc_sessionRequest",
                        {{"peerId", ownId}, {"peerMeta", peerMeta}, {"chainId", options.chainId}});
    state = State::Requested;
}

void WalletSession::Disconnect() {
    if (!IsConnected()) return;
    Publish(walletId, "wc_sessionUpdate",
            {{"approved", false}, {"chainId", nullptr}, {"networkId", nullptr}, {"accounts", nullptr}});
    // The event waits for the next Poll, so it is not raised from inside this call.
    state = State::Ending;
}

void WalletSession::Poll() {
    if (!socket) return;
    // Frames come before the check for an ending, so a refusal, or a Disconnect called by a
    // `connected` handler, is reported in the same Poll.
    for (const std::string& frame : socket->TakeReceived()) Receive(frame);
    if (state != State::Ending) return;
    // Set before the event, so a handler that calls Poll again does not raise it twice.
    state = State::Ended;
    disconnected.Raise();
}

int64_t WalletSession::Publish(const std::string& topic, const char* method, const json& parameter) {
    int64_t id = NewMessageId();
    json message = {{"id", id}, {"jsonrpc", "2.0"}, {"method", method}, {"params", json::array({parameter})}};
    socket->Send(Frame(topic, "pub", cipher.Seal(message.dump())));
    return id;
}

// The bridge is not trusted: whatever was not sealed with the session's key is dropped.
void WalletSession::Receive(const std::string& frame) {
    // A frame that is no JSON or has no payload gives an empty text, which Open refuses.
    auto message = cipher.Open(ValueOr<std::string>(json::parse(frame, nullptr, false), "/payload", ""));
    if (!message) return;
    socket->Send(Frame(ownId, "ack"));
    Handle(json::parse(*message, nullptr, false));
}

void WalletSession::Handle(const json& message) {
    // Only the first real answer counts, as HandleAnswer leaves the Requested state. The fallback
    // 0 cannot match, since the request's id is the time in microseconds.
    if (state == State::Requested && ValueOr<int64_t>(message, "/id", 0) == requestId) HandleAnswer(message);
    bool isUpdate = ValueOr<std::string>(message, "/method", "") == "wc_sessionUpdate";
    // Only an explicit false ends the session; an update that leaves `approved` out, such as one
    // with new accounts, does not.
    if (IsConnected() && isUpdate && !ValueOr(message, "/params/0/approved", true)) state = State::Ending;
}

// The request itself, played back by the bridge, has the right id too, but it is no answer.
void WalletSession::HandleAnswer(const json& answer) {
    if (answer.contains("method")) return;
    WalletApproval approval = {.accounts = ValueOr<std::vector<std::string>>(answer, "/result/accounts", {}),
                               .chainId = ValueOr(answer, "/result/chainId", 0),
                               .networkId = ValueOr(answer, "/result/networkId", 0),
                               .walletUrl = ValueOr<std::string>(answer, "/result/peerMeta/url", "")};
    walletId = ValueOr<std::string>(answer, "/result/peerId", "");
    // An error answer has no result, so it counts as a refusal. So does an approval whose account
    // list is empty or holds anything but strings, which keeps the promise that WalletApproval has
    // an account.
    state = ValueOr(answer, "/result/approved", false) && !approval.accounts.empty() ? State::Connected : State::Ending;
    if (IsConnected()) connected.Raise(approval);
}

}  // namespace vestiq
