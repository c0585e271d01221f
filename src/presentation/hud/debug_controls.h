#pragma once

#include "engine/ui/controls/slider.h"

namespace vestiq {

class Business;

// Changes the money and the speed of the game, for its developers.
class DebugControls : public Component {
public:
    Ref<PointerTrigger> debugAddMoney;
    Ref<PointerTrigger> debugRemoveMoney;
    // The game runs (value + 1) to the power of `exponent` times as fast.
    Ref<Slider> slider;
    double exponent = 1;

    void OnDebugAddMoney() { MultiplyMoney(2); }
    void OnDebugRemoveMoney() { MultiplyMoney(0.5); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void MultiplyMoney(double factor);

    Ref<Business> business;
};

}  // namespace vestiq
