#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace vestiq {

class GameEventListener;

// A signal that the simulation raises and scenes answer with effects. Copies are the same signal.
class GameEvent {
public:
    void Raise() const;
    void RegisterListener(Ref<GameEventListener> listener) { listeners->push_back(listener); }
    void UnregisterListener(Ref<GameEventListener> listener);

private:
    using Listeners = std::vector<Ref<GameEventListener>>;
    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
};

// Runs its responses whenever its event is raised while it is enabled.
class GameEventListener : public Component {
public:
    GameEvent gameEvent;
    std::vector<std::function<void()>> response;

    void OnEventRaised() const;

private:
    void OnEnable() override { gameEvent.RegisterListener(this); }
    void OnDisable() override { gameEvent.UnregisterListener(this); }
};

}  // namespace vestiq
