/*
 * Asks Colors for the colour it is named after and writes it to materials and particle effects,
 * once at the start and again whenever Colors refreshes its registered objects.
 */
#include "framework/visuals/named_color.h"

#include "engine/render/particle_effect.h"
#include "framework/visuals/colors.h"

namespace vestiq {

template <class T>
std::vector<Ref<T>> NamedColor::Targets() const {
    if (includeChildren) return GetObject()->GetAllInChildren<T>(Inactive::Include);
    return Get<T>() ? std::vector{Get<T>()} : std::vector<Ref<T>>();
}

void NamedColor::Refresh() {
    auto palettes = Singleton::Get<Colors>();
    auto tint = palettes ? palettes->Get(color) : std::nullopt;
    // Without palettes or a colour of that name, everything keeps the colour it has.
    if (!tint) return;
    for (const auto& renderer : Targets<MeshRenderer>()) Tint(*renderer, *tint);
    if (!includeParticleEffects) return;
    for (const auto& effect : Targets<ParticleEffect>()) effect->startColor = *tint;
}

void NamedColor::Tint(MeshRenderer& renderer, Color tint) const {
    for (Material& material : renderer.materials) {
        // A materialName of Glass also matches a material called Glass (Instance).
        bool named = material.name == materialName || material.name == materialName + " (Instance)";
        if (materialName.empty() ? &material == &renderer.materials.front() : named) material.*materialColorName = tint;
    }
}

void NamedColor::OnStart() {
    Refresh();
    if (auto palettes = Singleton::Get<Colors>()) palettes->Add(this);
}

void NamedColor::OnDestroy() {
    // Colors calls through its list unchecked, so a destroyed object must leave it.
    if (auto palettes = Singleton::Get<Colors>()) palettes->Remove(this);
}

}  // namespace vestiq
