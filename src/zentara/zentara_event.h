#pragma once

#include <string>
#include <vector>

namespace vestiq {

// How the game reports to the partner layer. Every call is harmless while the layer is off.
class ZentaraEvent {
public:
    // A pair whose name is taken already is left out.
    struct CustomEventParameter {
        std::string name;
        std::string value;
    };
    using CustomParameters = std::vector<CustomEventParameter>;

    static void OnLevelStarted(int currentLevel, int score, const CustomParameters& customParameters = {});
    // With an NFT selected, this also starts the check for a reward.
    static void OnLevelCompleted(int completedLevelId, int score, const CustomParameters& customParameters = {});
    static void OnLevelFailed(int currentLevel, float levelProgressRatio,
                              const CustomParameters& customParameters = {});

    static void OnAdStarted();
    static void OnAdEnded();
    static void SendCustomEvent(const std::string& eventId, const CustomParameters& customParameters);
};

}  // namespace vestiq
