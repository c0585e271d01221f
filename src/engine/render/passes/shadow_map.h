#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/mesh_buffers.h"
#include "engine/render/passes/render_target.h"

namespace vestiq {

// A picture of the ground from above that says how much to darken it: every caster flattened along the sun's rays and
// blurred, and a fainter, wider shade round its foot. The ground then needs a single texture lookup for both.
class ShadowMap {
public:
    ShadowMap();

    // Draws the picture again if the casters or the light have changed, and says whether it did.
    bool Refresh(const Light& light, MeshBuffers& buffers);
    void BindAsTexture() const { picture.BindAsTexture(); }
    // Texture coordinates are a world position's (x, z) times the first pair plus the second.
    Vec4 Mapping() const;

private:
    struct Caster {
        SharedMesh mesh;
        Mat4 place;
        bool operator==(const Caster&) const = default;
    };
    struct Scene {
        std::vector<Caster> casters;
        Vec2 slant;
        Color shade;
        bool operator==(const Scene&) const = default;
    };

    Rect ShadedArea() const;
    void Flatten(Vec2 slant, MeshBuffers& buffers) const;
    void Blur(const RenderTarget& from, Vec2 axis, bool toColor) const;

    ShaderProgram flatten;
    ShaderProgram blur;
    RenderTarget picture;
    RenderTarget halfBlurred;
    Scene drawn;
    Rect area;
};

}  // namespace vestiq
