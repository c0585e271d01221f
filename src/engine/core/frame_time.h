#pragma once

#include <cstdint>

namespace vestiq {

// Time as the frames count it, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    static float Delta();
    static float RealDelta();
    static double Now();
    static double RealNow();
    static uint64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class World;
    static void BeginFrame(float realDelta);
};

}  // namespace vestiq
