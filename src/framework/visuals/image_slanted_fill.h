#pragma once

#include "engine/ui/graphics/image.h"

namespace vestiq {

// An image whose filled type is a parallelogram, so that a progress bar ends in a leaning edge.
class Image_SlantedFill : public Image {
public:
    using Image::Image;

    float SlantAmount() const override { return slantAmount; }
    // Kept from 0 to 1.
    void SetSlantAmount(float value) { Change(slantAmount, value > 0 ? std::min(value, 1.0f) : 0.0f); }

    // The hit threshold, counted from the other end.
    float EventAlphaThreshold() const { return 1 - alphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float value) { alphaHitTestMinimumThreshold = 1 - value; }

private:
    float slantAmount = 0;
};

}  // namespace vestiq
