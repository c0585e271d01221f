/*
 * Fills in the build's facts; it counts as a debug build unless NDEBUG is defined.
 */
#include "engine/core/application.h"

namespace vestiq {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

Application::Application() : version(VESTIQ_VERSION), isDebugBuild(kDebugBuild) {}

}  // namespace vestiq
