#pragma once

#include <functional>
#include <vector>

namespace vestiq {

inline constexpr int kSampleRate = 44100;

// One channel, from -1 to 1.
using Samples = std::vector<float>;

// Makes a sound's samples. It is not called before they are needed, and never when there is no speaker.
using SoundClip = std::function<Samples()>;

}  // namespace vestiq
