/*
 * Builds object trees from templates, and leaves an Origin component on each result so that Clone
 * can run the same template again.
 */
#include "engine/scene/templates.h"

#include <map>
#include <stdexcept>

#include "engine/scene/world.h"

namespace vestiq {
namespace {

// Remembers how its object was built.
struct Origin : Component {
    Template builder;
};

struct NamedTemplates {
    std::map<std::string, Template> byName;
};

}  // namespace

Ref<Object> Instantiate(const Template& builder, Ref<Object> parent) {
    Ref<Object> object;
    GetWorld().BuildWhole([&] {
        object = builder(parent);
        // An Origin is already there when the builder returned an object that it got from
        // Instantiate itself. The outer template then replaces the inner one, so Clone repeats the
        // whole build.
        auto origin = object->Get<Origin>();
        (origin ? origin : object->Add<Origin>())->builder = builder;
    });
    return object;
}

Ref<Object> Clone(Ref<Object> original, Ref<Object> parent) {
    auto origin = original->Get<Origin>();
    if (!origin) throw std::logic_error(original->Path() + " was not made by Instantiate");
    Ref<Object> copy;
    GetWorld().BuildWhole([&] {
        copy = Instantiate(origin->builder, parent);
        // Done inside BuildWhole, so the switch is set before the copy's components are woken.
        copy->SetActive(original->IsActive());
    });
    return copy;
}

void Resources::Register(std::string name, Template builder) {
    Shared<NamedTemplates>().byName[std::move(name)] = std::move(builder);
}

bool Resources::Has(const std::string& name) { return Shared<NamedTemplates>().byName.contains(name); }

Ref<Object> Resources::Instantiate(const std::string& name, Ref<Object> parent) {
    // Checked first because operator[] below would insert an empty template under an unknown name.
    if (!Has(name)) throw std::logic_error("there is no resource named " + name);
    return vestiq::Instantiate(Shared<NamedTemplates>().byName[name], parent);
}

}  // namespace vestiq
