#pragma once

#include "engine/core/services.h"

namespace vestiq {

// The part of the game that answers for I, which says so with Services::Bind<I>(this). While there is none, I's own
// harmless answers stand in.
template <class I>
I& Port() {
    return Services::GetOr<I>();
}

}  // namespace vestiq
