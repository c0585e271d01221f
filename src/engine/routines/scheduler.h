#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace vestiq {

// Resumes the started routines, in the order in which they were started.
class Scheduler {
public:
    // Runs the first step at once. The routine ends when its owner does.
    RoutineHandle Start(Routine routine, Ref<const Tracked> owner);

    void ResumeDue();
    void ResumeEndOfFrame();
    // Frees the routines that have ended or were stopped.
    void Sweep();

private:
    void ResumeWaiting(bool endOfFrame);
    static void Resume(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace vestiq
