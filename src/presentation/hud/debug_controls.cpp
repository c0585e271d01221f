/*
 * Ties a slider to the speed of the game and two held controls to the current store's money.
 */
#include "presentation/hud/debug_controls.h"

#include <cmath>

#include "simulation/business.h"

namespace vestiq {

namespace {

// In each frame that a money control is held.
constexpr double kHoldFactor = 1.1;

}  // namespace

void DebugControls::OnStart() {
    business = Singleton::Get<Business>();
    // The inverse of the formula in the handler, so the slider starts at the present speed. With
    // exponent 2, a multiplier of 9 gives 2, and 2 gives (2 + 1)² = 9 again. The exponent must not
    // be 0.
    slider->SetValue(static_cast<float>(std::pow(business->TimeMultiplier(), 1 / exponent) - 1));
    slider->onValueChanged.Add(this,
                               [this](float value) { business->SetTimeMultiplier(std::pow(value + 1.0, exponent)); });
}

void DebugControls::OnUpdate() {
    if (debugAddMoney->IsPressed()) return MultiplyMoney(kHoldFactor);
    if (debugRemoveMoney->IsPressed()) MultiplyMoney(1 / kHoldFactor);
}

void DebugControls::MultiplyMoney(double factor) {
    Store& store = *business->CurrentStore();
    store.SetMoney(store.Money() * factor);
}

}  // namespace vestiq
