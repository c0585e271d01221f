#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"

namespace vestiq {

struct RendererExtensions {
    // Turns it white, and back in a fifth of a second. Its materials may be given other colours meanwhile.
    static void Flash(Ref<MeshRenderer> renderer);
};

// Starts or stops a steady effect, unless it is that way already.
void SetPlaying(ParticleEffect& effect, bool playing);

}  // namespace vestiq
