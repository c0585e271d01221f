/*
 * Keeps started coroutines in a list and resumes those whose wait is over. A wait parks the
 * innermost coroutine in its RoutineRun, and the two resuming calls later pick it up there.
 * Routines that end, are stopped or lose their owner are skipped, and stay in the list until
 * Sweep.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace vestiq {

struct RoutineRun {
    Routine routine;
    Ref<const Tracked> owner;
    std::coroutine_handle<> resumeAt;
    Wait::Kind waitsFor = Wait::Kind::GameTime;
    double wakeTime = 0;
    uint64_t parkedInFrame = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && owner; }
    double Now() const { return waitsFor == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }

    bool IsDue(bool endOfFrame) const {
        if (waitsFor == Wait::Kind::EndOfFrame) return endOfFrame;
        // The frame test keeps a wait of zero seconds from going on in the frame that parked it.
        return !endOfFrame && parkedInFrame < Time::Frame() && Now() >= wakeTime;
    }
};

void Wait::Park(RoutineRun& run, std::coroutine_handle<> at) const {
    run.resumeAt = at;
    run.waitsFor = kind;
    // Now picks its clock by waitsFor, which must therefore be set first.
    run.wakeTime = run.Now() + seconds;
    run.parkedInFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    auto locked = run.lock();
    return locked && locked->IsRunning();
}

void RoutineHandle::Stop() {
    if (auto locked = run.lock()) locked->ended = true;
}

RoutineHandle Scheduler::Start(Routine routine, Ref<const Tracked> owner) {
    auto run = std::make_shared<RoutineRun>(std::move(routine), owner);
    // The promise holds a plain pointer, which stays valid when the list grows because the run
    // itself does not move.
    run->routine.handle.promise().run = run.get();
    run->resumeAt = run->routine.handle;
    runs.push_back(run);
    Resume(*run);
    return RoutineHandle(run);
}

void Scheduler::ResumeDue() { ResumeWaiting(false); }

void Scheduler::ResumeEndOfFrame() { ResumeWaiting(true); }

void Scheduler::ResumeWaiting(bool endOfFrame) {
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start another, which moves the list.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->IsRunning() && runs[i]->IsDue(endOfFrame)) Resume(*runs[i]);
    }
}

void Scheduler::Resume(RoutineRun& run) {
    run.resumeAt.resume();
    if (!run.routine.handle.done()) return;
    run.ended = true;
    try {
        // Rethrows what the coroutine stored on failing, so that it can be logged here.
        run.routine.await_resume();
    } catch (const std::exception& failure) {
        Log::Error("a routine failed: {}", failure.what());
    }
}

// The ended ones leave the list before they are freed, because their locals' destructors may start new routines.
void Scheduler::Sweep() {
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (auto& run : runs) {
        if (!run->IsRunning()) ended.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}

}  // namespace vestiq
