#pragma once

#include <cmath>

#include "engine/scene/object.h"

namespace vestiq {

struct Helpers {
    // Takes a value from one range to another. Every value of an empty range goes to the nearer end.
    static float LMapUnclamped(float interp, float fromMin, float fromMax, float toMin, float toMax) {
        if (fromMin == fromMax) return interp < fromMin ? toMin : toMax;
        return (interp - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
    }

    static float LMap(float interp, float fromMin, float fromMax, float toMin, float toMax) {
        float mapped = LMapUnclamped(interp, fromMin, fromMax, toMin, toMax);
        return mapped < toMin ? toMin : mapped > toMax ? toMax : mapped;
    }

    // Halves round up, below zero too.
    static int RoundToNearest(float num) { return static_cast<int>(std::floor(num + 0.5f)); }
};

struct TransformExtensions {
    // The T on the child at a path such as "card/title"; null when there is none.
    template <class T>
    static Ref<T> Find(Ref<Object> object, std::string_view path) {
        auto child = object->Find(path);
        return child ? child->Get<T>() : nullptr;
    }
};

}  // namespace vestiq
