/*
 * Drives a frame from input to drawing and carries components through their life. Wake creates and
 * enables them, RunStarts gives them their first-frame hook, RunUpdates calls the repeated ones,
 * and FreeDoomed ends them. Work that hooks cause is put in lists such as `starting`, `newcomers`
 * and `doomedObjects`, which are emptied at fixed points of the frame.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace vestiq {
namespace {

World* current = nullptr;

int OrderOf(const Ref<Component>& component) { return component->Order(); }

void SortByOrder(std::vector<Ref<Component>>& components) {
    // Nulls must go before the sort, since OrderOf dereferences each entry. Components of equal
    // order keep their sequence.
    std::erase(components, nullptr);
    std::ranges::stable_sort(components, {}, OrderOf);
}

void CollectComponents(const Object& object, std::vector<Ref<Component>>& found) {
    for (const auto& component : object.Components()) found.emplace_back(component.get());
    for (const auto& child : object.Children()) CollectComponents(*child, found);
}

}  // namespace

World& GetWorld() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

World::World() { current = this; }

World::~World() {
    // OnDestroy hooks may create new roots, so this repeats until none is left.
    while (!roots.empty()) {
        for (const auto& root : std::vector(roots)) root->Destroy();
        FreeDoomed();
    }
    // Emptied while `current` is still set, so that whatever this destroys can still call
    // GetWorld().
    scheduler = {};
    current = nullptr;
}

void World::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    RunStage(Stage::Begin);
    RunStage(Stage::Input);
    RunStage(Stage::Pointer);
    RunUpdates(updating, &Component::OnUpdate, &Component::wantsUpdate);
    scheduler.ResumeDue();
    RunStage(Stage::Motion);
    // This pass also runs waiting starts and admits newcomers, so a component that joined during
    // the updates can get OnLateUpdate before its first OnUpdate.
    RunUpdates(lateUpdating, &Component::OnLateUpdate, &Component::wantsLateUpdate);
    RunStage(Stage::Cameras);
    RunStage(Stage::Layout);
    RunStage(Stage::Draw);
    scheduler.ResumeEndOfFrame();
    FreeDoomed();
}

void World::GoToBackground() {
    if (!std::exchange(inBackground, true)) Tell(&Component::OnBackground);
}

void World::ReturnToForeground() {
    if (std::exchange(inBackground, false)) Tell(&Component::OnForeground);
}

void World::Quit() {
    GoToBackground();
    Tell(&Component::OnQuit);
}

void World::BuildWhole(const std::function<void()>& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // Without this, a failed build would leave Wake holding components back for good.
        --buildDepth;
        throw;
    }
    // Only the outermost build wakes anything. The depth must reach 0 first, or Wake would put the
    // list straight back.
    if (--buildDepth == 0) Wake(std::exchange(heldBack, {}));
}

void World::ClearScene() {
    // Goes through a copy, because hooks that Destroy sets off may add or remove roots.
    for (const auto& root : std::vector(roots)) {
        if (!root->kept) root->Destroy();
    }
    FreeDoomed();
}

// All are created before any is enabled, so that OnEnable can count on its neighbours.
void World::Wake(Components components) {
    if (buildDepth > 0) {
        heldBack.insert(heldBack.end(), components.begin(), components.end());
        return;
    }
    SortByOrder(components);
    for (const auto& component : components) component->Create();
    for (const auto& component : components) component->SyncRunning();
}

void World::RunStage(Stage stage) {
    try {
        On(stage).Raise();
    } catch (const std::exception& failure) {
        // A failure costs this stage alone, and the rest of the frame still runs.
        Log::Error("a listener failed: {}", failure.what());
    }
}

void World::AdmitNewcomers() {
    if (newcomers.empty()) return;
    SortByOrder(newcomers);
    for (Components* list : {&updating, &lateUpdating}) {
        std::erase(*list, nullptr);
        auto firstNew = list->insert(list->end(), newcomers.begin(), newcomers.end());
        // Both parts are sorted by now: orders 0 0 5 and newcomers 0 3 become 0 0 0 3 5, with the
        // older 0s in front.
        std::ranges::inplace_merge(*list, firstNew, {}, OrderOf);
    }
    newcomers.clear();
}

void World::RunStarts() {
    // An OnStart may bring in further components, which are started in another round before any
    // update runs.
    while (!starting.empty()) {
        Components batch = std::exchange(starting, {});
        SortByOrder(batch);
        for (const auto& component : batch) {
            if (component->running && !std::exchange(component->started, true)) component->Call(&Component::OnStart);
        }
    }
}

void World::RunUpdates(Components& list, void (Component::*hook)(), bool Component::* wanted) {
    RunStarts();
    AdmitNewcomers();
    for (const auto& component : list) {
        // Checked at each call, because an earlier hook in this pass may have switched the
        // component off.
        if (component && component->running && component->started) component->Call(hook);
    }
    // Newcomers enter both update lists, and those that do not want this hook drop out here. The
    // flag is read after the calls, so a change made during the hook counts.
    std::erase_if(list, [wanted](const auto& component) { return !component || !((*component).*wanted); });
}

void World::Tell(void (Component::*hook)()) {
    Components all;
    for (const auto& root : roots) CollectComponents(*root, all);
    SortByOrder(all);
    for (const auto& component : all) {
        // Tests the object's state and not `running`, so a component that is not running is told
        // too.
        if (component->created && !component->destroyed && component->object->activeInScene) component->Call(hook);
    }
}

// Every OnDestroy runs while all the doomed still exist, and may doom more.
void World::FreeDoomed() {
    scheduler.Sweep();
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        auto trees = std::exchange(doomedObjects, {});
        Components components = std::exchange(doomedComponents, {});
        for (const auto& tree : trees) {
            // Null when an earlier round already freed the object along with a tree above it.
            if (tree) CollectComponents(*tree, components);
        }
        for (const auto& component : components) {
            // A component doomed both by itself and with its tree is listed twice. Clearing
            // `created` gives it one OnDestroy, and one that was never created gets none.
            if (component && std::exchange(component->created, false)) component->Call(&Component::OnDestroy);
        }
        scheduler.Sweep();
        for (const auto& tree : trees) Free(tree);
        for (const auto& component : components) {
            if (!component) continue;
            std::erase_if(component->object->components,
                          [doomed = component.Pointer()](const auto& owned) { return owned.get() == doomed; });
        }
    }
}

// The world's map owns every object separately, so erasing a parent would not free its children.
// They go first, from the back, which leaves no siblings to renumber.
void World::Free(Ref<Object> object) {
    if (!object) return;
    while (!object->children.empty()) Free(object->children.back());
    object->Unlink();
    objects.erase(object.Pointer());
}

}  // namespace vestiq
