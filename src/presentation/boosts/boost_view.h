#pragma once

#include "engine/ui/text/text.h"
#include "simulation/records/boost_data_object.h"

namespace vestiq {

// The parts of a row or popup that tell of a boost. A layout sets those that it has.
struct BoostView {
    Ref<SpriteGraphic> icon;
    // Its strength: "+50%", or from double on, "x3".
    Ref<Text> multiplier;
    Ref<Text> description;
    // "4h", or "Permanent".
    Ref<Text> duration;

    // A missing boost shows nothing new.
    void Show(const Record<BoostDataObject>& boost) const;
};

}  // namespace vestiq
