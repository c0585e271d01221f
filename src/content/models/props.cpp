/*
 * Creates the scene objects that show a mesh, and copies meshes into rows and rings. The creators
 * build on one another: Point makes the object, Prop adds a renderer, FixedProp trims the mesh,
 * SolidProp and GroundProp choose the shadow mode, and Furniture adds an obstacle.
 */
#include "content/models/props.h"

#include "engine/navigation/navigation_surface.h"

namespace vestiq {

Ref<Object> Point(Ref<Object> parent, std::string name, Vec3 position) {
    auto object = Object::Create(std::move(name), parent);
    object->SetLocalPosition(position);
    return object;
}

Ref<MeshRenderer> Prop(Ref<Object> parent, std::string name, SharedMesh mesh, Vec3 position) {
    return Point(parent, std::move(name), position)->Add<MeshRenderer>(std::move(mesh));
}

Ref<MeshRenderer> FixedProp(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position) {
    // All four directions have negative z and point upwards, so a fixed prop should not be turned
    // round later to show its back.
    const std::vector<Vec3> towardsCameras{
        {-0.7f, 0.5f, -0.9f}, {0.7f, 0.5f, -0.9f}, {-0.7f, 1, -0.3f}, {0.7f, 1, -0.3f}};
    return Prop(parent, std::move(name), Share(mesh.SeenFrom(towardsCameras)), position);
}

Ref<MeshRenderer> SolidProp(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position) {
    auto prop = FixedProp(parent, std::move(name), mesh, position);
    prop->shadows = MeshRenderer::Shadows::Cast;
    return prop;
}

Ref<MeshRenderer> GroundProp(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position) {
    auto prop = FixedProp(parent, std::move(name), mesh, position);
    prop->shadows = MeshRenderer::Shadows::Receive;
    return prop;
}

Ref<MeshRenderer> Furniture(Ref<Object> parent, std::string name, const Mesh& mesh, Vec3 position) {
    auto prop = SolidProp(parent, std::move(name), mesh, position);
    // The bounds come from the full mesh, not the trimmed one that is drawn.
    prop->GetObject()->Add<Obstacle>(mesh.GetBounds());
    return prop;
}

Mesh Repeated(const Mesh& mesh, int count, Vec3 step) {
    Mesh all;
    // Centres the row on the origin: three copies sit at -1, 0 and 1 steps, two at -0.5 and 0.5. A
    // count of zero gives an empty mesh.
    for (int i = 0; i < count; ++i) all += mesh.At(step * (static_cast<float>(2 * i + 1 - count) / 2));
    return all;
}

Mesh Around(const Mesh& mesh, int count) {
    Mesh all;
    for (int i = 0; i < count; ++i) all += mesh.Turned(0, 360 * static_cast<float>(i) / static_cast<float>(count), 0);
    return all;
}

}  // namespace vestiq
