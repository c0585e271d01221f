/*
 * Synthesizes notes by adding up decaying sine waves. Note and Notes only append entries and
 * return the score for chaining; Render mixes the partials of the entries into one growing buffer,
 * then applies AddRoom once to the whole mix. RenderLoop wraps that result around a fixed length.
 */
#include "content/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace vestiq::sounds {
namespace {

constexpr double kMiddleC = 261.626;
constexpr double kInaudible = 2e-4;
constexpr double kScoopSeconds = 0.06;
// Pitch changes this many samples at a time.
constexpr size_t kBlock = 32;

size_t ToSamples(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// A few faint reflections, so that the notes sound in a room.
void AddRoom(Samples& samples) {
    const std::pair<double, float> kEchoes[] = {{0.043, 0.12f}, {0.097, 0.09f}, {0.181, 0.06f}};
    // The echoes read from this copy, so they are not echoed in turn. The extra 0.2 s outlasts the
    // longest delay of 0.181 s, which keeps the delayed writes inside the buffer.
    Samples dry = samples;
    samples.resize(dry.size() + ToSamples(0.2));
    for (auto [seconds, strength] : kEchoes) {
        float* delayed = samples.data() + ToSamples(seconds);
        for (size_t i = 0; i < dry.size(); ++i) delayed[i] += dry[i] * strength;
    }
}

}  // namespace

Score& Score::Note(const Instrument& instrument, float at, int pitch, float loudness) {
    notes.push_back({instrument, at, pitch, loudness});
    return *this;
}

Score& Score::Notes(const Instrument& instrument, float at, float gap, std::initializer_list<int> pitches,
                    float loudness) {
    for (int pitch : pitches) {
        Note(instrument, at, pitch, loudness);
        at += gap;
    }
    return *this;
}

Samples Score::Render() const {
    Samples samples;
    for (const Entry& note : notes) {
        for (const auto& partial : note.instrument.partials) Add(note, partial, samples);
    }
    AddRoom(samples);
    return samples;
}

Samples Score::RenderLoop(float seconds) const {
    Samples whole = Render(), loop(ToSamples(seconds));
    // A tail longer than the loop wraps round repeatedly. The loop must hold at least one sample
    // for the modulo.
    for (size_t i = 0; i < whole.size(); ++i) loop[i % loop.size()] += whole[i];
    return loop;
}

// A decaying sine is a point that turns and shrinks by the same factor at every sample.
void Score::Add(const Entry& note, const Instrument::Partial& partial, Samples& samples) {
    double peak = note.loudness * partial.strength;
    // Counts the halvings from the peak down to kInaudible. A peak of 0.16 needs about 9.6, so a
    // half-life of 0.05 s gives some 0.48 s. The lower bound of 1 makes a fainter partial zero
    // samples long instead of negative.
    size_t length = ToSamples(partial.halfLife * std::log2(std::max(peak / kInaudible, 1.0)));
    size_t start = ToSamples(note.at), attack = ToSamples(note.instrument.attack), slide = ToSamples(kScoopSeconds);
    samples.resize(std::max(samples.size(), start + length));
    double decay = std::exp2(-1.0 / (partial.halfLife * kSampleRate));
    double x = peak, y = 0;
    std::complex<double> turn;
    for (size_t i = 0; i < length; ++i) {
        // The first pass sets the turn. The extra block past the slide guarantees one last update
        // with the bend at zero, even when the slide ends between two blocks.
        if (i <= slide + kBlock && i % kBlock == 0) {
            double bend =
                note.instrument.scoop * std::max(0.0, 1 - static_cast<double>(i) / static_cast<double>(slide));
            double hertz = kMiddleC * partial.ratio * std::exp2((note.pitch - bend) / 12);
            turn = std::polar(decay, 2 * std::numbers::pi * hertz / kSampleRate);
        }
        double swell = i < attack ? static_cast<double>(i) / static_cast<double>(attack) : 1;
        // The swell is eased at both ends and y starts at zero, so the note begins without a
        // click.
        samples[start + i] += static_cast<float>(y * swell * swell * (3 - 2 * swell));
        // The exchange stores the new x but yields the old one, so both coordinates are computed
        // from the same point.
        y = y * turn.real() + std::exchange(x, x * turn.real() - y * turn.imag()) * turn.imag();
    }
}

}  // namespace vestiq::sounds
