#pragma once

#include "engine/core/random.h"
#include "engine/ui/graphics/graphic.h"

namespace vestiq {

// Small sprites that fly out of an element's rectangle, spin and fade, in real time.
class UiParticles : public Graphic {
public:
    // Each particle takes one of each at random.
    std::vector<SpriteRef> sprites;
    std::vector<Color> colors{kWhite};
    // How many a Play sends out at once, and how many follow each second until Stop.
    int burst = 0;
    float rate = 0;
    bool playsWhenEnabled = false;
    // In seconds and points; each particle has between half and the whole of them.
    float lifetime = 0.9f;
    float speed = 300;
    float size = 22;
    float gravity = 0;

    void Play();
    void Stop() { emitting = false; }
    bool IsPlaying() const { return emitting || !particles.empty(); }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        SpriteRef sprite;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPopulateMesh(UiMesh& toFill) override;
    void Emit();

    std::vector<Particle> particles;
    RandomSource random{1};
    float owed = 0;
    bool emitting = false;
};

}  // namespace vestiq
