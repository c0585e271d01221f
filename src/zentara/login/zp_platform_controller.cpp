/*
 * Runs the login cycle of the partner platform. Opening the transport leads to a scheduled login,
 * which loads the stored tokens and sends a request. A success stores what came back and raises
 * tolvarPlatformLoggedIn, and a failure schedules another try. An expired session goes back to
 * opening the transport. LayerState().loggedIn follows the cycle: it turns true on a success and
 * false on a failure or a reopening.
 */
#include "zentara/login/zp_platform_controller.h"

#include "engine/core/application.h"
#include "platform_client/tolvar_platform_client.h"
#include "platform_client/tolvar_platform_utils.h"
#include "services/device/device.h"
#include "zentara/login/user_login_data.h"
#include "zentara/support/extentions.h"
#include "zentara/support/main_thread_dispatcher.h"
#include "zentara/support/zentara_configs.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_state.h"

namespace vestiq {
namespace {

// The delay is 1 << loginAttempts with attempts from 0 to 6, so a cycle runs 1, 2, 4, 8, 16, 32,
// 64 and then begins at 1 again.
constexpr int kAttemptsPerCycle = 7;

// Thrift writes an optional field only if it is marked as set, which the __set_ methods do and a
// plain assignment does not.
wire::SessionProperties DescribeSession(const std::string& idfa) {
    wire::SessionProperties properties;
    properties.__set_sdkVersion(kZentaraVersion);
    properties.__set_build(GetZentaraConfigs().GetBuildVersionCode());
    properties.__set_installTime(ZentaraConfigs::GetInstallationTime());
    properties.__set_idfa(idfa);
    properties.__set_deviceModel(Device().Model());
    properties.__set_osVersion(Device().OperatingSystem());
    properties.__set_bundleID(GetApplication().identifier);
    properties.__set_appVersion(GetApplication().version);
    properties.__set_os(wire::OS::Android);
    return properties;
}

}  // namespace

// The handlers are in place before Initialize and OpenTransport, so that no result can arrive
// unheard. They rely on dispatcher and loginData, which is why those come first.
void ZPPlatformController::Init() {
    kLayerLog.Log("Initializing Tolvar Platform");
    dispatcher = Get<MainThreadDispatcher>();
    loginData = GetObject()->Add<UserLoginData>();
    idfa = Device().AdvertisingId();
    kLayerLog.Log("IDFA:{}", idfa);

    TolvarPlatformClient& client = GetPlatformClient();
    dispatcher->Relay(client.openTransportCompletedEvent, this,
                      [this](bool success) { OnOpenTransportCompleted(success); });
    dispatcher->Relay(client.loginSuccessfulEvent, this, [this] { OnLoginSuccessful(); });
    // The status is ignored: whatever the reason, a failed login is tried again.
    dispatcher->Relay(client.loginFailedEvent, this, [this](RequestStatus) { OnLoginFailed(); });
    dispatcher->Relay(client.requestFailedEvent, this, OnRequestFailed);
    client.Initialize(EnvironmentMode::Live, false);
    OpenTransport();
}

// The session's last event is still in the client's queue.
void ZPPlatformController::Dispose() { GetPlatformClient().CloseOnceSent(); }

// Clears the flag first, because a newly opened transport has no login yet.
void ZPPlatformController::OpenTransport() {
    LayerState().loggedIn = false;
    GetPlatformClient().OpenTransport();
}

// The transport fails to open only once the client is closed, and then there is nothing left to try.
void ZPPlatformController::OnOpenTransportCompleted(bool success) {
    kLayerLog.Log("Transport status:{}", TolvarPlatformUtils::ToText(success));
    if (success) ScheduleLogin();
}

// The first login waits too, with a delay of 1. As the count survives a success, a login that
// worked after three failures makes the next one, after an expired session, wait 8.
void ZPPlatformController::ScheduleLogin() {
    dispatcher->AddMainThreadCallback([this] { StartRoutine(Login()); }, static_cast<float>(1 << loginAttempts));
}

Routine ZPPlatformController::Login() {
    kLayerLog.Log("User Id:{}", UserLoginData::ZpUserId().value_or(""));
    // BuildRequest reads the tokens, so they must be loaded by now. The first load may wait for
    // the player to unlock the keyring; once it has finished, later ones return at once.
    co_await loginData->Load();
    kLayerLog.Log("Trying To Login");
    GetPlatformClient().Login(BuildRequest());
}

// Built anew for each try, so it carries the tokens of the latest login. A value that is not known
// is left unset and not sent as empty text.
wire::LoginRequest ZPPlatformController::BuildRequest() const {
    wire::LoginRequest request;
    request.__set_apiKey(GetZentaraConfigs().GetCurrentConfig().zpApiKey);
    if (const auto& token = loginData->AuthToken()) request.__set_authToken(*token);
    if (const auto& token = loginData->DeviceToken()) request.__set_deviceToken(*token);
    if (auto id = UserLoginData::ZpUserId()) request.__set_zpUserID(*id);
    request.__set_properties(DescribeSession(idfa));
    return request;
}

void ZPPlatformController::OnLoginSuccessful() {
    wire::LoginResponse response = GetPlatformClient().LoginResponse();
    // An empty field keeps the stored value, so a response without a token does not wipe the one
    // at hand.
    if (!response.authToken.empty()) loginData->SetAuthToken(response.authToken);
    if (!response.zpUserID.empty()) UserLoginData::SetZpUserId(response.zpUserID);
    if (!response.deviceToken.empty()) loginData->SetDeviceToken(response.deviceToken);
    kLayerLog.Log("Login Successful. User Id:{}, Server Time:{}", UserLoginData::ZpUserId().value_or(""),
                  Extentions::ToDateText(response.serverTime));
    // Set before the event is raised, so that its handlers already see the layer as logged in.
    LayerState().loggedIn = true;
    LayerEvents().tolvarPlatformLoggedIn.Raise();
}

void ZPPlatformController::OnLoginFailed() {
    // The remainder also bounds the shift in ScheduleLogin: after 6 comes 0, never 7.
    loginAttempts = (loginAttempts + 1) % kAttemptsPerCycle;
    kLayerLog.Log("Login Failed");
    LayerState().loggedIn = false;
    ScheduleLogin();
}

void ZPPlatformController::OnRequestFailed(const RequestReport& request) {
    // Other failures need no new login. Analytics batches among them are dealt with by
    // TolvarAnalytic.
    if (request.status != RequestStatus::FailedSessionExpired) return;
    kLayerLog.LogError("Request:{}:status:{}\nTrying To Re-Login", request.name, NameOf(request.status));
    LayerEvents().tolvarResetting.Raise();
    OpenTransport();
}

}  // namespace vestiq
