/*
 * Simulates particles on the processor. Play throws each emitter's burst and starts the streams;
 * each late update then moves what is in the air, drops what has outlived its life and adds what
 * the streams owe. Particles refer to their emitter by index, so `emitters` must not be shortened
 * while some are flying.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/core/random.h"

namespace vestiq {
namespace {

// However often an effect is set off, it never has more than this in the air.
constexpr size_t kMostParticles = 200;

struct ParticleRandom : RandomSource {
    float In(ParticleEffect::Range range) { return Range(range.min, range.max); }
};

}  // namespace

void ParticleEffect::Play() {
    if (!IsRunning()) return;
    streaming = HasStreams();
    for (size_t i = 0; i < emitters.size(); ++i) Emit(i, emitters[i].burst);
}

void ParticleEffect::OnEnable() {
    Listed::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Listed::OnDisable();
    Stop();
    particles.clear();
}

void ParticleEffect::OnLateUpdate() {
    // An effect that has not played yet returns here, so `destroyWhenDone` does not destroy it
    // before its first Play.
    if (!streaming && particles.empty()) return;
    float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Flying comes before streaming, so that new particles are not moved or aged in the frame that
    // makes them.
    Fly(seconds);
    if (streaming) Stream(seconds);
    if (destroyWhenDone && !streaming && particles.empty()) GetObject()->Destroy();
}

bool ParticleEffect::HasStreams() const {
    return std::ranges::any_of(emitters, [](const Emitter& emitter) { return emitter.perSecond > 0; });
}

void ParticleEffect::Emit(size_t emitter, int count) {
    auto& random = Shared<ParticleRandom>();
    const Emitter& from = emitters[emitter];
    // What goes beyond the limit is dropped, not put off until there is room.
    for (; count > 0 && particles.size() < kMostParticles; --count) {
        Quat heading = AngleAxis(random.Range(0, 360), kUp);
        // The square root spreads particles evenly over the area instead of crowding the middle: a
        // quarter of the draws fall below 0.25, and so within half the radius, which is a quarter
        // of the disc.
        Vec3 direction = heading * AngleAxis(from.spread * std::sqrt(random.Value()), kRight) * kUp;
        particles.push_back({
            .emitter = emitter,
            .position = GetObject()->Position() + heading * kForward * from.radius * std::sqrt(random.Value()),
            .velocity = direction * random.In(from.speed),
            .color = random.Pick(from.colors) * startColor,
            .size = random.In(from.size),
            .spin = random.Range(-from.spin, from.spin),
            .tumble = random.Range(from.tumble / 2, from.tumble),
            .life = random.In(from.life),
        });
    }
}

void ParticleEffect::Stream(float seconds) {
    double before = std::exchange(streamTime, streamTime + seconds);
    for (size_t i = 0; i < emitters.size(); ++i) {
        double rate = emitters[i].perSecond;
        // Rounding the running totals carries fractions over from frame to frame. At 10 per
        // second, a first step of 0.04 s gives ceil(0.4) - ceil(0) = 1 particle, the next two give
        // none, and the fourth, reaching 0.16 s, gives ceil(1.6) - ceil(1.2) = 0; the second
        // particle comes once 0.1 s is passed.
        Emit(i, static_cast<int>(std::ceil(streamTime * rate) - std::ceil(before * rate)));
    }
}

void ParticleEffect::Fly(float seconds) {
    for (Particle& particle : particles) {
        const Emitter& from = emitters[particle.emitter];
        // Dividing keeps drag from turning a particle round in a long frame: a drag of 4 over 0.5
        // s leaves a third of the speed, where multiplying by 1 - 2 would reverse it.
        particle.velocity = (particle.velocity - kUp * from.gravity * seconds) / (1 + from.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

}  // namespace vestiq
