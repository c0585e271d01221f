#pragma once

#include <string>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/listed.h"

namespace vestiq {

struct Material {
    // Multiplies the colours of the vertices. Below an alpha of 1, what lies behind shows through.
    Color color;
    // A glowing surface keeps its colour whatever the light.
    bool glows = false;
    std::string name;
};

// Shows a mesh at its object.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    // Shadows are worked out once and kept until a caster changes, so only what stands still should cast one: give
    // what moves a BlobShadow. They fall on the level y = 0, and show on the receivers that lie at about that height.
    enum class Shadows { None, Cast, Receive };

    // Starts with a white material for each of the mesh's slots.
    explicit MeshRenderer(SharedMesh mesh, Shadows shadows = Shadows::None);
    explicit MeshRenderer(Mesh mesh, Shadows shadows = Shadows::None) : MeshRenderer(Share(std::move(mesh)), shadows) {}

    std::vector<Material> materials;
    Shadows shadows;
    // From 0 to 1: how far every material is washed out to white.
    float whiteness = 0;

    const SharedMesh& GetMesh() const { return mesh; }
    void SetMesh(SharedMesh value);
    Bounds WorldBounds() const { return mesh->GetBounds().Transformed(GetObject()->LocalToWorld()); }

private:
    SharedMesh mesh;
};

}  // namespace vestiq
