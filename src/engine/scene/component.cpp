/*
 * Moves a component through its life by setting flags and then letting SyncRunning compare them
 * with the running state. Hooks fire only on a change, and the world's lists take up what must
 * happen later.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vestiq {

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncRunning();
}

void Component::Destroy() {
    if (std::exchange(destroyed, true)) return;
    StopRoutines();
    // With destroyed already set, this calls OnDisable if the component was running.
    SyncRunning();
    GetWorld().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !object->IsActiveInScene()) return {};
    // Routines live as long as this owner; StopRoutines drops it, and the next start makes a new
    // one.
    if (!routineOwner) routineOwner = std::make_unique<Tracked>();
    return GetWorld().scheduler.Start(std::move(routine), routineOwner.get());
}

// A failing hook is logged and the frame goes on.
void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        Log::Error("{} on {} failed: {}", TypeName(typeid(*this)), object->Path(), failure.what());
    }
}

void Component::Create() {
    if (created || destroyed || !object->IsActiveInScene()) return;
    created = true;
    GetWorld().newcomers.emplace_back(this);
    Call(&Component::OnCreate);
}

void Component::SyncRunning() {
    bool shouldRun = created && enabled && !destroyed && object->IsActiveInScene();
    if (running == shouldRun) return;
    // Set before the hook, so that a hook which calls SetEnabled compares with the new state.
    running = shouldRun;
    object->NoteChange();
    if (running && !started) GetWorld().starting.emplace_back(this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace vestiq
