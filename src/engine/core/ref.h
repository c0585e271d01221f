#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vestiq {

// Says whether one particular Tracked still exists: a slot in a table, and the generation the slot had at its birth.
class Life {
public:
    bool Lasts() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    static const uint32_t* generations;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

// Base of everything that a Ref can point to or that can own a listener. Engine thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life GetLife() const { return life; }

private:
    Life life;
};

[[noreturn]] void ThrowNullRef(const std::type_info& ref);

// A handle that reads as null once its target is gone. Going through a null one throws, which the frame logs.
// T may be an interface of a Tracked class: convert from a pointer or a Ref to that class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), life(target ? target->GetLife() : Life()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Pointer()), life(other.GetLife()) {}

    Ref(T* target, Life life) : target(target), life(life) {}

    T* Pointer() const { return life.Lasts() ? target : nullptr; }
    Life GetLife() const { return life; }

    explicit operator bool() const { return Pointer() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* pointer = Pointer();
        if (!pointer) ThrowNullRef(typeid(Ref));
        return pointer;
    }

    // The same target as another class; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Pointer()), life};
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

private:
    T* target = nullptr;
    Life life;
};

}  // namespace vestiq
