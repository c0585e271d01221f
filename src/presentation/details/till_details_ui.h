#pragma once

#include "engine/ui/controls/dropdown.h"
#include "presentation/details/level_panel.h"

namespace vestiq {

class Till;

// Shows one till, upgrades it and chooses what it sells.
class TillDetailsUI : public LevelPanel {
public:
    Ref<Text> tillIndex;
    Ref<Text> price;
    Ref<Text> upgradeIncrease;
    Ref<Text> rate;
    Ref<Dropdown> dropdown;
    Ref<Button> previous;
    Ref<Button> next;
    // For the figures that the best setup raises.
    Color bestSetup;

    Ref<Till> GetTill() const { return till; }
    void Open(Ref<Till> shown);
    void Close() override;

private:
    BusinessEntityBase& Entity() const override;
    std::string_view BigUpgradeSound() const override { return "upgradeTillBig"; }
    void OnCreate() override;
    void OnUpdate() override;

    void ShowTakings();
    void ShowOptions();

    Ref<Till> till;
};

}  // namespace vestiq
