#pragma once

#include "zentara/controller.h"

namespace vestiq {

class IRemoteConfig;

// Checks that the cloud services can be used, and says so. When they cannot, the layer stays on for the whole run.
class ZentaraCloudController : public IController {
public:
    void Init() override;
    void Dispose() override;

    static void SubscribeToInit(Ref<const Tracked> owner, const std::function<void()>& action);
    static IRemoteConfig& RemoteConfig();
};

}  // namespace vestiq
