#pragma once

#include "presentation/details/level_panel.h"
#include "presentation/dialogs/video_offers.h"

namespace vestiq {

// Shows the manager, upgrades them and leads to their boost.
class ManagerDetailsUI : public LevelPanel {
public:
    Ref<Text> capacity;
    Ref<Text> travelTime;
    Ref<Text> tillProcessingTime;
    Ref<Text> totallingTime;
    Ref<Button> boostButton;
    Ref<ManagerBoostMenu> boostMenu;

    Ref<Manager> GetManager() const { return manager; }
    void Open(Ref<Manager> shown);
    void Close() override;

private:
    BusinessEntityBase& Entity() const override;
    std::string_view BigUpgradeSound() const override { return "upgradeManagerBig"; }
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Manager> manager;
    // What was left of the boost when the panel was opened.
    double boostTime = 0;
};

}  // namespace vestiq
