#pragma once

#include <ostream>
#include <string>

#include <nlohmann/ordered_map.hpp>

namespace vestiq {

// Text by name, kept in the order of insertion.
struct OrderedMap : nlohmann::ordered_map<std::string, std::string> {
    using ordered_map::ordered_map;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) = default;

    // The names are constant, so the base cannot be assigned to.
    OrderedMap& operator=(OrderedMap other) {
        swap(other);
        return *this;
    }
};

// The generated records print their fields.
inline std::ostream& operator<<(std::ostream& out, const OrderedMap& map) {
    for (const auto& [name, value] : map) out << '[' << name << ": " << value << ']';
    return out;
}

}  // namespace vestiq
