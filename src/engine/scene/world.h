#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/object.h"

namespace vestiq {

// One run of the game: every object, every Shared value, and the frame that moves them. There is one at a time.
class World {
    SharedState sharedState;  // First, so that it goes last.

public:
    // Where the engine's own systems join a frame.
    enum class Stage {
        Begin,    // A scene that was asked for arrives.
        Input,    // Touches are read.
        Pointer,  // Presses reach the interface and the colliders. Then come first-frame hooks, updates and routines.
        Motion,   // Agents walk and particles fly. Then come late updates.
        Cameras,
        Layout,
        Draw,  // Then come end-of-frame routines and destruction.
        Count
    };

    World();
    ~World();

    void Step(float realSeconds);
    Event<>& On(Stage stage) { return stages[static_cast<int>(stage)]; }

    // Both do nothing when the game is there already.
    void GoToBackground();
    void ReturnToForeground();
    bool IsInBackground() const { return inBackground; }
    // Goes to the background first, as a phone would.
    void Quit();

    const std::vector<Ref<Object>>& Roots() const { return roots; }

    // Holds back the creation of the components that `build` adds until it has returned.
    void BuildWhole(const std::function<void()>& build);
    // Destroys and frees every tree that is not kept across loads. Only between the hooks of a frame.
    void ClearScene();

private:
    friend class Component;
    friend class Object;
    using Components = std::vector<Ref<Component>>;

    void Wake(Components components);
    void RunStage(Stage stage);
    void AdmitNewcomers();
    void RunStarts();
    void RunUpdates(Components& list, void (Component::*hook)(), bool Component::* wanted);
    void Tell(void (Component::*hook)());
    void FreeDoomed();
    void Free(Ref<Object> object);

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    std::vector<Ref<Object>> roots;
    Scheduler scheduler;
    Event<> stages[static_cast<int>(Stage::Count)];

    Components heldBack, newcomers, starting, updating, lateUpdating, doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
    int buildDepth = 0;
    bool inBackground = false;
};

World& GetWorld();

// The first T in any tree.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    for (const auto& root : GetWorld().Roots()) {
        if (!root->IsSearched(inactive)) continue;
        if (Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const auto& root : GetWorld().Roots()) {
        if (root->IsSearched(inactive)) root->Collect(found, inactive);
    }
    return found;
}

}  // namespace vestiq
