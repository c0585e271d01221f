#pragma once

#include "engine/scene/object.h"

namespace vestiq {

// A piece of the partner layer in the game's own interface. It removes itself when the layer is off.
class ZentaraWidgetBase : public Component {
public:
    void Open() { GetObject()->SetActive(true); }
    void Close() { GetObject()->SetActive(false); }

    // What the player sees of it. It appears once the layer has started, since it could answer no tap before.
    Ref<Object> face;

protected:
    void OnCreate() override;
};

class ZentaraTopSideWidget : public ZentaraWidgetBase {};

}  // namespace vestiq
