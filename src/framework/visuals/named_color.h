#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace vestiq {

// Tints its object with a colour of the palette in use.
class NamedColor : public Component {
public:
    std::string color;
    // When given, the materials of this name are tinted instead of the first.
    std::string materialName;
    // The property that takes the colour.
    Color Material::* materialColorName = &Material::color;
    bool includeChildren = false;
    bool includeParticleEffects = false;

    void Refresh();

private:
    void OnStart() override;
    void OnDestroy() override;

    template <class T>
    std::vector<Ref<T>> Targets() const;
    void Tint(MeshRenderer& renderer, Color tint) const;
};

}  // namespace vestiq
