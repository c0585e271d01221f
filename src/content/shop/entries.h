#pragma once

#include "engine/scene/object.h"

// The templates of the shop's five kinds of entry.
namespace vestiq {

Ref<Object> StarterPackEntry(Ref<Object> parent);
Ref<Object> FreeGiftEntry(Ref<Object> parent);
Ref<Object> GemPackEntry(Ref<Object> parent);
Ref<Object> InstantCashEntry(Ref<Object> parent);
Ref<Object> BoostEntry(Ref<Object> parent);

}  // namespace vestiq
