/*
 * Feeds damaged copies of each target's seeds back to it and fails on the first exception. The
 * random source starts from a fixed number, so a failing round comes up again on the next run.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "fuzz/targets.h"

namespace vestiq {
namespace {

// Cuts the input, spoils a byte, or puts an extreme value in place of a number.
std::string Spoilt(std::string bytes, RandomSource& random) {
    constexpr const char* kExtremes[] = {"-1", "0", "1e308", "-1e308", "1e-300", "2147483648", "null", "\"\"", "[]"};
    size_t at = random.Index(bytes.size()), number = bytes.find_first_of("0123456789", at);
    int kind = random.Index(6);
    // Kind 0 cuts, kind 1 spoils a byte, and the other four replace a number, or spoil a byte if
    // no digit follows.
    if (kind == 0) return bytes.substr(0, at);
    if (kind == 1 || number == std::string::npos) return bytes.replace(at, 1, 1, static_cast<char>(random.Next()));
    // The digit found may lie inside a number: from the 5 of 12.5 this goes back to the 1, so the
    // whole number is replaced.
    number = bytes.find_last_not_of("0123456789.-", number) + 1;
    return bytes.replace(number, bytes.find_first_not_of("0123456789.-", number) - number, random.Pick(kExtremes));
}

class HostileInput : public testing::TestWithParam<const char*> {};

// The short form of tools/fuzz.
TEST_P(HostileInput, IsUsedOrRefusedAndBreaksNothing) {
    auto target = FuzzTargets().at(GetParam())();
    const auto seeds = target->Seeds();
    RandomSource random(1);
    for (int round = 0; round < 60; ++round) {
        std::string input = Spoilt(random.Pick(seeds), random);
        ASSERT_NO_THROW(target->Feed(input)) << input;
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileInput,
                         testing::Values("save", "gamedata", "tutorial", "configuration", "thrift", "wallet",
                                         "wallet_message", "chain", "metadata"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace vestiq
