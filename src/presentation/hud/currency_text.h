#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"

namespace vestiq {

// Makes the label on its object count up or down to each new amount, in real time. The first counts up from 0.
class CurrencyText : public Component {
public:
    // The note beside the label, if any, which changes with the currency.
    Ref<SpriteGraphic> icon;

    double Amount() const { return amount; }
    void SetAmount(double value);
    // The number that is shown now.
    double Current() const;

    const std::string& Currency() const { return currency; }
    void SetCurrency(const std::string& value);

private:
    void OnStart() override { text = Get<Text>(); }
    void OnLateUpdate() override;

    double amount = 0;
    Ref<Text> text;
    double start = 0;
    double ts = 0;
    std::string currency = "$";
    std::optional<double> shown;
};

}  // namespace vestiq
