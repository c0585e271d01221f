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
    // The scenery is what casts or receives shadows. This says whether it would be drawn just as in the last frame.
    bool SceneryIsUnchanged() const { return unchanged; }
    void DrawScenery();
    void DrawOtherSolids() { Draw(solid, plain); }
    void DrawSeeThrough() { Draw(seeThrough, plain); }

private:
    // One slot of one renderer. Lower ranks are drawn first.
    struct Piece {
        float rank;
        SharedMesh mesh;
        size_t slot;
        Mat4 place;
        Color tint;
        // Its glow and its whiteness.
        Vec2 finish;

        bool operator==(const Piece&) const = default;
    };
    using Pieces = std::vector<Piece>;

    // What is the same for every piece of a frame. With no light at all, things show in their own colours.
    struct Setting {
        Mat4 viewProjection;
        Vec3 toSun = kUp;
        Color sun = kBlack, sky, ground, fog;
        Vec2 fogRamp;

        bool operator==(const Setting&) const = default;
    };

    struct Scenery {
        Setting setting;
        Pieces casters, ground;

        bool operator==(const Scenery&) const = default;
    };

    static Setting SettingFor(const Camera& camera);
    void Gather(const MeshRenderer& renderer, Vec3 eye);
    void Apply(const ShaderProgram& program) const;
    void Draw(const Pieces& pieces, const ShaderProgram& program);

    ShaderProgram plain;
    ShaderProgram shadowed;
    MeshBuffers buffers;
    ShadowMap shadows;
    Scenery scenery;
    Pieces solid, seeThrough;
    bool unchanged = false;
};

}  // namespace vestiq
