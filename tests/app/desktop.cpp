/*
 * Gives a test a private Xvfb screen, runs shell commands on it and compares its pixels with a
 * picture. The constructor starts the server and reads its display number, which Run passes to
 * each command.
 */
#include "app/desktop.h"

#include <csignal>
#include <string_view>
#include <utility>

namespace vestiq {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 700;
constexpr int kMostDifference = 8;

}  // namespace

// With -displayfd 1 the server writes its number to standard output once it is ready, so reading
// the line also waits for it. This needs server to be declared before number.
Desktop::Desktop()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder.Path(), "-screen", "0",
              std::to_string(kWidth) + 'x' + std::to_string(kHeight) + "x24"}),
      number(server.ReadLine()) {}

// Asked to end, the server takes its socket away with it.
void Desktop::End() {
    if (std::exchange(ended, true)) return;
    kill(server.Id(), SIGTERM);
    server.Wait();
}

std::string Desktop::Run(const std::string& command) const {
    // After 100 seconds timeout ends the command with a non-zero status, so a window that never
    // appears gives an exception and not a hang.
    ChildProcess shell({"env", Variable(), "timeout", "100", "sh", "-c", command});
    std::string output = shell.ReadToEnd();
    if (shell.Wait() != 0) throw std::runtime_error(command + " failed");
    return output;
}

void Desktop::OnWindow(const std::string& command) const { Run("xdotool search --sync --name '^Vestiq$' " + command); }

// The server's file ends with its pixels: blue, green, red and a spare byte for each.
bool Desktop::Shows(const Bitmap& picture, Size corner, Size extent) const {
    std::string file = ReadFile(folder / "Xvfb_screen0");
    std::string_view screen = std::string_view(file).substr(file.size() - size_t{4} * kWidth * kHeight);
    for (int y = corner.y; y < corner.y + extent.y; ++y) {
        for (int x = corner.x; x < corner.x + extent.x; ++x) {
            // Green alone is compared, at offset 1. For x = 10, y = 2 the screen's byte is 4 * (2
            // * 400 + 10) + 1 = 3241; the picture is indexed by its own width.
            int shown = static_cast<uint8_t>(screen[4 * (y * kWidth + x) + 1]);
            if (std::abs(shown - picture.pixels[4 * (y * picture.size.x + x) + 1]) > kMostDifference) return false;
        }
    }
    return true;
}

}  // namespace vestiq
