/*
 * Runs the desktop game: RunProgram reads the options and hands them to Play, which builds the
 * game, starts it and stays in the window's loop until that returns.
 */
#include <random>

#include "app/game.h"
#include "engine/audio/sdl_speaker.h"
#include "engine/core/services.h"
#include "engine/ui/text/fonts.h"
#include "engine/window/desktop_loop.h"

namespace vestiq {
namespace {

void Play(const Options& options) {
    Game game(options, Window::Kind::Desktop, std::make_shared<SystemClock>(), std::random_device()());
    Services::Provide<ISpeaker>(std::make_shared<SdlSpeaker>());
    game.GetWindow().SetIcon(Shared<Fonts>().PaintEmoji("🏪", Size(128)).ToBitmap());
    game.Start();

    // Declared after the game that the handler refers to, so it is destroyed first.
    Tracked drawing;
    GetWorld().On(World::Stage::Draw).Add(&drawing, [&] { game.Draw(); });
    DesktopLoop loop(game.GetWindow(), game.GetPhone());
    loop.whileInBackground = [&] { game.ShowDueNotifications(); };
    loop.Run();
}

}  // namespace
}  // namespace vestiq

int main(int argc, char** argv) {
    return vestiq::RunProgram(argc, argv, "Vestiq: grow a corner shop into a chain of stores.", {}, vestiq::Play);
}
