#pragma once

#include "engine/ui/controls/button.h"
#include "framework/state/state_controller.h"

namespace vestiq {

class Store;

// One store on the map screen. A tap goes there, offers to unlock it, or says why not yet.
class StoreButton : public Component {
public:
    Ref<Text> storeName;
    Ref<Text> price;
    Ref<SpriteGraphic> storeIcon;
    Ref<Object> padlock;
    Ref<Object> priceGroup;
    Ref<Button> button;

    // Replaces the entries under `container`, whose first child is their template, with one for each store.
    static std::vector<Ref<StoreButton>> List(Ref<Object> container, const std::vector<Ref<Store>>& stores);

    Ref<Store> GetStore() const { return store; }
    void SetStore(Ref<Store> value);
    void OnClick();

private:
    void OnStart() override;
    void OnUpdate() override { controller.Update(); }
    bool IsForSale() const;

    StateController controller;
    Ref<Store> store;
};

}  // namespace vestiq
