#pragma once

#include "engine/math/color.h"
#include "engine/scene/templates.h"

// The models for a Fauna. Each stands on the origin and walks along z.
namespace vestiq::animals {

Template Duck(Color feathers);
Template Rabbit(Color fur);
Template Lamb();
Template Crab(Color shell);
Template Turtle();
Template Flamingo();
Template Penguin();
Template Fox();
Template Cat(Color fur);
Template Pigeon();

}  // namespace vestiq::animals
