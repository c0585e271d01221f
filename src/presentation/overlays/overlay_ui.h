#pragma once

#include <vector>

#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/text/text.h"
#include "simulation/ports/sound.h"

namespace vestiq {

class BusinessEntityBase;

// The button that floats by a till, an item or a manager, with its level or its price.
class OverlayUI : public Component {
public:
    Ref<Text> level;
    Ref<PointerTrigger> trigger;
    Ref<Object> padlock;
    // The first shows when a level can be bought, and the second, if there is one, when ten can.
    std::vector<Ref<Object>> upgradeIcons;
    Ref<Object> upgradeIconsGroup;
    float tapTimeout = 0.35f;

    std::vector<Ref<Graphic>> buttonModels;
    Color interactable;
    Color notInteractable;
    // Takes the place of `interactable` on a price that can be paid.
    Color affordable;

protected:
    void OnStart() override;
    virtual void OnPointerClick() = 0;

    void ShowUnlocked(std::string_view text) { Show(text, interactable, false); }
    void ShowLocked(std::string_view text) { Show(text, notInteractable, true); }
    void ShowPrice(const BusinessEntityBase& entity);
    void ShowUpgrades(const BusinessEntityBase& entity);

    // Unlocks a till or an item that is next in line, if the store can pay, with the view's effect and `sound`. One
    // that is not next in line has its panel opened instead.
    template <class View, class Entity>
    static void UnlockOrOpen(View& view, Entity& entity, std::string_view sound) {
        if (!entity.CanUnlock()) return view.Open();
        entity.Unlock();
        if (!entity.Unlocked()) return;
        view.OnUnlock();
        Port<ISound>().Play(sound);
    }

private:
    void Show(std::string_view text, Color tint, bool locked);
};

}  // namespace vestiq
