/*
 * Keeps one shared count of enabled pauses, so that the first saves the time scale and the last
 * restores it.
 */
#include "presentation/loading/pause.h"

#include "engine/core/frame_time.h"
#include "engine/core/shared.h"

namespace vestiq {
namespace {

struct Pauses {
    int count = 0;
    // As the first of them found it.
    float timeScale = 1;
};

}  // namespace

void Pause::OnEnable() {
    // A later pause may find the scale already at 0, and saving that would leave time stopped.
    if (Shared<Pauses>().count++ == 0) Shared<Pauses>().timeScale = Time::Scale();
    StartRoutine(SlowDown());
}

void Pause::OnDisable() {
    tween.Stop();
    StopRoutines();
    if (--Shared<Pauses>().count == 0) Time::SetScale(Shared<Pauses>().timeScale);
}

Routine Pause::SlowDown() {
    co_await Seconds(delay);
    tween = Tween(Time::Scale(), 0, time, true).OnUpdate(Time::SetScale).Start(this);
}

}  // namespace vestiq
