/*
 * Runs a countdown in steps and reports its end to the ticker.
 */
#include "simulation/kernel/timer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "simulation/kernel/ticker.h"

namespace vestiq {

void Timer::Start(double duration, std::string_view action) {
    if (!Finished()) Log::Error("starting a non finished timer");
    run = {duration, 0, std::string(action)};
    if (duration <= 0) ticker.OnTimerFinished(action);
}

void Timer::Tick(double seconds) {
    if (Finished()) return;
    // A step of exactly TimeLeft must end the run, however the sum rounds.
    if (seconds < TimeLeft() && run.current + seconds < run.duration) {
        run.current += seconds;
        return;
    }
    // Stopped before the ticker is told, so that OnTimerFinished can start this timer again.
    Stop();
    ticker.OnTimerFinished(Action());
}

void Timer::Extend(double seconds, double most) {
    double left = TimeLeft();
    // Start logs an error on a running timer. With 50 seconds left, adding 30 with a most of 60
    // gives 60.
    Stop();
    Start(std::min(left + seconds, most), "");
}

}  // namespace vestiq
