/*
 * Draws repeatable numbers from a seeded 64-bit state, and builds GUIDs from the random device
 * instead.
 */
#include "engine/core/random.h"

#include <random>

#include <fmt/core.h>

#include "engine/core/shared.h"

namespace vestiq {

uint64_t RandomSource::Next() {
    // The state moves by a fixed odd step, so it passes through all 2^64 values before repeating;
    // the mixing below works on a copy.
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

RandomSource& Random() { return Shared<RandomSource>(); }

std::string NewGuid() {
    std::random_device device;
    uint32_t a = device(), b = device(), c = device(), d = device();
    // The 4 marks a version 4 GUID. c >> 18 leaves 14 bits, so the fourth group runs from 8000 to
    // bfff, as the variant requires.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, 0x8000 | (c >> 18),
                       c & 0xffff, d);
}

}  // namespace vestiq
