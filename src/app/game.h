#pragma once

#include <memory>

#include "app/options.h"
#include "engine/scene/world.h"
#include "engine/window/phone.h"
#include "engine/window/window.h"

namespace vestiq {

class DataFolder;
class DesktopNotifications;

// The whole game with its services chosen, in a window or out of sight.
class Game {
public:
    // Throws one line for the player when the game cannot run here.
    Game(const Options& options, Window::Kind kind, std::shared_ptr<IClock> clock, uint64_t seed);

    // Runs the start-up hooks and loads the first scene. Services can be replaced until then.
    void Start();
    void Draw();
    void ShowDueNotifications();

    Window& GetWindow() { return window; }
    Phone& GetPhone() { return phone; }

private:
    void ProvideServices();
    void ProvidePartnerServices();

    std::shared_ptr<DataFolder> folder;
    Window window;
    World world;
    Phone phone;
    std::shared_ptr<DesktopNotifications> notifications;
};

}  // namespace vestiq
