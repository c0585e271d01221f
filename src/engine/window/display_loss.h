#pragma once

#include <functional>

struct SDL_Window;

namespace vestiq {

// Xlib ends the program on the spot when a request on the window fails because it was destroyed from outside, and when
// the display goes away. In their place, for a window on X11: the window's loss, told by a failed request or by the
// display itself, is only noted, for the loop to close the game as usual, and other failed requests are logged. The
// display's loss runs the last words, which save the game, and then ends the program, as nothing more can be drawn or
// asked of the display.
void WatchForDisplayLoss(SDL_Window* window);
// Takes in the failures of the requests still on their way, such as those on a lost window, before SDL gives Xlib its
// own handlers back.
void StopWatchingForDisplayLoss();
bool WasWindowLost();
// Reads what the display has sent, so that its loss is noticed now. Before a frame is handed over: the software
// renderer can spend half a minute trying to send one to a display that is gone.
void NoticeDisplayLoss();
// Before SDL destroys a window, it hides the window it believes shown and waits for the display to say so. Of a window
// destroyed out of sight the display says nothing more, and a change of state that was on its way can make SDL believe
// it shown again. This gives SDL the word it would wait for in vain.
void LetGoOfLostWindow();
// Waits at most that long for the display to send something, and is false when no display is watched. SDL's own wait
// wakes itself with a message to the window, whose failure, once the window is destroyed, reaches Xlib's handler only
// after SDL has handed it back, and that handler ends the program.
bool WaitForDisplay(int milliseconds);
// Said on the thread that set them. They must not use the display.
void SetLastWords(std::function<void()> words);

}  // namespace vestiq
