/*
 * Keeps the current world's clock in shared state: BeginFrame advances it and the static getters
 * read it. Real and game time run side by side, each total growing by its own delta.
 */
#include "engine/core/frame_time.h"

#include <algorithm>

#include "engine/core/shared.h"

namespace vestiq {
namespace {

struct FrameTime {
    float delta = 0;
    float realDelta = 0;
    // Totals are doubles because a float past 131072 seconds moves only in steps of 1/64 second,
    // about a whole frame at 60 per second.
    double now = 0;
    double realNow = 0;
    uint64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
};

}  // namespace

float Time::Delta() { return Shared<FrameTime>().delta; }
float Time::RealDelta() { return Shared<FrameTime>().realDelta; }
double Time::Now() { return Shared<FrameTime>().now; }
double Time::RealNow() { return Shared<FrameTime>().realNow; }
uint64_t Time::Frame() { return Shared<FrameTime>().frame; }

float Time::Scale() { return Shared<FrameTime>().scale; }
// A negative scale becomes 0, which stops game time. Delta() keeps its value until the next
// BeginFrame.
void Time::SetScale(float scale) { Shared<FrameTime>().scale = std::max(scale, 0.0f); }

int Time::TargetFrameRate() { return Shared<FrameTime>().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
    Shared<FrameTime>().targetFrameRate = std::max(framesPerSecond, 1);
}

void Time::BeginFrame(float realDelta) {
    auto& time = Shared<FrameTime>();
    time.realDelta = realDelta;
    time.delta = realDelta * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frame;
}

}  // namespace vestiq
