/*
 * Keeps one shared list of the enabled restrictions and searches it to tell whether any of them
 * blocks a given element. Enabling adds to the list and disabling removes from it, so a disabled
 * element blocks no other, yet can still ask whether it is blocked.
 */
#include "simulation/restriction.h"

#include <algorithm>

#include "engine/core/shared.h"

namespace vestiq {
namespace {

std::vector<Ref<Restriction>>& Active() { return Shared<std::vector<Ref<Restriction>>>(); }

// A permission excuses only the holder that has it: with restriction 3 and permission 1, a holder
// of flags 3 is passed over, but one of flags 2 blocks.
bool AnyHolds(Restriction::Mask restriction, Restriction::Mask permission, const Restriction* except) {
    return std::ranges::any_of(Active(), [&](const auto& other) {
        return other.Pointer() != except && (other->flags & restriction) && !(other->flags & permission);
    });
}

}  // namespace

bool Restriction::Get() const { return AnyHolds(restrictions, permissions, this); }

bool Restriction::Get(Mask restriction, Mask permission) { return AnyHolds(restriction, permission, nullptr); }

bool Restriction::Blocks(Ref<Object> object) {
    auto restriction = object->Get<Restriction>();
    return restriction && restriction->Get();
}

void Restriction::OnEnable() { Active().emplace_back(this); }

void Restriction::OnDisable() { std::erase(Active(), Ref<Restriction>(this)); }

}  // namespace vestiq
