#pragma once

#include <map>
#include <span>

#include "engine/mesh/mesh.h"
#include "engine/render/gl.h"

namespace vestiq {

// Vertices and triangles on the graphics card. Shaders find position, normal and colour at locations 0, 1 and 2.
class TriangleBuffer {
public:
    TriangleBuffer();
    TriangleBuffer(const TriangleBuffer&) = delete;
    TriangleBuffer& operator=(const TriangleBuffer&) = delete;
    ~TriangleBuffer();

    void Fill(std::span<const Mesh::Vertex> vertices, std::span<const Mesh::Triangle> triangles, GLenum usage);
    void Draw(size_t firstTriangle, size_t count) const;

private:
    GLuint layout = 0;
    GLuint buffers[2] = {};
};

// The graphics card's copies of the meshes, each made when it is first drawn.
class MeshBuffers {
public:
    void Draw(const SharedMesh& mesh, size_t slot);
    void DropUnused();

private:
    std::map<std::weak_ptr<const Mesh>, TriangleBuffer, std::owner_less<>> buffers;
};

}  // namespace vestiq
