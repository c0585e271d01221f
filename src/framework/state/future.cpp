#include "framework/state/future.h"

namespace vestiq {
namespace {

Routine CallAfter(Wait delay, std::function<void()> finished) {
    co_await delay;
    finished();
}

}  // namespace

RoutineHandle Future(Ref<Component> owner, float seconds, std::function<void()> finished, bool realTime) {
    return owner->StartRoutine(CallAfter(realTime ? RealSeconds(seconds) : Seconds(seconds), std::move(finished)));
}

}  // namespace vestiq
