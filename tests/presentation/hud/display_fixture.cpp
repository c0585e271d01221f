/*
 * Builds the display for the tests, then finds, taps and reads what is on screen after letting it
 * settle.
 */
#include "presentation/hud/display_fixture.h"

#include <fmt/ranges.h>

#include "content/game_data/built_in.h"
#include "content/hud/display.h"

namespace vestiq {

// The fake ports are member initialisers, so they are in place before the display is built.
DisplayTest::DisplayTest() {
    world.BuildWhole([this] { ui = BuildDisplay(business); });
    Patch("customers", R"({"customersPerSecond": 0.001})");
    customers->CustomerTimer().Stop();
    Step();
}

void DisplayTest::TapOn(std::string_view label) {
    Settle();
    auto target = FindTarget(label);
    if (!target) throw std::runtime_error(fmt::format("nothing is called {} among:\n{}", label, Read()));
    Tap(target->at);
    Step();
}

std::string DisplayTest::Read() {
    Settle();
    // The line breaks at both ends let a test match a whole line, the first and last included, as
    // in "\n$3K\n".
    return fmt::format("\n{}\n", fmt::join(TextsOnScreen(), "\n"));
}

Record<BoostDataObject> DisplayTest::Boost(const std::string& id) const { return BuiltIn<BoostDataObject>(id); }

}  // namespace vestiq
