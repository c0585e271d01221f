#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/core/type_name.h"

namespace vestiq {

// Where a layer finds whatever implements one of its interfaces. Engine thread only: a worker is handed Share<I>().
class Services {
public:
    // Installs an implementation that lives as long as the world.
    template <class I>
    static void Provide(std::shared_ptr<I> service) {
        Shared<Entry<I>>().owned = std::move(service);
    }

    // Lets a component implement I for as long as it exists, in front of anything provided.
    template <class I>
    static void Bind(Ref<I> component) {
        Shared<Entry<I>>().bound = component;
    }

    template <class I>
    static I* Find() {
        auto& entry = Shared<Entry<I>>();
        return entry.bound ? entry.bound.Pointer() : entry.owned.get();
    }

    template <class I>
    static I& Get() {
        if (I* service = Find<I>()) return *service;
        throw std::logic_error("nothing provides " + TypeName(typeid(I)));
    }

    // The implementation of I or, when there is none, the world's one Fallback.
    template <class I, class Fallback = I>
    static I& GetOr() {
        I* service = Find<I>();
        return service ? *service : Shared<Fallback>();
    }

    template <class I>
    static std::shared_ptr<I> Share() {
        return Shared<Entry<I>>().owned;
    }

private:
    template <class I>
    struct Entry {
        std::shared_ptr<I> owned;
        Ref<I> bound;
    };
};

}  // namespace vestiq
