#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace vestiq {

// Objects and components of the loaded scene by name, for those who live outside it.
class SceneLink {
public:
    void Link(const std::string& name, Ref<Tracked> object) { objects[name] = object; }
    void Unlink(const std::string& name) { objects.erase(name); }
    bool IsLinked(const std::string& name) const { return objects.contains(name); }

    // Null when nothing has the name, or when that is not a T.
    template <class T>
    Ref<T> Get(const std::string& name) const {
        return IsLinked(name) ? objects.at(name).As<T>() : nullptr;
    }

private:
    std::map<std::string, Ref<Tracked>> objects;
};

// Keeps its entries in a SceneLink while it is enabled.
class SceneLinker : public Component {
public:
    struct NamedObject {
        std::string name;
        Ref<Tracked> value;
    };

    explicit SceneLinker(SceneLink& link = Shared<SceneLink>()) : link(link) {}

    std::vector<NamedObject> objects;

private:
    void OnEnable() override {
        for (const auto& [name, value] : objects) link.Link(name, value);
    }

    void OnDisable() override {
        for (const auto& entry : objects) link.Unlink(entry.name);
    }

    SceneLink& link;
};

}  // namespace vestiq
