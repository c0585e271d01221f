#pragma once

#include "engine/scene/object.h"

namespace vestiq {

// The template of every customer's figure.
Ref<Object> CustomerFigure(Ref<Object> parent);

}  // namespace vestiq
