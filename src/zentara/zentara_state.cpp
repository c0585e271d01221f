/*
 * Decides whether the partner layer may run, and lets an action catch up with a start-up event
 * that has already happened.
 */
#include "zentara/zentara_state.h"

#include "services/configuration/configuration.h"

namespace vestiq {

bool IsLayerOn() { return !GetConfiguration().partnerHost.empty() && !LayerState().isDisposed; }

void Once(bool happened, Event<>& event, Ref<const Tracked> owner, const std::function<void()>& action) {
    if (happened)
        action();
    else
        event.Add(owner, action);
}

}  // namespace vestiq
