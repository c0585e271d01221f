#pragma once

#include <cstdint>
#include <string>

namespace vestiq {

// A small generator that gives the same numbers from the same seed on every machine. Scenery and effects keep one of
// their own, so that they do not disturb the game's draws.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    // From 0 up to, but never, 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 to count - 1; 0 when count is 0.
    int Index(size_t count) { return count == 0 ? 0 : static_cast<int>(Next() % count); }

    template <class List>
    const auto& Pick(const List& list) {
        return std::data(list)[Index(std::size(list))];
    }

private:
    uint64_t state;
};

// The game's own random numbers, which the driver seeds.
RandomSource& Random();

// A new random GUID in its usual text form. It does not follow the seed; any thread may ask.
std::string NewGuid();

}  // namespace vestiq
