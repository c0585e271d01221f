#pragma once

#include "framework/state/state_controller.h"
#include "presentation/dialogs/panel.h"

namespace vestiq {

class Item;

// Shows one item, and researches its next level; a video or gems cut the research short.
class ItemDetailsUI : public Panel {
public:
    Ref<Text> title;
    Ref<Text> itemName;
    Ref<SpriteGraphic> itemIcon;
    Ref<Text> level;
    Ref<Text> price;
    Ref<Text> time;
    Ref<Text> upgradeTime;
    Ref<FillGraphic> slider;
    Ref<Button> upgrade;
    Ref<SpriteGraphic> adIcon;
    Ref<Button> gemButton;
    Ref<Text> gemCost;
    Ref<Button> previous;
    Ref<Button> next;

    Ref<Item> GetItem() const { return item; }
    void Open(Ref<Item> shown);
    void Close() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsResearching() const;
    bool SkipsForFree() const;
    double GetGemCost() const;
    // Whether a tap may do something now; it then holds back the next for a moment.
    bool TakesDeed();
    void DoUpgrade();
    void SkipWithGems();
    void ShowFigures();
    void ShowButtons();
    std::string UpgradeLabel() const;

    Ref<Item> item;
    StateController controller;
    // In real seconds.
    double lastDeed = -1e9;
};

}  // namespace vestiq
