#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace vestiq {

// Whether a search looks inside inactive objects.
enum class Inactive { Skip, Include };

// A node of the scene tree: a name, a place in space, children and components.
class Object final : public Tracked {
public:
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

    // Takes the object and all under it out of play at once: they count as inactive, and their routines end. They stay
    // in the tree, and Refs to them stay good, until the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    // Destroys the children from the index `first` on, and takes them out of Children() at once.
    void DestroyChildren(int first = 0);
    // Keeps the whole tree that this object is in when another scene is loaded.
    void KeepAcrossLoads();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the root down, separated by "/".
    std::string Path() const;

    // The object's own switch. It is active in the scene when all above it are on too.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    Ref<Object> Parent() const { return parent; }
    // Makes it the last child, keeping its local position, rotation and scale.
    void SetParent(Ref<Object> value);
    const std::vector<Ref<Object>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Null when there is no such child.
    Ref<Object> Child(int index) const;
    Ref<Object> Find(std::string_view path) const;
    int SiblingIndex() const { return siblingIndex; }
    void SetSiblingIndex(int index);
    // True for the ancestor itself too.
    bool IsUnder(Ref<Object> ancestor) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever LocalToWorld does, for those who keep something worked out from it.
    uint32_t PlaceRevision() const;

    // Outside a template's builder, a component added to an active object is created inside this call.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> ref = component.get();
        Attach(std::move(component));
        return ref;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            auto* found = dynamic_cast<T*>(component.get());
            if (found && !component->IsDestroyed()) return {found, component->GetLife()};
        }
        return nullptr;
    }

    // The nearest T on this object or above it, active or not.
    template <class T>
    Ref<T> GetInParent() const {
        Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParent<T>();
    }

    // The first T on this object or under it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (Ref<T> found = Get<T>()) return found;
        for (const auto& child : children) {
            if (!child->IsSearched(inactive)) continue;
            if (Ref<T> found = child->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Collect(found, inactive);
        return found;
    }

    // Appends what GetAllInChildren would return.
    template <class T>
    void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
        if (Ref<T> own = Get<T>()) found.push_back(own);
        for (const auto& child : children) {
            if (child->IsSearched(inactive)) child->Collect(found, inactive);
        }
    }

    bool IsSearched(Inactive inactive) const { return !destroyed && (active || inactive == Inactive::Include); }

    // Changes whenever a child, or a component on the object or on a child, comes, goes, or is turned on or off.
    uint32_t Revision() const { return revision; }

private:
    friend class Component;
    friend class World;

    explicit Object(std::string name) : name(std::move(name)) {}

    void Attach(std::unique_ptr<Component> component);
    std::vector<Ref<Object>>& Siblings();
    void Link(Ref<Object> newParent, int index);
    void Unlink();
    void SyncActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void NoteChange();
    void Moved();

    std::string name;
    Ref<Object> parent;
    std::vector<Ref<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    int siblingIndex = 0;
    uint32_t revision = 0;
    bool active = true;
    bool activeInScene = false;
    bool destroyed = false;
    bool kept = false;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable uint32_t placeRevision = 0;
    mutable bool moved = true;
};

template <class T>
Ref<T> Component::Get() const {
    return object->Get<T>();
}

template <class T>
Ref<T> Component::GetInParent() const {
    return object->GetInParent<T>();
}

template <class T>
Ref<T> Component::GetInChildren() const {
    return object->GetInChildren<T>();
}

}  // namespace vestiq
