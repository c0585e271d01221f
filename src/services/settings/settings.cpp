/*
 * Goes through Services for the store, so callers need not know which implementation they get.
 */
#include "services/settings/settings.h"

#include "engine/core/services.h"

namespace vestiq {

ISettings& Settings() { return Services::GetOr<ISettings, MemorySettings>(); }

}  // namespace vestiq
