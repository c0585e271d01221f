#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace vestiq {

class Customer;

// The bubble over the figure above it: why its customer leaves unhappy, or the badge of a thief or a VIP.
class CustomerHud : public Component {
public:
    SpriteRef waiting;
    SpriteRef thief;
    SpriteRef bronzeVIP;
    SpriteRef silverVIP;
    SpriteRef goldVIP;

    // It shows only while there is something to say.
    Ref<Object> canvas;
    Ref<Image> image;
    Ref<Object> cross;
    // On a thief's bubble it makes the arrest; any other lets taps through.
    Ref<Button> button;

private:
    void OnStart() override;
    void OnUpdate() override;
    SpriteRef Complaint() const;
    SpriteRef Badge() const;

    Ref<Customer> customer;
};

}  // namespace vestiq
