/*
 * Drives a float along a curve. The state is in a Run, which the setters fill and copies of a
 * Tween share. Start hands it to a Play routine, which holds it without the Tween and calls Step
 * until the run is finished or stopped.
 */
#include "framework/tween/tween.h"

#include "engine/core/frame_time.h"

namespace vestiq {

struct Tween::Run {
    float startValue;
    float endValue;
    float duration;
    bool unscaled;
    Curve f = Tween::Linear;
    LoopType loop = LoopType::None;
    std::function<void(float)> update;
    std::function<void()> finished;

    float t = 0;
    bool backward = false;
    bool isFinished = false;
    RoutineHandle routine;
    // Counts the stops, so that one from inside the first step, before there is a handle, is noticed too.
    int turn = 0;

    void Step() {
        t += unscaled ? Time::RealDelta() : Time::Delta();
        if (t >= duration) EndRun();
        // A duration of 0 ends in EndRun, which delivers endValue; this guard then keeps the
        // curves from dividing by it.
        if (isFinished || !update || duration <= 0) return;
        update(f(backward ? duration - t : t, startValue, endValue - startValue, duration));
    }

    // Finished() is still false inside the finished callback of a single run. A looping run
    // carries the excess over: at t = 0.52 of 0.5 the next one begins at 0.02.
    void EndRun() {
        if (update) update(endValue);
        if (finished) finished();
        isFinished = loop == LoopType::None;
        if (isFinished) return;
        t -= duration;
        if (loop == LoopType::PingPong) backward = !backward;
    }
};

Tween::Tween(float start, float end, float duration, bool unscaled)
    : run(std::make_shared<Run>(start, end, duration, unscaled)) {}

Tween& Tween::Ease(Curve curve) {
    run->f = curve;
    return *this;
}

Tween& Tween::Restart() {
    run->loop = LoopType::Restart;
    return *this;
}

Tween& Tween::PingPong() {
    run->loop = LoopType::PingPong;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> update) {
    run->update = std::move(update);
    return *this;
}

Tween& Tween::OnFinished(std::function<void()> finished) {
    run->finished = std::move(finished);
    return *this;
}

// The first step may replace this very Tween, so the run is held on to.
Tween& Tween::Start(Ref<Component> owner) {
    // Ends the old routine and raises turn before Play is given it, so that two routines do not
    // step the same run.
    Stop();
    std::shared_ptr<Run> started = run;
    started->routine = owner->StartRoutine(Play(started, started->turn));
    return *this;
}

void Tween::Stop() {
    if (!run) return;
    ++run->turn;
    run->routine.Stop();
}

bool Tween::Finished() const { return run && run->isFinished; }

bool Tween::IsRunning() const { return run && run->routine.IsRunning(); }

// isFinished is not reset by Start, so starting a finished tween takes no step.
Routine Tween::Play(std::shared_ptr<Run> run, int turn) {
    while (!run->isFinished && run->turn == turn) {
        run->Step();
        if (!run->isFinished) co_await EndOfFrame();
    }
}

}  // namespace vestiq
