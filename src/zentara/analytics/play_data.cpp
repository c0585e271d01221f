/*
 * Adds up real time over several stretches of play: earlierSeconds holds the finished ones,
 * startedAt the start of the running one.
 */
#include "zentara/analytics/play_data.h"

#include <cmath>
#include <utility>

#include "engine/core/frame_time.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {

PlayData::PlayData() { kLayerLog.Log("New Play Data Created"); }

void PlayData::StartPlaying() {
    // A second start keeps the first startedAt.
    if (!std::exchange(isPlaying, true)) startedAt = Time::RealNow();
}

void PlayData::EndPlaying() {
    if (!isPlaying) return;
    // Read before isPlaying is cleared, or the running stretch would be lost.
    earlierSeconds = Elapsed();
    isPlaying = false;
    kLayerLog.Log("Play Data Stop Watch Stopped. ElapsedMs:{}", CurrentPlaytime());
}

void PlayData::ContinuePlaying() const {
    if (isPlaying) kLayerLog.Log("Play Data Stop Watch Continuing. ElapsedMs:{}", CurrentPlaytime());
}

int64_t PlayData::CurrentPlaytime() const { return std::llround(Elapsed() * 1000); }

double PlayData::Elapsed() const { return earlierSeconds + (isPlaying ? Time::RealNow() - startedAt : 0); }

}  // namespace vestiq
