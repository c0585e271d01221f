#pragma once

#include "presentation/boosts/boost_view.h"
#include "presentation/dialogs/panel.h"

namespace vestiq {

// The row of a running boost, which goes when the boost ends.
class ActiveBoostButton : public Component {
public:
    BoostView view;
    Ref<Text> timeLeft;

    void SetBoost(Record<BoostDataObject> value);

private:
    void OnUpdate() override;
    double SecondsLeft() const;
    void ShowTime();

    Record<BoostDataObject> boost;
};

// The row of one unit that the player owns.
class InactiveBoostButton : public Component {
public:
    BoostView view;
    Ref<Button> use;

    void SetBoost(Record<BoostDataObject> boost);
};

// Asks before a unit is used.
class InactiveBoostContent : public Panel {
public:
    BoostView view;
    Ref<Button> use;
    // The row that opened it.
    Ref<InactiveBoostButton> button;

    void SetBoost(Record<BoostDataObject> boost);

private:
    void Use(Record<BoostDataObject> boost);
};

}  // namespace vestiq
