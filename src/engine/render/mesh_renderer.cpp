/*
 * Keeps at least one material for each slot of the mesh, which must not be null.
 */
#include "engine/render/mesh_renderer.h"

namespace vestiq {

MeshRenderer::MeshRenderer(SharedMesh mesh, Shadows shadows) : shadows(shadows) { SetMesh(std::move(mesh)); }

void MeshRenderer::SetMesh(SharedMesh value) {
    mesh = std::move(value);
    // The list never shrinks, so materials already set outlast a change to a mesh with fewer
    // slots.
    if (materials.size() < mesh->Slots().size()) materials.resize(mesh->Slots().size());
}

}  // namespace vestiq
