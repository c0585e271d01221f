/*
 * Maintains the scene tree and two values worked out from it: whether an object is active in the
 * scene, and its world matrix. Link and Unlink edit the child lists, with the world's roots
 * serving as the list for objects without a parent. Changes to the switch, the parent or the
 * destroyed flag end in SyncActive, which updates the subtree first and its components afterwards.
 * Changes of place merely mark the subtree as moved, and the matrix is worked out when it is next
 * read.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace vestiq {
namespace {

void Renumber(std::vector<Ref<Object>>& siblings, int first, int Object::* index) {
    for (int i = first; i < std::ssize(siblings); ++i) (*siblings[i]).*index = i;
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Ref<Object> object = owned.get();
    GetWorld().objects.emplace(owned.get(), std::move(owned));
    object->Link(parent, INT32_MAX);
    object->SyncActive();
    return object;
}

void Object::Destroy() {
    // The exchange lets a second call do nothing, so an object is queued for freeing once.
    if (std::exchange(destroyed, true)) return;
    GetWorld().doomedObjects.emplace_back(this);
    SyncActive();
}

void Object::DestroyChildren(int first) {
    while (Ref<Object> child = Child(first)) {
        child->Destroy();
        // The child becomes a root, the next one slides into `first`, and the loop ends when that
        // index is empty. Being destroyed already, the child does not become active as a root.
        child->SetParent(nullptr);
    }
}

void Object::KeepAcrossLoads() {
    // The mark has to sit on the root, because World::ClearScene reads it from roots alone.
    if (parent) return parent->KeepAcrossLoads();
    kept = true;
}

std::string Object::Path() const { return parent ? parent->Path() + '/' + name : name; }

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) SyncActive();
}

void Object::SetParent(Ref<Object> value) {
    if (value && value->IsUnder(this)) throw std::logic_error(Path() + " cannot go under itself");
    // Unlink finds the old list through `parent`, so it must run before Link overwrites it.
    Unlink();
    Link(value, INT32_MAX);
    Moved();
    SyncActive();
}

Ref<Object> Object::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }

// For "a/b" the first child named "a" that is not destroyed looks for "b". If it has none the
// result is null, even when a later sibling is also named "a".
Ref<Object> Object::Find(std::string_view path) const {
    size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->destroyed || child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// The index counts after removal: in A B C, giving A index 2 yields B C A.
void Object::SetSiblingIndex(int index) {
    Unlink();
    Link(parent, index);
}

bool Object::IsUnder(Ref<Object> ancestor) const {
    return ancestor.Pointer() == this || (parent && parent->IsUnder(ancestor));
}

void Object::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) Moved();
}

void Object::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) Moved();
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) Moved();
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void Object::SetRotation(Quat value) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value); }

// Working out a matrix also works out those above it, so an up-to-date object never has a moved
// ancestor. Moved() relies on this when it stops at an object that is already marked.
const Mat4& Object::LocalToWorld() const {
    if (std::exchange(moved, false)) {
        localToWorld = Compose(localPosition, localRotation, localScale);
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
        ++placeRevision;
    }
    return localToWorld;
}

// Every point is the origin to an object that is scaled to nothing.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    Vec3 point(Inverse(LocalToWorld()) * Vec4(worldPoint, 1));
    // One infinite or NaN coordinate is enough to make the sum not finite.
    return std::isfinite(point.x + point.y + point.z) ? point : Vec3();
}

uint32_t Object::PlaceRevision() const {
    // Brings a pending move into the count first. Several moves between two reads count as one.
    LocalToWorld();
    return placeRevision;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    Ref<Component> added = components.emplace_back(std::move(component)).get();
    NoteChange();
    if (activeInScene) GetWorld().Wake({added});
}

void Object::NoteChange() {
    ++revision;
    if (parent) ++parent->revision;
}

std::vector<Ref<Object>>& Object::Siblings() { return parent ? parent->children : GetWorld().roots; }

void Object::Link(Ref<Object> newParent, int index) {
    parent = newParent;
    auto& siblings = Siblings();
    // INT32_MAX thus means "last", and a negative index means "first".
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    Renumber(siblings, index, &Object::siblingIndex);
    NoteChange();
}

// Leaves `parent` as it was, which SetSiblingIndex needs in order to link back into the same list.
void Object::Unlink() {
    auto& siblings = Siblings();
    siblings.erase(siblings.begin() + siblingIndex);
    Renumber(siblings, siblingIndex, &Object::siblingIndex);
    NoteChange();
}

// The whole tree changes before any hook runs, so that the hooks see it as it will stay.
void Object::SyncActive() {
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    if (affected.empty()) return;
    if (activeInScene) return GetWorld().Wake(std::move(affected));
    // Routines end across the whole subtree before the first component is told that it stopped.
    for (const auto& component : affected) component->StopRoutines();
    for (const auto& component : affected) component->SyncRunning();
}

void Object::SpreadActive(std::vector<Ref<Component>>& affected) {
    bool value = active && !destroyed && (!parent || parent->activeInScene);
    // Nothing below can differ when this object's state stays the same, so the walk ends here.
    if (std::exchange(activeInScene, value) == value) return;
    NoteChange();
    for (const auto& component : components) affected.emplace_back(component.get());
    for (const auto& child : children) child->SpreadActive(affected);
}

// Whatever is under a moved object has been told already.
void Object::Moved() {
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->Moved();
}

}  // namespace vestiq
