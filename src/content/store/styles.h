#pragma once

#include <vector>

#include "content/models/effects.h"
#include "content/models/fittings.h"
#include "content/models/outdoors.h"
#include "content/models/paints.h"
#include "content/models/people.h"

namespace vestiq {

// How one store is dressed. Its goods follow from its items: see "content/models/goods/goods.h".
struct StoreStyle {
    enum class Floor { Tiles, Planks };

    Color walls = paint::teal;
    Color trim = paint::cream;
    Color awning = paint::red;
    Floor floor = Floor::Tiles;
    Color floorLight = Color::Hex(0xFFF1D6);
    Color floorDark = Color::Hex(0xF8E2BA);
    Color stalls = paint::wood;
    Color counters = paint::cream;
    Color counterTops = Color::Hex(0x2A8F86);
    Color uniform = paint::teal;
    StaffHat hat = StaffHat::Cap;
    // Stands under the windows, and is no more than a unit across.
    Mesh ornament = fittings::PottedPlant();
    // Stands on the back wall, over the vault.
    Mesh mascot;
    // Runs along the tops of the walls, in lengths of plan::kCopingLength along x.
    Mesh coping;
    bool copingGlows = false;
    // A flat pattern, laid again on each strip of the floor about the strip's middle.
    Mesh inlay;
};

// How the land around a location's stores is dressed.
struct LandStyle {
    struct Landmark {
        Mesh mesh;
        // From the first store's origin.
        Vec3 position;
    };

    Color ground = Color::Hex(0x92D672);
    Color pavement = Color::Hex(0xE4DFE2);
    Color road = Color::Hex(0x737893);
    Color haze = Color::Hex(0xD5EFE0);
    // Scattered at random, the large ones sparsely; list one twice to see it twice as often.
    std::vector<Mesh> trees;
    std::vector<Mesh> undergrowth;
    // These line the far side of the first street.
    std::vector<Mesh> houses;
    // They face along x.
    std::vector<Mesh> vehicles;
    // Nothing is scattered on these. Shadows fall on a flat one.
    std::vector<Landmark> landmarks;
    // These come again beside every store, and are placed from its origin.
    std::vector<Landmark> besideStores;
    // The first lies on every four units of a street, and the second crosses it at each door.
    Mesh markings = outdoors::CentreLine(kWhite);
    Mesh crossing = outdoors::ZebraCrossing(kWhite);
    Mesh lamp = outdoors::LampPost();
    // Falls on each store from above.
    EffectRecipe weather;
};

}  // namespace vestiq
