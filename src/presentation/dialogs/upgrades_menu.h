#pragma once

#include <map>

#include "engine/ui/controls/scroll_view.h"
#include "presentation/dialogs/panel.h"
#include "simulation/store/upgrade_manager.h"

namespace vestiq {

// One upgrade on offer. Its first child is shown only while it is in view.
class UpgradeMenuItem : public Component {
public:
    Ref<Text> title;
    Ref<Text> price;
    Ref<SpriteGraphic> icon;
    Ref<SpriteGraphic> currency;
    Ref<Button> button;

    Ref<UpgradeManager::Upgrade> upgrade;
    Ref<Store> store;

private:
    void OnCreate() override { scrollRect = GetInParent<ScrollView>(); }
    void OnLateUpdate() override;

    Ref<ScrollView> scrollRect;
};

// Lists the upgrades that the current store has not bought yet.
class UpgradesMenu : public Panel {
public:
    Ref<Text> title;
    Ref<ScrollView> scrollRect;
    // Its first child is the template of the rows.
    Ref<Object> list;
    // Shown when everything is bought.
    Ref<Object> none;
    // An upgrade for one item shows that item instead.
    std::map<UpgradeType, SpriteRef> icons;

    void Purchase(Ref<UpgradeManager::Upgrade> upgrade, Ref<UpgradeMenuItem> row);

private:
    void OnEnable() override;
    void OnUpdate() override { none->SetActive(list->ChildCount() < 2); }
    void AddRow(Ref<UpgradeManager::Upgrade> upgrade);
    std::string TitleOf(const UpgradeManager::Upgrade& upgrade) const;

    Ref<Store> store;
};

}  // namespace vestiq
