#pragma once

#include "app/program.h"

namespace vestiq {

// An X server of a test's own, with no window manager.
class Desktop {
public:
    Desktop();
    ~Desktop() { End(); }

    // Ends the server, as a machine does that shuts down, and waits for it to go.
    void End();

    // The word for a program's environment that sends it here.
    std::string Variable() const { return "DISPLAY=:" + number; }
    // Runs a shell command on this desktop, and gives its output.
    std::string Run(const std::string& command) const;
    // Does one of xdotool's commands, in which %1 is the game's window.
    void OnWindow(const std::string& command) const;
    // Whether the screen shows that part of a picture, which is laid on its top left corner.
    bool Shows(const Bitmap& picture, Size corner, Size extent) const;

private:
    ScratchFolder folder;
    ChildProcess server;
    std::string number;
    bool ended = false;
};

}  // namespace vestiq
