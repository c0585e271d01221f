/*
 * Turns a type's mangled name into readable text with the C++ ABI's demangler, then strips
 * namespace prefixes.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace vestiq {

std::string TypeName(const std::type_info& type) {
    // The demangler returns a malloc'd buffer, hence free as the deleter, or null on failure, when
    // the raw name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (std::string_view prefix : {"vestiq::", "(anonymous namespace)::"}) {
        // Every occurrence goes, even inside template arguments: vestiq::Ref<vestiq::Input>
        // becomes Ref<Input>.
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
            name.erase(at, prefix.size());
    }
    return name;
}

}  // namespace vestiq
