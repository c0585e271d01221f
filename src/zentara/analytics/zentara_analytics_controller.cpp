/*
 * Turns session changes, level results and wallet events into PlayEvents and passes each to the
 * cloud and Tolvar sinks. The static methods work on one shared Reporting, so the game can call
 * them before a controller exists. Session events take their wallet and play time fields from
 * BuildContext, while level events carry just what the caller gives. Init creates the session,
 * starts the sinks and subscribes to logins, wallet changes and the client's request reports.
 */
#include "zentara/analytics/zentara_analytics_controller.h"

#include <array>

#include "platform_client/tolvar_platform_client.h"
#include "platform_client/tolvar_platform_utils.h"
#include "services/configuration/configuration.h"
#include "zentara/analytics/cloud_analytic.h"
#include "zentara/analytics/play_data.h"
#include "zentara/analytics/tolvar_analytic.h"
#include "zentara/remote/zentara_remote_controller.h"
#include "zentara/support/main_thread_dispatcher.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

using TolvarPlatformUtils::ToText;

// The game reports levels from its first frame on, long before there is a controller.
struct Reporting {
    // Sending, Init and Dispose all go through this list, so a sink added here takes part in all
    // three. The pointers lead into this Reporting and are good only as long as it lives.
    std::array<IAnalytic*, 2> Sinks() { return {&cloud, &tolvar}; }

    PlayData playData;
    // Empty until Init, which is how the pause, continue and end methods know that no login has
    // happened.
    std::optional<SessionData> session;
    CloudAnalytic cloud;
    TolvarAnalytic tolvar;
};

Reporting& State() { return Shared<Reporting>(); }

void Send(const PlayEvent& event) {
    if (!IsLayerOn()) return;
    for (IAnalytic* sink : State().Sinks()) sink->SendEvent(event);
}

OrderedMap BuildContext(bool withSwitch) {
    const NftData& nft = *GetWalletData().SelectedNftData();
    OrderedMap context = {{"owner_address", nft.ownerAddress},
                          {"scholar_address", GetWalletData().walletAddress},
                          {"selected_nft_id", nft.nftId},
                          {"nft_rewardable", ToText(nft.rewardable)}};
    // Only the session's end event asks for this entry.
    if (withSwitch) context["sdk_active"] = ToText(ZentaraRemoteController::IsZentaraActive());
    context["nft_token_address"] = GetConfiguration().nftContract;
    // Read at the moment of the call, so whoever stops or resumes the play time must do it before
    // building the context.
    context["play_time"] = std::to_string(State().playData.CurrentPlaytime());
    return context;
}

void SendSessionStarted(const SessionData& session) {
    Send(
        {EventKeys::kSessionStarted,
         {{"session_id", std::to_string(session.id)}, {"session_start_time", std::to_string(session.sessionStartTime)}},
         BuildContext(false)});
}

// One clock reading gives both the event's time and the length, so the two agree. The length is in
// milliseconds and includes pauses: a start at 1,000,000 and a change at 1,090,000 give 90,000.
void SendSessionChange(const SessionData& session, const char* name, const char* timeName, bool withSwitch = false) {
    int64_t now = GetPlatformClient().ServerMilliseconds();
    Send({name,
          {{"session_id", std::to_string(session.id)},
           {timeName, std::to_string(now)},
           {"session_length", now - session.sessionStartTime}},
          BuildContext(withSwitch)});
}

// Leaves out the wallet and NFT fields of BuildContext: the refresh that finds a wallet's NFTs is
// itself started by the connection event.
void SendWalletEvent(const char* name, const std::string& address) {
    Send({name, {{"wallet_address", address}}, {{"nft_token_address", GetConfiguration().nftContract}}});
}

}  // namespace

// The session comes first, because TolvarAnalytic::Init sends its stored events at once and reads
// the session's id for them. The start event goes last and so follows those stored events.
void ZentaraAnalyticsController::Init() {
    const SessionData& session = State().session.emplace();
    for (IAnalytic* sink : State().Sinks()) sink->Init();
    Subscribe();
    SendSessionStarted(session);
}

