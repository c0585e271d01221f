/*
 * Builds particle recipes, which are plain lists of emitters, and hangs them on scene objects. A
 * caller picks a recipe function, may edit the list it gets back, and passes it to Effect, which
 * creates the object and hands the list over. The recipes take their meshes from one shared set,
 * and two of them extend another: Confetti adds to StarBurst, and Puff adds to CoinFountain.
 * Bursts set a count in burst, while streams set a rate in perSecond. The designated initializers
 * must keep the order in which Emitter declares its fields.
 */
#include "content/models/effects.h"

#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

// Scrap, star, glint, cloud and ring are plain white so that an emitter's colors can tint them.
// Coin and note carry their own paint, and the recipes that use them leave colors unset.
struct ParticleShapes {
    SharedMesh scrap = Share(Tile({1, 0.6f}, kWhite));
    SharedMesh star = Share(Polygon(StarOutline(5, 0.25f, 0.55f), kWhite));
    SharedMesh glint = Share(Polygon(StarOutline(4, 0.15f, 0.55f), kWhite));
    SharedMesh cloud = Share(Disc(0.5f, kWhite, 10));
    SharedMesh ring = Share(Ring(0.42f, 0.5f, kWhite, 20));
    SharedMesh coin = Share(Disc(0.5f, Color::Hex(0xE89A16), 10) + Disc(0.37f, paint::yellow, 10));
    SharedMesh note = Share(Tile({1, 0.56f}, Color::Hex(0x2FA24E)) + Tile({0.84f, 0.4f}, paint::banknote) +
                            Disc(0.14f, paint::cream, 6));
};

const ParticleShapes& Shapes() { return Shared<ParticleShapes>(); }

std::vector<Color> PartyColors() {
    return {paint::red, paint::yellow, paint::blue, paint::purple, paint::pink, paint::banknote};
}

// No speed is set here: the widening comes from growth, over half a second of life.
ParticleEffect::Emitter Shockwave(Color color) {
    return {.shape = Shapes().ring,
            .colors = {color},
            .onGround = true,
            .burst = 1,
            .life = {0.5f},
            .size = {1},
            .growth = 4.5f};
}

}  // namespace

// Returns the component, not the object that Point creates for it. Name and recipe are taken by
// value and moved on, so a temporary recipe passes through without copying its emitters.
Ref<ParticleEffect> Effect(Ref<Object> parent, std::string name, EffectRecipe recipe, Vec3 position) {
    return Point(parent, std::move(name), position)->Add<ParticleEffect>(std::move(recipe));
}

namespace effects {

EffectRecipe Confetti() {
    // StarBurst supplies the first two emitters, the ring and the stars; the scraps are appended
    // as the third.
    EffectRecipe recipe = StarBurst(paint::gold);
    recipe.push_back({.shape = Shapes().scrap,
                      .colors = PartyColors(),
                      .burst = 40,
                      .radius = 0.6f,
                      .spread = 45,
                      .speed = {6, 12},
                      .life = {1.1f, 1.7f},
                      .size = {0.22f, 0.32f},
                      .gravity = 8,
                      .drag = 2.6f,
                      .spin = 300,
                      .tumble = 700});
    return recipe;
}

// The stars mix the given color with a version halfway to white, while the ring keeps the pure
// color.
EffectRecipe StarBurst(Color color) {
    return {Shockwave(color),
            {.shape = Shapes().star,
             .colors = {color, Lerp(color, kWhite, 0.5f)},
             .burst = 10,
             .spread = 70,
             .speed = {5, 8},
             .life = {0.6f, 0.9f},
             .size = {0.35f, 0.6f},
             .growth = 0.5f,
             .gravity = 4,
             .drag = 3,
             .spin = 240}};
}

EffectRecipe CoinFountain(int coins) {
    return {{.shape = Shapes().coin,
             .burst = coins,
             .radius = 0.2f,
             .spread = 26,
             .speed = {5, 8},
             .life = {0.7f, 0.9f},
             .size = {0.34f, 0.44f},
             .gravity = 15,
             .spin = 90,
             .tumble = 600}};
}

EffectRecipe Banknotes(int notes) {
    return {{.shape = Shapes().note,
             .burst = notes,
             .radius = 0.2f,
             .spread = 38,
             .speed = {4, 7},
             .life = {0.6f, 0.9f},
             .size = {0.5f, 0.6f},
             .gravity = 7,
             .drag = 2.2f,
             .spin = 200,
             .tumble = 300}};
}

// The cloud goes in at the front, so it is emitter 0 and the twelve coins are emitter 1. A spread
// of 180 sends it in all directions, unlike the narrow 26 of the coins.
EffectRecipe Puff() {
    EffectRecipe recipe = CoinFountain(12);
    recipe.insert(recipe.begin(), {.shape = Shapes().cloud,
                                   .colors = {kWhite, paint::silver},
                                   .burst = 14,
                                   .spread = 180,
                                   .speed = {3, 5},
                                   .life = {0.45f, 0.7f},
                                   .size = {0.8f, 1.2f},
                                   .growth = 0.4f,
                                   .drag = 4});
    return recipe;
}

// The color is listed twice against one white, which weights the mix towards it.
EffectRecipe Sparkles(Color color) {
    return {{.shape = Shapes().glint,
             .colors = {color, color, kWhite},
             .perSecond = 9,
             .radius = 0.65f,
             .speed = {0.8f, 1.6f},
             .life = {0.7f, 1},
             .size = {0.3f, 0.5f},
             .growth = 0.3f,
             .spin = 90}};
}

EffectRecipe RisingCoins() {
    return {{.shape = Shapes().coin,
             .perSecond = 5,
             .radius = 0.7f,
             .speed = {1, 1.6f},
             .life = {1, 1.3f},
             .size = {0.28f, 0.36f},
             .tumble = 360}};
}

// The rate times the life gives the number of flakes in the air: 34 per second for 5 seconds is
// about 170. Raising either one raises the particle load in proportion.
EffectRecipe Snowfall() {
    return {{.shape = Shapes().cloud,
             .perSecond = 34,
             .radius = 19,
             .spread = 90,
             .speed = {0.5f, 2},
             .life = {5},
             .size = {0.1f, 0.2f},
             .gravity = 1.1f,
             .drag = 0.6f}};
}

EffectRecipe Flyers() {
    return {{.shape = Shapes().scrap,
             .colors = PartyColors(),
             .perSecond = 9,
             .spread = 40,
             .speed = {3, 4.5f},
             .life = {1, 1.4f},
             .size = {0.24f, 0.32f},
             .gravity = 3,
             .drag = 1.6f,
             .spin = 200,
             .tumble = 500}};
}

// At 2.5 rings per second, each living 0.7 seconds, one or two are visible at a time (1.75 on
// average).
EffectRecipe Ripples(Color color) {
    return {{.shape = Shapes().ring,
             .colors = {color},
             .onGround = true,
             .perSecond = 2.5f,
             .life = {0.7f},
             .size = {0.8f},
             .growth = 2.8f}};
}

}  // namespace effects
}  // namespace vestiq
