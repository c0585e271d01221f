#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace vestiq {

// Acts on a short tap of one finger on its object's collider.
class WorldButton : public Component {
public:
    std::function<void()> onClick;

protected:
    virtual void OnPress();
    virtual void OnTap();

private:
    void OnCreate() override;
    void OnRelease();

    double ts = 0;
};

}  // namespace vestiq
