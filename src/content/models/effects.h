#pragma once

#include <string>
#include <vector>

#include "engine/render/particle_effect.h"

namespace vestiq {

using EffectRecipe = std::vector<ParticleEffect::Emitter>;

// A particle effect on a new object.
Ref<ParticleEffect> Effect(Ref<Object> parent, std::string name, EffectRecipe recipe, Vec3 position = {});

namespace effects {

// Bursts.
EffectRecipe Confetti();
EffectRecipe StarBurst(Color color);
EffectRecipe CoinFountain(int coins);
EffectRecipe Banknotes(int notes);
EffectRecipe Puff();

// Streams.
EffectRecipe Sparkles(Color color);
EffectRecipe RisingCoins();
EffectRecipe Flyers();
EffectRecipe Snowfall();
// Rings that spread over the ground.
EffectRecipe Ripples(Color color);

}  // namespace effects
}  // namespace vestiq
