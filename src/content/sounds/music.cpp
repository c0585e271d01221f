/*
 * Composes the background music from a table of bars, each a chord and a tune. Music lays the bars
 * end to end in one Score, and AddBar gives each its bass, chord, marimba and melody, using
 * HalfBeat to turn positions into seconds. The loop is rendered at exactly the summed length of
 * the bars.
 */
#include "content/sounds/music.h"

#include "content/sounds/instruments.h"

namespace vestiq::sounds {
namespace {

// At 84 beats a minute a beat lasts about 0.714 s and a bar about 2.857 s.
constexpr float kBeat = 60.0f / 84;
constexpr float kBar = 4 * kBeat;
// Where the second half of a beat falls.
constexpr float kSwing = 0.58f;
// Marks a half beat where no new note starts. It must stay outside the range of Pitch, which ends
// at 36.
constexpr int _ = 99;

struct Chord {
    int root;
    int tones[3];
};

constexpr Chord kC{C3, {E4, G4, B4}}, kDm{D3, {C4, F4, A4}}, kEm{E3, {D4, G4, B4}};
constexpr Chord kF{F3, {C4, E4, A4}}, kG{G3, {D4, G4, B3}}, kAm{A3, {C4, E4, G4}};

// The tune is in half beats.
struct Bar {
    Chord chord;
    int tune[8];
};

constexpr Bar kBars[] = {
    {kC, {E5, _, G5, _, _, E5, D5, _}},  {kAm, {C5, _, _, _, _, _, A4, C5}},  {kF, {E5, _, C5, _, A4, _, C5, _}},
    {kG, {D5, _, _, _, _, _, _, _}},     {kC, {E5, _, G5, _, _, A5, G5, _}},  {kAm, {E5, _, _, _, _, _, C5, D5}},
    {kDm, {F5, _, E5, _, D5, _, A4, _}}, {kG, {D5, _, _, _, G4, _, _, _}},    {kF, {_, _, A5, _, G5, _, E5, _}},
    {kEm, {G5, _, _, E5, _, _, _, _}},   {kDm, {_, _, F5, _, E5, _, D5, C5}}, {kAm, {E5, _, _, _, _, _, _, _}},
    {kF, {_, _, A4, C5, E5, _, G5, _}},  {kG, {A5, _, G5, _, _, _, D5, _}},   {kC, {E5, _, D5, _, C5, _, _, _}},
    {kG, {_, _, _, _, _, _, G4, D5}},
};

// Half beat 3 is the late half of beat 1, counting from 0: (1 + 0.58) * 0.714, or about 1.13 s.
float HalfBeat(int index) {
    int beat = index / 2;
    return (static_cast<float>(beat) + (index % 2 == 0 ? 0 : kSwing)) * kBeat;
}

void AddBar(Score& score, const Bar& bar, float at) {
    const auto& [root, tones] = bar.chord;
    // The bass plays the root an octave down, then on the third beat the fifth above that: root -
    // 12 + 7.
    score.Note(kBass, at, root - 12, 0.13f).Note(kBass, at + HalfBeat(4), root - 5, 0.08f);
    score.Notes(kKeys, at, 0.03f, {tones[0], tones[1], tones[2]}, 0.042f);
    for (int half : {3, 6}) score.Notes(kMarimba, at + HalfBeat(half), 0.01f, {tones[0], tones[2]}, 0.03f);
    for (int half = 0; half < 8; ++half) {
        if (bar.tune[half] != _) score.Note(kKalimba, at + HalfBeat(half), bar.tune[half], 0.085f);
    }
}

}  // namespace

Samples Music() {
    Score score;
    float at = 0;
    for (const Bar& bar : kBars) {
        AddBar(score, bar, at);
        at += kBar;
    }
    return score.RenderLoop(at);
}

}  // namespace vestiq::sounds
