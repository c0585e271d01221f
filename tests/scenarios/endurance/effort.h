#pragma once

#include <cstdlib>

namespace vestiq {

// How much of an endurance test to run: a little, unless the variable asks for its long form.
inline int Effort(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : usual;
}

}  // namespace vestiq
