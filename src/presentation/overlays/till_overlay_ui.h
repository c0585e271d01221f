#pragma once

#include <optional>

#include "presentation/overlays/overlay_ui.h"

namespace vestiq {

class CurrencyText;
class TillAppearance;

// Unlocks the till of the view above it, or opens its panel. A second button takes the till's money by hand.
class TillOverlayUI : public OverlayUI {
public:
    Ref<CurrencyText> money;
    // The label is on it, and the two show only for an unlocked till.
    Ref<PointerTrigger> collect;
    Ref<Graphic> collectImage;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerClick() override;
    void OnPointerClickCollect();
    double MoneyForTap();

    Ref<TillAppearance> view;
    // The share of one tap in the present burst, and the real time of its latest tap.
    double moneyPerTap = 0;
    std::optional<double> moneyPerTapTs;
};

}  // namespace vestiq
