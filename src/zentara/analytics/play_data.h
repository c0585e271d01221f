#pragma once

#include <cstdint>

namespace vestiq {

// The stopwatch of time spent inside levels. It is never reset.
class PlayData {
public:
    PlayData();

    void StartPlaying();
    void EndPlaying();
    // A pause has stopped the watch until the next level starts, so this only reports a watch that is running.
    void ContinuePlaying() const;
    // In milliseconds.
    int64_t CurrentPlaytime() const;

private:
    double Elapsed() const;

    bool isPlaying = false;
    double startedAt = 0;
    double earlierSeconds = 0;
};

}  // namespace vestiq
