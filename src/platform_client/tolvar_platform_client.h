#pragma once

#include <thread>

#include "engine/core/clock.h"
#include "engine/core/shared.h"
#include "platform_client/concurrent_event.h"
#include "platform_client/request_queue.h"
#include "platform_client/sleeper.h"

namespace vestiq {

class IHttp;
class ServiceConnection;
class TrackAnalyticsEventsRequestHandler;

enum class EnvironmentMode { Sandbox, Live };

// The client of the partner back end. Callers queue requests and never wait: two threads send them, and raise the
// events. The main loop sends each request that makes a session once. The executor sends those that need a session,
// in order, each until it succeeds or is refused as invalid.
class TolvarPlatformClient {
public:
    using Batches = std::vector<std::shared_ptr<TrackAnalyticsEventsRequestHandler>>;

    // Takes its host from the configuration, and its HTTP, clock and sleeper from the services.
    TolvarPlatformClient();
    ~TolvarPlatformClient();

    // These three are for the engine thread; everything else is for any.
    void Initialize(EnvironmentMode environment, bool debugMode);
    // Cancels the calls in progress and ends both loops, without waiting. The queues keep their requests.
    void Close();
    // Closes once the session's requests have left, or after half a second. It does not wait either.
    void CloseOnceSent();

    // Each of these two does nothing while another of its kind is queued.
    void OpenTransport();
    void Login(const wire::LoginRequest& request);

    void GetTokenBalances(std::string walletAddress, std::string nftId);
    void GetRewardingWindow(std::string nftId);
    // Fills the waiting batches first. Returns the new ones.
    Batches TrackAnalyticsEvent(const std::vector<wire::AnalyticsEvent>& events);

    // The transport is open.
    bool Initialized() const { return initialized; }
    // The answer to the last successful login.
    wire::LoginResponse LoginResponse() const;
    DateTime ServerTime() const { return clock->UtcNow() - deltaTimeWithServer.load(); }
    int64_t ServerMilliseconds() const;

    // Raised on the client's threads, after every attempt: first the request's own event, then one of the last two.
    ConcurrentEvent<bool> openTransportCompletedEvent;
    ConcurrentEvent<> loginSuccessfulEvent;
    ConcurrentEvent<RequestStatus> loginFailedEvent;
    // An NFT's id, then its balance or the seconds left in its window.
    ConcurrentEvent<std::string, std::string, RequestStatus> tokenBalanceRequestResulted;
    ConcurrentEvent<std::string, int64_t, RequestStatus> rewardingWindowRequestResulted;
    ConcurrentEvent<RequestReport> requestSucceededEvent;
    ConcurrentEvent<RequestReport> requestFailedEvent;

    // For the requests. One that holds the connection keeps it alive through a Close.
    std::shared_ptr<ServiceConnection> ZPClient() const;
    Sleeper& GetSleeper() const { return *sleeper; }
    ClientLog GetLog() const { return log; }
    void SetLoginResponse(const wire::LoginResponse& response);
    void OnOpenTransportCompleted(bool success);
    void OnLoginRequestCompleted(RequestStatus status);

private:
    void SetZPClient(std::shared_ptr<ServiceConnection> connection);
    void JoinThreads();
    void MainLoop(const std::stop_token& stop);
    void QueueExecutor(const std::stop_token& stop);
    bool Settle(RequestHandler& request);
    std::chrono::seconds BackOff() const;
    void MeasureServerTime();

    const std::string endPoint;
    const ClientLog log;
    const std::shared_ptr<IHttp> http;
    const std::shared_ptr<IClock> clock;
    const std::shared_ptr<Sleeper> sleeper;

    RequestQueue mainRequestQueue;
    RequestQueue requestQueue;
    std::atomic<bool> initialized = false;
    std::atomic<bool> loggedIn = false;
    std::atomic<DateTicks> deltaTimeWithServer;
    int failedQueueExecutionAttempts = 0;

    mutable std::mutex mutex;
    std::shared_ptr<ServiceConnection> zpClient;
    wire::LoginResponse loginResponse;

    std::stop_source closing;
    std::jthread mainLoop, queueExecutor, closer;
};

// Engine thread only.
inline TolvarPlatformClient& GetPlatformClient() { return Shared<TolvarPlatformClient>(); }

}  // namespace vestiq
