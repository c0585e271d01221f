#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace vestiq {

class Object;

// A piece of behaviour on an Object. Include "engine/scene/object.h" to use one.
class Component : public Tracked {
public:
    Ref<Object> GetObject() const { return object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Created, enabled and on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    // Takes the component out of play at once and frees it at the end of the frame. The object stays.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    // Runs the first step at once; on an inactive object it runs nothing. Deactivating the object ends the routine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { routineOwner.reset(); }

    // The same as on the object.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParent() const;
    template <class T>
    Ref<T> GetInChildren() const;

    // Within each stage of a frame, lower orders go first; equal ones go in the order of their creation.
    virtual int Order() const { return 0; }

protected:
    // Once, when the object is first active and its template is whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // At the end of the frame of its destruction, if it was ever created.
    virtual void OnDestroy() {}

    // These three reach every created component on an active object.
    virtual void OnBackground() {}
    virtual void OnForeground() {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;

    // A component that does not override one of these is not asked again.
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    void Call(void (Component::*hook)());
    void Create();
    void SyncRunning();

    Ref<Object> object;
    std::unique_ptr<Tracked> routineOwner;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool destroyed = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

}  // namespace vestiq
