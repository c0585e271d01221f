/*
 * Describes one location as a single value: two stores, the land round them and the animals that
 * live there. Each helper builds its part afresh, and WillowGreen puts the parts together, so no
 * state is kept between calls. A store sets just the fields in which it differs and keeps the
 * defaults of StoreStyle for the others.
 */
#include "content/locations/locations.h"
#include "content/models/animals.h"
#include "content/models/goods/goods.h"
#include "content/models/outdoors.h"
#include "content/models/props.h"

namespace vestiq {
namespace {

StoreStyle Greengrocer() {
    // The flowers are scaled before they are moved, so the offset is in the units of the finished
    // coping and is not shrunk by 0.8.
    Mesh ivy =
        outdoors::Bush(paint::leaf).Scaled(0.5f) + outdoors::Flowers(paint::pink).Scaled(0.8f).At(-0.1f, 0.3f, -0.2f);
    return {.mascot = GoodFor("🍎").model().Scaled(3), .coping = ivy};
}

StoreStyle Bakery() {
    return {
        .walls = Color::Hex(0xF59AA8),
        .awning = Color::Hex(0x8A5FD6),
        .floor = StoreStyle::Floor::Planks,
        .floorLight = Color::Hex(0xFBE3C0),
        .floorDark = Color::Hex(0xF0CB9C),
        .stalls = Color::Hex(0x9A6248),
        .counters = Color::Hex(0xFFD9DF),
        .counterTops = Color::Hex(0x7A4A34),
        .uniform = Color::Hex(0xF57F96),
        .hat = StaffHat::Toque,
        .mascot = GoodFor("🧁").model().Scaled(3),
    };
}

LandStyle VillageGreen() {
    using namespace outdoors;
    // The trees, bushes and landmarks share these greens, so a change here recolours the willows
    // by the ponds too.
    constexpr Color kDeep = Color::Hex(0x45B55E), kFresh = Color::Hex(0x6BC94F), kWillow = Color::Hex(0x9AD455);
    // The ponds lie at -0.06, just under the 0 on which the willows stand. The second is turned by
    // 160 degrees, so that the two do not look alike.
    return {
        .trees = {Willow(kWillow), Willow(kFresh), RoundTree(kDeep), RoundTree(kFresh),
                  RoundTree(Color::Hex(0xFFB3CF))},
        .undergrowth = {Bush(kDeep), Bush(kFresh), Flowers(kWhite), Flowers(paint::pink), Flowers(paint::orange),
                        Rock(paint::silver)},
        .houses = {Cottage(paint::cream, paint::red), Cottage(Color::Hex(0xFFE2A8), paint::steel),
                   Cottage(Color::Hex(0xDCEEFF), paint::orange)},
        .vehicles = {Car(paint::red), Car(paint::yellow), Car(paint::blue), Car(paint::cream), Car(paint::purple)},
        .landmarks = {{Pond(), {-10.4f, -0.06f, -13}},
                      {Pond().Turned(0, 160, 0), {10.6f, -0.06f, -70}},
                      {Willow(kWillow), {8.7f, 0, -2.6f}},
                      {Willow(kFresh), {-8.7f, 0, -3.4f}},
                      {Willow(kWillow), {-8.7f, 0, -54}},
                      {Willow(kFresh), {8.7f, 0, -55}},
                      {Repeated(Bush(kDeep) + Flowers(paint::pink).At(1.2f, 0, -0.3f), 5, {2.6f, 0, 0}),
                       {-0.5f, 0, -39.9f}}},
    };
}

}  // namespace

LocationStyle WillowGreen() {
    return {.stores = {{{"greengrocer", Greengrocer()}, {"bakery", Bakery()}}},
            .land = VillageGreen(),
            .animals = {animals::Duck(paint::yellow), animals::Rabbit(paint::bronze), animals::Lamb()}};
}

}  // namespace vestiq
