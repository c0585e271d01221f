#pragma once

#include <string>

#include "engine/core/random.h"

namespace vestiq {

// A record's id. One made without a text gets a new GUID.
class GameDataId {
public:
    GameDataId() = default;
    explicit GameDataId(std::string value) : value(std::move(value)) {}

    const std::string& Value() const { return value; }
    void SetValue(std::string text) { value = std::move(text); }

private:
    std::string value = NewGuid();
};

}  // namespace vestiq
