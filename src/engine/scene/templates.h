#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace vestiq {

// Builds an object, with all that is under it, as a child of `parent`, which may be null.
using Template = std::function<Ref<Object>(Ref<Object> parent)>;

// Runs a template. Its components are created once it is whole: before this returns, or, inside another builder,
// when the outermost one has finished.
Ref<Object> Instantiate(const Template& builder, Ref<Object> parent = nullptr);

// Runs again the template that `original` was instantiated from. The copy is active only if the original is.
Ref<Object> Clone(Ref<Object> original, Ref<Object> parent);

// Templates by resource name.
class Resources {
public:
    static void Register(std::string name, Template builder);
    static bool Has(const std::string& name);
    // Throws when no template has the name.
    static Ref<Object> Instantiate(const std::string& name, Ref<Object> parent = nullptr);
};

}  // namespace vestiq
