/*
 * Names an advert error by using its value as the index into a table, so the table must keep the
 * order of the enumerators.
 */
#include "services/adverts/adverts.h"

namespace vestiq {

std::string_view NameOf(AdvertError error) {
    constexpr std::string_view kNames[] = {"Unknown", "InternalError", "InvalidArgument", "InitializeFailed",
                                           "NoFill",  "Timeout",       "NotReady"};
    return kNames[static_cast<int>(error)];
}

}  // namespace vestiq
