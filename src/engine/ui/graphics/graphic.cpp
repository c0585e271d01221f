/*
 * Keeps a graphic's mesh until a property, its rectangle, the density or the atlas generation
 * changes, the last because old texture coordinates no longer hold.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/core/shared.h"
#include "engine/ui/graphics/atlas.h"

namespace vestiq {

TextureRef Graphic::MainTexture() const {
    return material.mainTexture ? material.mainTexture : Shared<Atlas>().GetTexture();
}

Element& Graphic::GetElement() const {
    if (!element) element = Get<Element>();
    return *element;
}

const UiMesh& Graphic::GetMesh() {
    Change(setting, {GetElement().LocalRect(), GetElement().Density(), Shared<Atlas>().Generation()});
    if (std::exchange(dirty, false)) {
        mesh.Clear();
        OnPopulateMesh(mesh);
    }
    return mesh;
}

void Graphic::OnPopulateMesh(UiMesh& toFill) {
    // Without a texture of its own, every corner reads the atlas's white point at (0, 0).
    toFill.AddQuad(GetElement().LocalRect(), color, Rect{{}, Vec2(material.mainTexture ? 1 : 0)});
}

}  // namespace vestiq
