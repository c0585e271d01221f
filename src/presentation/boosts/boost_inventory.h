#pragma once

#include "presentation/boosts/boost_buttons.h"

namespace vestiq {

// Lists the boosts that are running, and each unit that the player has not used yet.
class BoostInventory : public Panel {
public:
    // Its first child is the template of its rows.
    Ref<Object> activeContainer;
    // Its first child is a heading, and its second the template of its rows.
    Ref<Object> inactiveContainer;
    Ref<InactiveBoostContent> content;
    // Shown while no boost runs, and while none is owned.
    Ref<Object> none;
    Ref<Object> noneOwned;

    // Does nothing while it is hidden.
    void Refresh();
    void Confirm(Record<BoostDataObject> boost, Ref<InactiveBoostButton> row);
    void OpenShop();

private:
    void OnEnable() override { Refresh(); }
};

}  // namespace vestiq
