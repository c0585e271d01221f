#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vestiq {

// One place where the game reads bytes from outside. Refusing them is fine; crashing, hanging or throwing is not.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    // Good inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    virtual void Feed(const std::string& bytes) = 0;
};

// By name. Only one target may exist at a time.
const std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>>& FuzzTargets();

}  // namespace vestiq
