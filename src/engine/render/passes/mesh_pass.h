#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/passes/shadow_map.h"

namespace vestiq {

// Draws the mesh renderers that a camera can see. Light and fog are worked out for vertices, not for pixels, which is
// what lets a machine with no graphics card keep up.
class MeshPass {
public:
    MeshPass();

    // May draw into a target of its own, so it comes before the frame's is bound.
    void Prepare(const Camera& camera);
    void DrawSolid();
    void DrawSeeThrough();

private:
    // One slot of one renderer. Lower ranks are drawn first.
    struct Piece {
        Ref<MeshRenderer> renderer;
        size_t slot;
        float rank;
    };

    void Gather(const Camera& camera);
    void Draw(std::vector<Piece>& pieces, const ShaderProgram& program);

    ShaderProgram plain;
    ShaderProgram shadowed;
    MeshBuffers buffers;
    ShadowMap shadows;
    std::vector<Piece> solid, ground, seeThrough;
};

}  // namespace vestiq
