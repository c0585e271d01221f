/*
 * Steps the world while it is in the foreground and keeps the time of the last frame, against
 * which NoticeSleep measures a gap. Going to the background looks for such a gap first, and
 * quitting goes through the background too.
 */
#include "engine/window/phone.h"

#include "engine/audio/speaker.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace vestiq {
namespace {

constexpr double kSleepSeconds = 5;

void PauseSound(bool paused) {
    if (auto* speaker = Services::Find<ISpeaker>()) speaker->SetPaused(paused);
}

}  // namespace

Phone::Phone(std::shared_ptr<IClock> source) : clock(std::make_shared<PhoneClock>(std::move(source))) {
    Services::Provide<IClock>(clock);
}

void Phone::Frame(float realSeconds) {
    if (GetWorld().IsInBackground()) return;
    lastFrame = clock->UtcNow();
    GetWorld().Step(realSeconds);
}

bool Phone::NoticeSleep() {
    if (GetWorld().IsInBackground() || lastFrame == kMinDate) return false;
    if (SecondsBetween(lastFrame, clock->UtcNow()) <= kSleepSeconds) return false;
    // The clock stands still only while the world leaves: with the last frame at 12:00:00 and the
    // present at 12:10:00, leaving happens at the first time and returning at the second.
    clock->HoldAt(lastFrame);
    Suspend();
    clock->Release();
    ReturnToForeground();
    return true;
}

void Phone::GoToBackground() {
    NoticeSleep();
    Suspend();
}

void Phone::ReturnToForeground() {
    if (!GetWorld().IsInBackground()) return;
    lastFrame = clock->UtcNow();
    PauseSound(false);
    GetWorld().ReturnToForeground();
}

void Phone::Quit() {
    GoToBackground();
    GetWorld().Quit();
}

void Phone::Suspend() {
    GetInput().CancelTouches();
    PauseSound(true);
    GetWorld().GoToBackground();
}

}  // namespace vestiq