void ZentaraAnalyticsController::Subscribe() {
    ZentaraEvents& events = LayerEvents();
    events.walletConnectedToPolygon.Add(this, std::bind_front(SendWalletEvent, EventKeys::kWalletConnected));
    events.walletDisconnected.Add(this, std::bind_front(SendWalletEvent, EventKeys::kWalletDisconnected));
    // emplace destroys the old record and builds a new one, so nothing of the previous session,
    // its pause flag included, carries over.
    events.tolvarPlatformLoggedIn.Add(this, [] { State().session.emplace(); });

    auto dispatcher = Get<MainThreadDispatcher>();
    // OnRequestFailed adds to the list that SendEvent fills, and no lock guards it. Both must
    // therefore run on one thread, which is why the reports go through the dispatcher.
    dispatcher->Relay(GetPlatformClient().requestSucceededEvent, this, TolvarAnalytic::OnRequestSucceeded);
    dispatcher->Relay(GetPlatformClient().requestFailedEvent, this,
                      [](const RequestReport& request) { State().tolvar.OnRequestFailed(request); });
}

void ZentaraAnalyticsController::Dispose() {
    for (IAnalytic* sink : State().Sinks()) sink->Dispose();
}

// The play time is ended before the event is built, since the context reads it. exchange sets the
// flag and returns its old value, so two pauses in a row send one event.
void ZentaraAnalyticsController::SendSessionPausedEvent() {
    auto& session = State().session;
    if (!session) return;
    State().playData.EndPlaying();
    if (std::exchange(session->isPaused, true)) {
        kLayerLog.Log("[AnalyticsController] Current Session Is Already Paused, Cannot Send Pause Event");
        return;
    }
    SendSessionChange(*session, EventKeys::kSessionPaused, "session_pause_time");
}

// Mirrors the pause. A return to the foreground with no pause before it, such as one at startup,
// finds the flag false and sends nothing.
void ZentaraAnalyticsController::SendSessionContinuedEvent() {
    auto& session = State().session;
    if (!session) return;
    State().playData.ContinuePlaying();
    if (!std::exchange(session->isPaused, false)) {
        kLayerLog.Log("[AnalyticsController] Current Session Is NOT Paused, Cannot Send Continue Event");
        return;
    }
    SendSessionChange(*session, EventKeys::kSessionContinued, "session_continue_time");
}

// The session stays in place afterwards, so an event sent later still finds an id.
void ZentaraAnalyticsController::SendSessionEndedEvent() {
    if (const auto& session = State().session)
        SendSessionChange(*session, EventKeys::kSessionEnded, "session_end_time", true);
}

// Needs no session: a level may start before the first login, and the Tolvar sink keeps its event
// until Init.
void ZentaraAnalyticsController::SendLevelStartedEvent(const OrderedMap& data) {
    State().playData.StartPlaying();
    SendCustomEvent(EventKeys::kLevelStarted, data);
}

void ZentaraAnalyticsController::SendLevelFailedEvent(const OrderedMap& data) {
    State().playData.EndPlaying();
    SendCustomEvent(EventKeys::kLevelFailed, data);
}

void ZentaraAnalyticsController::SendLevelCompletedEvent(const OrderedMap& data) {
    State().playData.EndPlaying();
    SendCustomEvent(EventKeys::kLevelCompleted, data);
}

// The context stays empty here. A caller that wants the wallet and play time fields puts those of
// Context() into data.
void ZentaraAnalyticsController::SendCustomEvent(const std::string& eventName, const OrderedMap& data) {
    PlayEvent event = {eventName};
    for (const auto& [name, value] : data) event.parameters.push_back({name, value});
    Send(event);
}

// The reference leads to the shared session, which the next login replaces, so read it afresh
// instead of keeping it.
const std::optional<SessionData>& ZentaraAnalyticsController::CurrentSession() { return State().session; }

OrderedMap ZentaraAnalyticsController::Context() { return BuildContext(false); }

}  // namespace vestiq
