#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/object.h"

namespace vestiq {

// Base of the components of which the game has one. Each is found by the class it really is, never by a base class.
class Singleton : public Component {
public:
    template <class T>
    static Ref<T> Get() {
        Ref<Singleton> found = Find(typeid(T));
        return static_cast<T*>(found.Pointer());
    }

    static std::vector<Ref<Singleton>> GetAll();

protected:
    // Runs at creation. An override calls this one first.
    virtual void Register();
    virtual void Unregister();

private:
    static Ref<Singleton> Find(const std::type_info& type);

    void OnCreate() final { Register(); }
    void OnDestroy() final { Unregister(); }
};

}  // namespace vestiq
