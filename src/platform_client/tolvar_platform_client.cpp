#include "platform_client/tolvar_platform_client.h"

#include "engine/core/services.h"
#include "platform_client/requests/login_request_handler.h"
#include "platform_client/requests/open_transport_request_handler.h"
#include "platform_client/requests/rewarding_window_request_handler.h"
#include "platform_client/requests/token_balance_request_handler.h"
#include "platform_client/requests/track_analytics_events_request_handler.h"
#include "platform_client/tolvar_platform_utils.h"
#include "platform_client/transport/service_connection.h"
#include "services/configuration/configuration.h"
#include "services/http/curl_http.h"

namespace vestiq {
namespace {

using namespace std::chrono_literals;
using enum RequestStatus;

constexpr auto kRound = 100ms;
constexpr auto kLongestTimeToSend = 500ms;
constexpr int kMostBackOffDoublings = 4;

template <class I, class Fallback>
std::shared_ptr<I> ProvidedOr() {
    auto provided = Services::Share<I>();
    return provided ? provided : std::make_shared<Fallback>();
}

}  // namespace

TolvarPlatformClient::TolvarPlatformClient()
    : endPoint("https://" + GetConfiguration().partnerHost + "/rpc"),
      log{GetConfiguration().verbose},
      http(ProvidedOr<IHttp, CurlHttp>()),
      clock(ProvidedOr<IClock, SystemClock>()),
      sleeper(ProvidedOr<Sleeper, Sleeper>()) {}

TolvarPlatformClient::~TolvarPlatformClient() {
    if (!closer.joinable()) closing.request_stop();
    JoinThreads();
}

void TolvarPlatformClient::Initialize(EnvironmentMode /*environment*/, bool debugMode) {
    if (ZPClient() && !closer.joinable()) return;
    JoinThreads();
    closing = {};
    SetZPClient(
        std::make_shared<ServiceConnection>(std::make_shared<TolvarHttpTransport>(http, endPoint, log, debugMode)));
    mainLoop = std::jthread([this, stop = closing.get_token()] { MainLoop(stop); });
    queueExecutor = std::jthread([this, stop = closing.get_token()] { QueueExecutor(stop); });
}

void TolvarPlatformClient::Close() {
    closing.request_stop();
    SetZPClient(nullptr);
    log("Client is disconnected");
}

void TolvarPlatformClient::CloseOnceSent() {
    if (closer.joinable()) return;
    closer = std::jthread([this, deadline = std::chrono::steady_clock::now() + kLongestTimeToSend] {
        while (loggedIn && requestQueue.Peek() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        Close();
    });
}

void TolvarPlatformClient::OpenTransport() {
    mainRequestQueue.EnqueueOnly<OpenTransportRequestHandler>(*this);
    if (!ZPClient()) log("[MAIN LOOP] Main Loop is not processing. (Open Transport)\n Exception: ");
}

void TolvarPlatformClient::Login(const wire::LoginRequest& request) {
    mainRequestQueue.EnqueueOnly<LoginRequestHandler>(*this, request);
}

void TolvarPlatformClient::GetTokenBalances(std::string walletAddress, std::string nftId) {
    requestQueue.Enqueue(
        std::make_shared<TokenBalanceRequestHandler>(*this, std::move(walletAddress), std::move(nftId)));
}

void TolvarPlatformClient::GetRewardingWindow(std::string nftId) {
    requestQueue.Enqueue(std::make_shared<RewardingWindowRequestHandler>(*this, std::move(nftId)));
}

TolvarPlatformClient::Batches TolvarPlatformClient::TrackAnalyticsEvent(
    const std::vector<wire::AnalyticsEvent>& events) {
    return requestQueue.Locked([&](RequestQueue::Requests& requests) {
        std::span left(events);
        for (const auto& request : requests) {
            if (auto batch = std::dynamic_pointer_cast<TrackAnalyticsEventsRequestHandler>(request)) batch->TopUp(left);
        }
        Batches created;
        while (!left.empty()) {
            created.emplace_back(std::make_shared<TrackAnalyticsEventsRequestHandler>(*this))->TopUp(left);
            requests.push_back(created.back());
        }
        return created;
    });
}

wire::LoginResponse TolvarPlatformClient::LoginResponse() const {
    std::scoped_lock lock(mutex);
    return loginResponse;
}

void TolvarPlatformClient::SetLoginResponse(const wire::LoginResponse& response) {
    std::scoped_lock lock(mutex);
    loginResponse = response;
}

int64_t TolvarPlatformClient::ServerMilliseconds() const {
    return TolvarPlatformUtils::ToUnixTimeMilliseconds(ServerTime());
}

std::shared_ptr<ServiceConnection> TolvarPlatformClient::ZPClient() const {
    std::scoped_lock lock(mutex);
    return zpClient;
}

void TolvarPlatformClient::SetZPClient(std::shared_ptr<ServiceConnection> connection) {
    std::scoped_lock lock(mutex);
    zpClient = std::move(connection);
}

void TolvarPlatformClient::OnOpenTransportCompleted(bool success) {
    if (success) initialized = true;
    openTransportCompletedEvent.Raise(success);
}

// The clock is set first, so that whatever the login starts is stamped with the back end's time.
void TolvarPlatformClient::OnLoginRequestCompleted(RequestStatus status) {
    if (status != SuccessCompleted) {
        log("Logged In Failed");
        loginFailedEvent.Raise(status);
        return;
    }
    MeasureServerTime();
    loggedIn = true;
    log("Logged In Completed");
    loginSuccessfulEvent.Raise();
}

// An answer without the time leaves the clock as it was, rather than take it for the first moment of 1970.
void TolvarPlatformClient::MeasureServerTime() {
    wire::LoginResponse response = LoginResponse();
    if (!response.__isset.serverTime) {
        log("Server Time: not given");
        return;
    }
    DateTime serverTime = TolvarPlatformUtils::FromMilliseconds(response.serverTime);
    deltaTimeWithServer = clock->UtcNow() - serverTime;
    log("Server Time: {}", ToIsoText(serverTime));
    log("Delta Time: {:.3f} s", TimeSpan(deltaTimeWithServer.load()).count());
}

void TolvarPlatformClient::JoinThreads() {
    for (std::jthread* thread : {&closer, &mainLoop, &queueExecutor}) *thread = {};
}

void TolvarPlatformClient::MainLoop(const std::stop_token& stop) {
    for (; !stop.stop_requested(); sleeper->Sleep(kRound, stop)) {
        auto request = mainRequestQueue.Peek();
        if (!request) continue;
        request->SendRequest(stop);
        (request->Status() == SuccessCompleted ? requestSucceededEvent : requestFailedEvent).Raise(request->Report());
        mainRequestQueue.Dequeue();
    }
    log("Main Loop Canceled!");
    log("Main Loop Halted!");
    initialized = false;
    loggedIn = false;
}

void TolvarPlatformClient::QueueExecutor(const std::stop_token& stop) {
    log("Queue Execution Started.");
    for (bool applyTimeout = false; sleeper->Sleep(kRound, stop);) {
        auto request = requestQueue.Peek();
        if (!loggedIn || !request) continue;
        if (std::exchange(applyTimeout, false) && !sleeper->Sleep(BackOff(), stop)) return;
        if (request->Status() == ReadyToSend)
            request->SendRequest(stop);
        else
            applyTimeout = Settle(*request);
    }
}

// Acts on the outcome of the head's last attempt, and says whether the next must wait. A call that timed out has
// failed as unknown by now.
bool TolvarPlatformClient::Settle(RequestHandler& request) {
    RequestReport report = request.Report();
    if (report.status == SuccessCompleted) {
        failedQueueExecutionAttempts = 0;
        log("Request Completed Successfully");
        requestQueue.Dequeue();
        requestSucceededEvent.Raise(report);
        return false;
    }
    if (report.status == FailedInvalidData) {
        log("Request Failed Due To Invalid Data");
        requestQueue.Dequeue();
        requestFailedEvent.Raise(report);
        return false;
    }
    bool expired = report.status == FailedSessionExpired;
    log("Request Failed Due To {}", expired ? "Expired Session" : "Unknown Error");
    if (expired) loggedIn = false;
    ++failedQueueExecutionAttempts;
    requestFailedEvent.Raise(report);
    request.SetRequestStatus(ReadyToSend);
    return true;
}

std::chrono::seconds TolvarPlatformClient::BackOff() const {
    return std::chrono::seconds(1 << std::min(failedQueueExecutionAttempts - 1, kMostBackOffDoublings));
}

}  // namespace vestiq
