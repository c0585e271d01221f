/*
 * Keeps meshes in buffers on the graphics card and draws them one slot at a time. MeshBuffers
 * uploads a mesh at its first draw and finds it again by ownership, while TriangleBuffer holds the
 * vertex layout and the two buffers behind it. All of it, destruction included, needs a current GL
 * context.
 */
#include "engine/render/passes/mesh_buffers.h"

#include <cstddef>

namespace vestiq {
namespace {

// While a buffer is bound, GL reads this pointer argument as an offset in bytes into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

void Describe(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), Offset(offset));
}

}  // namespace

TriangleBuffer::TriangleBuffer() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(2, buffers);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this binding, so Draw needs to bind nothing but the layout. The
    // array buffer has to be bound before Describe, which ties each attribute to the buffer bound
    // at that moment.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    Describe(0, 3, offsetof(Mesh::Vertex, position));
    Describe(1, 3, offsetof(Mesh::Vertex, normal));
    Describe(2, 4, offsetof(Mesh::Vertex, color));
}

TriangleBuffer::~TriangleBuffer() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers);
}

void TriangleBuffer::Fill(std::span<const Mesh::Vertex> vertices, std::span<const Mesh::Triangle> triangles,
                          GLenum usage) {
    glBindVertexArray(layout);
    // The array buffer's binding is not part of the vertex array, so it has to be bound again,
    // unlike that of the indices.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), usage);
}

void TriangleBuffer::Draw(size_t firstTriangle, size_t count) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 3), GL_UNSIGNED_INT,
                   Offset(firstTriangle * sizeof(Mesh::Triangle)));
}

void MeshBuffers::Draw(const SharedMesh& mesh, size_t slot) {
    const auto& slots = mesh->Slots();
    auto [entry, isNew] = buffers.try_emplace(mesh);
    // The upload happens once for each mesh. The drawing below counts on the triangles of all
    // slots lying in one run, in the order of the slots.
    if (isNew) entry->second.Fill(mesh->Vertices(), mesh->InSlot(0).Slots()[0], GL_STATIC_DRAW);
    size_t first = 0;
    // With slots of 10, 4 and 6 triangles, slot 2 starts at triangle 14.
    for (size_t earlier = 0; earlier < slot; ++earlier) first += slots[earlier].size();
    entry->second.Draw(first, slots[slot].size());
}

void MeshBuffers::DropUnused() {
    // The weak keys do not keep a mesh alive. They are ordered by owner, which stays the same
    // after the mesh is gone, so expired entries do not upset the map.
    std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace vestiq
