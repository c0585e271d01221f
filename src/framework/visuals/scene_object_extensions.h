#pragma once

#include "engine/ui/graphics/graphic.h"

namespace vestiq {

// Ready-made effects. Each keeps what it must restore on the object it plays on, and so ends with it.
// They run on `owner`, or on that object when there is none.
struct SceneObjectExtensions {
    // From white back to the graphic's colour, in 0.2 seconds of game time.
    static void Flash(Ref<Graphic> graphic, Ref<Component> owner = nullptr);

    // Swings the scale up to `factor` times itself and back, until stopped. Does nothing to an object that pulses.
    static void Pulse(Ref<Object> object, float factor, bool unscaled = false, Ref<Component> owner = nullptr);
    static void StopPulsing(Ref<Object> object);
};

}  // namespace vestiq
