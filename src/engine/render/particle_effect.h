#pragma once

#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/listed.h"

namespace vestiq {

// Throws small unlit shapes from its object, in a burst or a steady stream. They fly on in world space.
class ParticleEffect : public Listed<ParticleEffect> {
public:
    // Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Emitter {
        // Flat, facing up and about one unit across. It is turned to the camera unless it lies on the ground.
        SharedMesh shape;
        std::vector<Color> colors{kWhite};
        bool onGround = false;
        int burst = 0;
        float perSecond = 0;
        // Particles start within a disc of this radius and leave within `spread` degrees of straight up.
        float radius = 0;
        float spread = 0;
        Range speed;
        Range life{1};
        Range size{0.3f};
        // The size at the end of its life, as a factor.
        float growth = 1;
        float gravity = 0;
        // The rate at which the air slows it, per second.
        float drag = 0;
        // The most degrees a second that it turns in its own plane, and end over end.
        float spin = 0;
        float tumble = 0;
    };

    struct Particle {
        size_t emitter;
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float spin;
        float tumble;
        float life;
        float age = 0;
    };

    explicit ParticleEffect(std::vector<Emitter> emitters = {}) : emitters(std::move(emitters)) {}

    std::vector<Emitter> emitters;
    // Multiplies the colour of every new particle.
    Color startColor;
    bool playOnEnable = false;
    bool destroyWhenDone = false;
    bool realTime = false;

    // Throws the bursts and starts the streams.
    void Play();
    // Ends the streams; what is in the air flies on.
    void Stop() { streaming = false; }
    // While it streams or, if it has only bursts, until their last particle is gone.
    bool IsPlaying() const { return HasStreams() ? streaming : !particles.empty(); }

    const std::vector<Particle>& Particles() const { return particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    bool HasStreams() const;
    void Emit(size_t emitter, int count);
    void Stream(float seconds);
    void Fly(float seconds);

    std::vector<Particle> particles;
    bool streaming = false;
    double streamTime = 0;
};

}  // namespace vestiq
