#pragma once

#include <string>
#include <typeinfo>

namespace vestiq {

// A class's name as it is written in the source, without the game's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace vestiq
