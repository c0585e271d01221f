#pragma once

#include "engine/scene/object.h"

namespace vestiq {

class MainThreadDispatcher;
class UserLoginData;
struct RequestReport;

namespace wire {
class LoginRequest;
}

// Logs in to the partner platform, tries again with a growing delay, and starts over when the session expires.
class ZPPlatformController : public Component {
public:
    // Once, after the first scene has loaded.
    void Init();
    static void Dispose();

private:
    static void OpenTransport();
    void OnOpenTransportCompleted(bool success);
    void ScheduleLogin();
    Routine Login();
    wire::LoginRequest BuildRequest() const;
    void OnLoginSuccessful();
    void OnLoginFailed();
    static void OnRequestFailed(const RequestReport& request);

    Ref<MainThreadDispatcher> dispatcher;
    Ref<UserLoginData> loginData;
    std::string idfa;
    // A success does not reset it.
    int loginAttempts = 0;
};

}  // namespace vestiq
