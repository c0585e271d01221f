/*
 * Emits small sprites from random places in the element, moves them, and draws each as a turned
 * quad. Play starts the steady stream and adds a burst; OnUpdate then emits, moves and removes,
 * and marks the mesh dirty so that OnPopulateMesh can rebuild it. Disabling drops all particles.
 */
#include "engine/ui/graphics/ui_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"

namespace vestiq {
namespace {

constexpr float kDragPerSecond = 2.5f;
constexpr float kLongestStep = 0.1f;

Vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

void UiParticles::Play() {
    if (!IsRunning()) return;
    emitting = rate > 0;
    for (int i = 0; i < burst; ++i) Emit();
}

void UiParticles::OnEnable() {
    SetDirty();
    if (playsWhenEnabled) Play();
}

void UiParticles::OnDisable() {
    Stop();
    particles.clear();
}

void UiParticles::Emit() {
    if (sprites.empty() || colors.empty()) return;
    const Rect& rect = GetElement().LocalRect();
    auto some = [this](float most) { return random.Range(most / 2, most); };
    particles.push_back({glm::mix(rect.min, rect.max, Vec2{random.Value(), random.Value()}),
                         Direction(random.Range(0, 2 * kPi)) * some(speed), 0, some(lifetime), some(size),
                         random.Range(-0.5f, 0.5f), random.Range(-kPi, kPi), random.Pick(sprites),
                         random.Pick(colors)});
}

void UiParticles::OnUpdate() {
    if (!IsPlaying()) return;
    // A long pause counts as a tenth of a second, so nothing leaps. It also keeps the drag to a
    // quarter of the velocity per step.
    float seconds = std::min(Time::RealDelta(), kLongestStep);
    if (emitting) owed += rate * seconds;
    // The fraction left over carries on: at 30 per second and 60 frames, one particle comes every
    // second frame.
    for (; owed >= 1; --owed) Emit();
    for (Particle& particle : particles) {
        particle.velocity -= (particle.velocity * kDragPerSecond + Vec2(0, gravity)) * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    SetDirty();
}

void UiParticles::OnPopulateMesh(UiMesh& toFill) {
    for (const Particle& particle : particles) {
        float life = particle.age / particle.lifetime;
        // Grows over the first eighth of its life and shrinks over the last third: 0.4 of full
        // size at 0.05, 0.3 at 0.9.
        Vec2 right = Direction(particle.angle) * particle.size * std::min({life * 8, 1.0f, (1 - life) * 3});
        Affine place{right, {-right.y, right.x}, particle.position};
        UiMesh::Corners corners = UiMesh::CornersOf({Vec2(-0.5f), Vec2(0.5f)});
        for (Vec2& corner : corners) corner = place.Apply(corner);
        // Asks for the greatest size for all, so that particles of differing sizes share one
        // picture per sprite.
        Rect uv = particle.sprite->OuterUv(Vec2(size * GetElement().Density()));
        toFill.AddQuad(corners, particle.color * GetColor(), UiMesh::CornersOf(uv));
    }
}

}  // namespace vestiq
