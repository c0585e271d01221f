#pragma once

#include "engine/scene/listed.h"

namespace vestiq {

// A soft patch of shade on the ground under something that moves.
class BlobShadow : public Listed<BlobShadow> {
public:
    explicit BlobShadow(Vec2 size) : size(size) {}

    // Along x and z. It does not turn with the object.
    Vec2 size;
};

}  // namespace vestiq
