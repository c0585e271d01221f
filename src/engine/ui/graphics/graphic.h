#pragma once

#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/layout/element.h"

namespace vestiq {

// How a graphic's mesh is drawn. Changing it needs no new mesh.
struct UiMaterial {
    Color color;
    // For a graphic without a sprite.
    TextureRef mainTexture;
};

// Something drawn in an element's rectangle: a plain quad, unless a subclass makes another mesh.
class Graphic : public Component, public ISized {
public:
    UiMaterial material;

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }

    virtual TextureRef MainTexture() const;
    virtual TextureRef AlphaTexture() const { return nullptr; }
    // Lets a graphic refuse the taps that land on its element.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const { return true; }

    float PreferredWidth() override { return 0; }
    float PreferredHeight(float /*width*/) override { return 0; }

    // Made again only when a property, the rectangle or the density has changed.
    const UiMesh& GetMesh();
    Element& GetElement() const;

protected:
    // Fills an empty mesh.
    virtual void OnPopulateMesh(UiMesh& toFill);
    void OnEnable() override { SetDirty(); }
    void SetDirty() { dirty = true; }

    // Stores a property and asks for a new mesh, if the value is another.
    template <class T>
    bool Change(T& property, const T& value) {
        if (property == value) return false;
        property = value;
        SetDirty();
        return true;
    }

private:
    // What the mesh was made for.
    struct Setting {
        Rect rect;
        float density = 0;
        int atlasGeneration = 0;
        bool operator==(const Setting&) const = default;
    };

    mutable Ref<Element> element;
    Color color;
    UiMesh mesh;
    Setting setting;
    bool dirty = true;
};

// A graphic that shows a sprite, or another in its place for a while.
class SpriteGraphic : public Graphic {
public:
    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(const SpriteRef& value) { Change(sprite, value); }
    // The sprite that is shown.
    const SpriteRef& OverrideSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetOverrideSprite(const SpriteRef& value) { Change(overrideSprite, value); }

    TextureRef MainTexture() const override {
        return OverrideSprite() ? OverrideSprite()->GetTexture() : Graphic::MainTexture();
    }
    TextureRef AlphaTexture() const override { return OverrideSprite() ? OverrideSprite()->alphaTexture : nullptr; }

private:
    SpriteRef sprite;
    SpriteRef overrideSprite;
};

// A sprite of which a part can be shown: any progress bar or dial.
class FillGraphic : public SpriteGraphic {
public:
    float FillAmount() const { return fillAmount; }
    // Kept from 0 to 1; what is not a number counts as 0.
    void SetFillAmount(float value) { Change(fillAmount, value > 0 ? std::min(value, 1.0f) : 0.0f); }

private:
    float fillAmount = 1;
};

}  // namespace vestiq
