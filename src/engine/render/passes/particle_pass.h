#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/passes/mesh_buffers.h"

namespace vestiq {

// Draws every blob shadow and every particle in a single call.
class ParticlePass {
public:
    ParticlePass();

    void Draw(const Camera& camera);

private:
    void AddBlobShadows();
    void AddParticles(const ParticleEffect& effect, Quat facingCamera);
    void Add(const Mesh& shape, const Mat4& place, Color color);

    ShaderProgram program;
    TriangleBuffer buffer;
    Mesh blob;
    Mat4 viewProjection;
    std::vector<Mesh::Vertex> vertices;
    std::vector<Mesh::Triangle> triangles;
};

}  // namespace vestiq
