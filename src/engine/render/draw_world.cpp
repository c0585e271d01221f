#include "engine/render/draw_world.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/particle_pass.h"
#include "engine/render/passes/render_target.h"

namespace vestiq {
namespace {

// Edges are smoothed by drawing large and scaling down. A dense screen needs less of that, or none.
Size Supersampled(Size size) {
    constexpr float kMostScale = 1.5f;
    constexpr float kMostPixels = 1.8e6f;
    float scale = std::sqrt(kMostPixels / static_cast<float>(size.x * size.y));
    return {Vec2(size) * std::clamp(scale, 1.0f, kMostScale)};
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

class WorldPainter {
public:
    void Paint(const Camera& camera, Size size) {
        meshes.Prepare(camera);
        glEnable(GL_DEPTH_TEST);
        PaintScenery(camera.smoothEdges ? Supersampled(size) : size, camera.backdrop.value_or(camera.background));
        // A software renderer fills in what it has been handed while it is given the rest.
        glFlush();
        meshes.DrawOtherSolids();
        glFlush();
        BeginBlending();
        meshes.DrawSeeThrough();
        particles.Draw(camera);
        EndBlending();
        glDisable(GL_DEPTH_TEST);
        target.CopyToWindow(size);
        glFlush();
    }

private:
    // The camera is at rest for most of the time, and then a copy of the scenery costs far less than drawing it.
    void PaintScenery(Size size, Color background) {
        bool atRest = meshes.SceneryIsUnchanged() && size == lastSize && background == lastBackground;
        lastSize = size;
        lastBackground = background;
        if (std::exchange(sceneryIsKept, atRest) && atRest) return target.CopyFrom(keptScenery);
        target.Bind(size);
        Clear(background);
        meshes.DrawScenery();
        if (!atRest) return;
        keptScenery.CopyFrom(target);
        target.Bind(size);
    }

    static void BeginBlending() {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }

    static void EndBlending() {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    RenderTarget target{RenderTarget::Depth::With};
    RenderTarget keptScenery{RenderTarget::Depth::With};
    bool sceneryIsKept = false;
    Size lastSize;
    Color lastBackground;
    MeshPass meshes;
    ParticlePass particles;
};

}  // namespace

void DrawWorld(Size size) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    Ref<Camera> camera = Camera::Main();
    if (camera) Shared<WorldPainter>().Paint(*camera, size);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    if (!camera) Clear(kBlack);
}

}  // namespace vestiq
