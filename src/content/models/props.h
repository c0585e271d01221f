#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace vestiq {

// An empty object at a place in its parent's space.
Ref<Object> Point(Ref<Object> parent, std::string name, Vec3 position);

// An object that shows a mesh.
Ref<MeshRenderer> Prop(Ref<Object> parent, std::string name, SharedMesh mesh, Vec3 position = {});

// A prop that never turns. The cameras only ever look down on a location from the south, so its hidden side is left
// out.
Ref<MeshRenderer> FixedProp(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position = {});
// A fixed prop that casts a shadow.
Ref<MeshRenderer> SolidProp(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position = {});
// A fixed prop that shadows fall on.
Ref<MeshRenderer> GroundProp(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position = {});
// A solid prop that people walk round.
Ref<MeshRenderer> Furniture(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position = {});

// Stands a shape that faces up on its edge, facing the viewer, with what was its z upwards.
inline Mesh Upright(const Mesh& mesh) { return mesh.Turned(-90, 0, 0); }

// Copies of a mesh, `step` apart and centred on the origin.
Mesh Repeated(const Mesh& mesh, int count, Vec3 step);
// Copies of a mesh, turned evenly round the y axis.
Mesh Around(const Mesh& mesh, int count);

}  // namespace vestiq
