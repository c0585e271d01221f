/*
 * Declares a dialog that needs its store before it is enabled, because OnEnable fills it from that
 * store through Refresh.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_particles.h"

namespace vestiq {

class Store;

// Asks whether to unlock a store, and celebrates when that is done.
class StoreUnlockUI : public Component {
public:
    Ref<Text> title;
    Ref<Text> main;
    Ref<Text> storeName;
    Ref<SpriteGraphic> icon;
    Ref<Button> ok;
    Ref<Button> visit;
    Ref<Button> unlock;
    Ref<Button> cancel;

    Ref<Store> GetStore() const { return store; }
    // Does not redraw: a dialog that is already shown needs a Refresh afterwards.
    void SetStore(Ref<Store> value) { store = value; }
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Unlock();
    // Buttons that are not in `buttons` are hidden.
    void Show(std::string_view heading, std::string_view text, std::initializer_list<Ref<Button>> buttons);

    // Refresh dereferences it, so it must not be null by then.
    Ref<Store> store;
};

}  // namespace vestiq
