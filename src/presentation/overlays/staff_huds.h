#pragma once

#include "engine/ui/graphics/graphic.h"

namespace vestiq {

class CurrencyText;
class ManagerAppearance;
class TillAppearance;

// Shows how far the sale has come at the till of the view above it.
class CashierHud : public Component {
public:
    Ref<FillGraphic> progress;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<TillAppearance> view;
};

// Shows what the manager of the view above it carries, and how far the counting has come.
class ManagerHud : public Component {
public:
    Ref<FillGraphic> slider;
    Ref<CurrencyText> money;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<ManagerAppearance> view;
};

}  // namespace vestiq
