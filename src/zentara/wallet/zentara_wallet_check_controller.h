#pragma once

#include "zentara/controller.h"

namespace vestiq {

// Finds out, at the start and at each return, whether a supported wallet application is installed.
class ZentaraWalletCheckController : public IController, public ILifecycle {
public:
    void Init() override { HandleWalletChecks(); }
    void OnPause(bool paused) override;

private:
    void HandleWalletChecks();
};

}  // namespace vestiq
