/*
 * Defines the instruments that the effects and the music are scored for, and names the pitches
 * they play. An instrument lists its attack in seconds, its partials as frequency ratio, strength
 * and half-life, and in some cases a scoop.
 */
#pragma once

#include "content/sounds/score.h"

// Everything in the game is played on these, in C major.
namespace vestiq::sounds {

inline const Instrument kMarimba{0.004f, {{1, 1, 0.08f}, {4, 0.18f, 0.02f}}};
inline const Instrument kBell{0.005f, {{1, 1, 0.17f}, {2, 0.25f, 0.1f}, {3, 0.08f, 0.05f}}};
// The upper ratio is not a whole number, which puts it outside the harmonic series and makes the
// sound metallic.
inline const Instrument kCoin{0.003f, {{1, 1, 0.05f}, {2.76f, 0.16f, 0.025f}}};
inline const Instrument kBubble{0.005f, {{1, 1, 0.022f}, {2, 0.12f, 0.012f}}, 7};
inline const Instrument kSigh{0.02f, {{1, 1, 0.07f}, {2, 0.2f, 0.05f}}, -2};
inline const Instrument kThud{0.005f, {{1, 1, 0.04f}, {2, 0.4f, 0.025f}}, -7};
inline const Instrument kHorn{0.035f, {{1, 1, 0.13f}, {2, 0.5f, 0.11f}, {3, 0.25f, 0.08f}, {4, 0.1f, 0.05f}}, 0.6f};
inline const Instrument kKeys{0.025f, {{1, 1, 0.42f}, {2, 0.16f, 0.22f}}};
inline const Instrument kBass{0.02f, {{1, 1, 0.26f}, {2, 0.35f, 0.16f}}};
inline const Instrument kKalimba{0.008f, {{1, 1, 0.2f}, {3, 0.1f, 0.05f}}};

// clang-format off
enum Pitch { C3 = -12, D3 = -10, E3 = -8, F3 = -7, G3 = -5, A3 = -3, B3 = -1,
             // Middle C is 0 and an octave is 12. The enum is unscoped so that pitches convert to
             // int without a cast.
             C4 = 0, D4 = 2, E4 = 4, F4 = 5, G4 = 7, A4 = 9, B4 = 11,
             C5 = 12, D5 = 14, E5 = 16, F5 = 17, G5 = 19, A5 = 21,
             C6 = 24, D6 = 26, E6 = 28, G6 = 31, A6 = 33, C7 = 36 };
// clang-format on

}  // namespace vestiq::sounds
