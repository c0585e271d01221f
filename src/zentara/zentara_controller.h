#pragma once

#include "engine/scene/templates.h"
#include "zentara/controller.h"

namespace vestiq {

class WalletConnection;

// The root of the partner layer. It waits for the first login, then starts the controllers in order, tells them of
// the application's pauses and its end, and removes the whole layer when the remote switch is off.
// Its object also carries a MainThreadDispatcher.
class ZentaraController : public Component {
public:
    static constexpr char kResource[] = "Zentara/ZentaraController";

    // The two start-up hooks: before the first scene, and after it. Without a partner host both do nothing.
    static void Initialize();
    static void StartLogin();

    static void SubscribeToInit(Ref<const Tracked> owner, const std::function<void()>& action);

    int Order() const override { return -1; }

    // Builds an object with a WalletConnect.
    Template walletConnect;
    Ref<IController> viewController;
    // The wallet that the C key pretends to connect in a debug build.
    std::string testWalletAddress;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnBackground() override { ForwardPause(true); }
    void OnForeground() override { ForwardPause(false); }
    void OnQuit() override;
    void OnDestroy() override;

    void Init();
    void SubscribeToEvents();
    void CreateDependencies();
    void OnRemoteValuesActivated();
    void ForwardPause(bool paused);
    void ForwardQuit();
    void FakeConnection();

    Ref<WalletConnection> wallet;
    std::vector<Ref<IController>> controllers;
};

}  // namespace vestiq
