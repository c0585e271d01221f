#pragma once

namespace vestiq {

// Registers the resource that the partner layer builds its root object from.
void RegisterPartnerRoot();

}  // namespace vestiq
