#pragma once

#include "zentara/controller.h"

namespace vestiq {

// Fetches, once a run, the flag by which the maker can switch the whole layer off.
class ZentaraRemoteController : public IController {
public:
    void Init() override;
    void Dispose() override;

    static void SubscribeToInit(Ref<const Tracked> owner, const std::function<void()>& action);
    // True until the remote side has said otherwise.
    static bool IsZentaraActive();

private:
    static Routine ActivateRemoteValues();
};

}  // namespace vestiq
