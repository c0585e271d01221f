#include "content/locations/locations.h"
#include "content/models/outdoors.h"

namespace vestiq {
namespace {

StoreStyle Bakery() {
    return {
        .walls = Color::Hex(0xF59AA8),
        .awning = Color::Hex(0x8A5FD6),
        .floor = StoreStyle::Floor::Planks,
        .floorLight = Color::Hex(0xFBE3C0),
        .floorDark = Color::Hex(0xF0CB9C),
        .stalls = paint::cream,
        .counters = Color::Hex(0xFFD9DF),
        .counterTops = Color::Hex(0x7A4A34),
        .uniform = Color::Hex(0xF57F96),
        .hat = StaffHat::Toque,
    };
}

LandStyle VillageGreen() {
    using namespace outdoors;
    constexpr Color kDeep = Color::Hex(0x45B55E), kFresh = Color::Hex(0x6BC94F), kWillow = Color::Hex(0x9AD455);
    return {
        .trees = {Willow(kWillow), Willow(kFresh), RoundTree(kDeep), RoundTree(kFresh),
                  RoundTree(Color::Hex(0xFFB3CF))},
        .undergrowth = {Bush(kDeep), Bush(kFresh), Flowers(kWhite), Flowers(paint::pink), Flowers(paint::orange),
                        Rock(paint::silver)},
        .houses = {Cottage(paint::cream, paint::red), Cottage(Color::Hex(0xFFE2A8), paint::steel),
                   Cottage(Color::Hex(0xDCEEFF), paint::orange)},
        .vehicles = {Car(paint::red), Car(paint::yellow), Car(paint::blue), Car(paint::cream), Car(paint::purple)},
        .landmarks = {{Pond(), {-10.4f, -0.06f, -13}}, {Pond().Turned(0, 160, 0), {10.6f, -0.06f, -70}}},
    };
}

}  // namespace

LocationStyle WillowGreen() {
    return {.stores = {{{"greengrocer", {}}, {"bakery", Bakery()}}}, .land = VillageGreen()};
}

}  // namespace vestiq
