#pragma once

#include "engine/ui/controls/button.h"
#include "services/adverts/house_adverts.h"

namespace vestiq {

// Covers the game while a house advert plays, with its countdown and its Skip button.
class AdvertScreen : public Component {
public:
    Ref<HouseAdverts> adverts;
    Ref<Object> screen;
    // Its children take turns.
    Ref<Object> posters;
    Ref<Text> countdown;
    Ref<FillGraphic> progress;
    Ref<Button> skip;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Show();

    int shown = 0;
};

}  // namespace vestiq
