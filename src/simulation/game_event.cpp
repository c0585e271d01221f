#include "simulation/game_event.h"

#include <algorithm>

namespace vestiq {

// Over a copy, so that a listener that switches itself off does not cost the next one its turn.
void GameEvent::Raise() const {
    for (const auto& listener : Listeners(*listeners)) {
        if (listener && std::ranges::count(*listeners, listener) > 0) listener->OnEventRaised();
    }
}

void GameEvent::UnregisterListener(Ref<GameEventListener> listener) {
    if (auto found = std::ranges::find(*listeners, listener); found != listeners->end()) listeners->erase(found);
}

void GameEventListener::OnEventRaised() const {
    for (const auto& callback : response) callback();
}

}  // namespace vestiq
