/*
 * Composes the game's short sounds as scores, one table row to a sound. Run plays pitches in turn
 * on one instrument, Flourish and Fanfare build on it for shapes that recur, and rows chain
 * further notes onto the result. Nothing is rendered here: SoundService takes the list and creates
 * a source named after each row, so renaming a row renames its source.
 */
#include "content/sounds/effects.h"

#include "content/sounds/instruments.h"

namespace vestiq::sounds {
namespace {

// Notes returns a reference to the temporary Score, which is copied into the result before the
// temporary dies.
Score Run(const Instrument& instrument, float gap, std::initializer_list<int> pitches, float loudness) {
    return Score().Notes(instrument, 0, gap, pitches, loudness);
}

// A run up the marimba that lands on a ringing chord.
Score Flourish(std::initializer_list<int> run, std::initializer_list<int> chord) {
    // The chord falls where the next note of the run would. A run of three plays at 0, 0.07 and
    // 0.14 s, and its chord starts at 0.21 s.
    constexpr float kGap = 0.07f;
    return Run(kMarimba, kGap, run, 0.22f).Notes(kBell, kGap * static_cast<float>(run.size()), 0.012f, chord, 0.11f);
}

// The three rising notes start at 0, 0.12 and 0.24 s; the chord at 0.4 s has no gap, so its notes
// sound together.
Score Fanfare() { return Run(kHorn, 0.12f, {G4, C5, E5}, 0.13f).Notes(kHorn, 0.4f, 0, {C4, E5, G5}, 0.1f); }

}  // namespace

std::vector<Effect> Effects() {
    return {
        {"tap", 0.04f, Run(kBubble, 0, {G5}, 0.24f)},
        {"tapEntrance", 0.06f, Run(kBell, 0.11f, {E5, C5}, 0.16f)},
        {"tapQueue", 0.04f, Run(kBubble, 0.05f, {E5, A5}, 0.2f)},
        {"tapMoney", 0.04f, Run(kCoin, 0.06f, {G5, E6}, 0.18f)},

        {"customerServed", 0.55f, Run(kCoin, 0.055f, {C6, G6}, 0.06f)},
        {"customerServedWrongItem", 1.2f, Run(kMarimba, 0.08f, {E5, D5}, 0.07f)},
        {"customerLeaveNotServed", 2.5f, Run(kSigh, 0.13f, {E4, C4}, 0.07f)},
        {"managerCollect", 0.9f, Run(kCoin, 0.045f, {E5, G5, A5}, 0.05f)},
        {"managerPutInVault", 1.2f, Run(kThud, 0, {C3}, 0.16f).Notes(kCoin, 0.08f, 0.05f, {G5, C6, E6}, 0.06f)},

        {"unlockItem", 0.1f, Flourish({E5, G5, A5}, {C6, E6})},
        {"unlockTill", 0.1f, Flourish({C5, E5, G5}, {C6, G6})},
        {"upgradeItem", 0.1f, Flourish({G5, A5}, {C6, E6})},
        {"upgradeTill", 0.04f, Run(kMarimba, 0.06f, {C5, G5}, 0.24f)},
        {"upgradeTillBig", 0.1f, Flourish({C5, D5, E5, G5, A5}, {C6, E6, G6})},
        {"upgradeManagerBig", 0.1f, Flourish({G4, A4, C5, D5, E5}, {G5, C6, E6})},
        {"bestSetup", 1, Run(kBell, 0.075f, {G5, C6, E6, G6}, 0.11f)},

        {"marketing", 0.2f, Run(kHorn, 0.14f, {G4, G4, C5}, 0.16f)},
        {"boost", 0.2f, Run(kBubble, 0.045f, {C5, D5, E5, G5, A5, C6}, 0.18f).Note(kBell, 0.28f, E6, 0.14f)},
        {"celebration", 0.5f, Fanfare().Notes(kBell, 0.45f, 0.07f, {C6, E6, G6, C7}, 0.06f)},
        {"prestige", 0.5f,
         Fanfare().Note(kBass, 0.4f, C3, 0.14f).Notes(kBell, 0.6f, 0.09f, {G5, A5, C6, D6, E6, G6, A6, C7}, 0.06f)},
        {"gemPurchase", 0.1f, Run(kBell, 0.06f, {C6, E6, G6, A6, C7}, 0.08f)},
        {"cashPurchase", 0.1f, Run(kCoin, 0.055f, {G5, C6, A5, D6, C6, E6, G6}, 0.13f)},
    };
}

}  // namespace vestiq::sounds
