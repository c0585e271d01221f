#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace vestiq::sounds {

// A timbre: sine partials that swell together and each die away at a pace of their own.
struct Instrument {
    struct Partial {
        float ratio;
        float strength;
        float halfLife;
    };

    float attack;
    std::vector<Partial> partials;
    // Semitones that a note slides up from, or down from when negative.
    float scoop = 0;
};

// Notes on a time line, which render to samples. Pitches are in semitones from middle C.
class Score {
public:
    Score& Note(const Instrument& instrument, float at, int pitch, float loudness);
    // One pitch after another, `gap` seconds apart; with no gap, a chord.
    Score& Notes(const Instrument& instrument, float at, float gap, std::initializer_list<int> pitches, float loudness);

    // Long enough for the last note to die away.
    Samples Render() const;
    // Exactly `seconds` long, with what rings on past the end folded into the start.
    Samples RenderLoop(float seconds) const;

private:
    struct Entry {
        Instrument instrument;
        float at;
        int pitch;
        float loudness;
    };

    static void Add(const Entry& note, const Instrument::Partial& partial, Samples& samples);

    std::vector<Entry> notes;
};

}  // namespace vestiq::sounds
