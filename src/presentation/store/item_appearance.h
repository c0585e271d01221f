#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "simulation/ports/appearances.h"

namespace vestiq {

class Item;

// The stall on which an item is shown.
class ItemAppearance : public IItemAppearance {
public:
    // A customer at one of these faces the way it does.
    std::vector<Ref<Object>> browsePoints;
    // It takes the item's colour.
    Ref<MeshRenderer> stand;
    Ref<Object> itemModel;
    Ref<Object> lockedItemModel;
    // The tints of one material of the renderer on the view's own object.
    Color locked;
    Color unlocked;
    int materialIndex = 0;
    Ref<ParticleEffect> upgradeEffect;
    // The item in a customer's hands, before and after it is paid for.
    SharedMesh picked;
    SharedMesh bought;

    Ref<Item> GetItem() const { return item; }
    void Bind(Ref<Item> value);

    // Opens the panel of an unlocked item.
    void Open() const;
    void OnUnlock() { upgradeEffect->Play(); }
    void OnResetStore() override { upgradeEffect->Play(); }

private:
    void OnUpdate() override;
    void CelebrateNewLevel();

    Ref<Item> item;
    // The level last celebrated.
    int level = 0;
};

}  // namespace vestiq
