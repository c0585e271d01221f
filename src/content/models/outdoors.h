#pragma once

#include "engine/mesh/mesh.h"

// What stands around a store. Each stands on the origin with its front to the viewer.
namespace vestiq::outdoors {

Mesh RoundTree(Color leaves);
Mesh Willow(Color leaves);
Mesh Bush(Color leaves);
Mesh Flowers(Color petals);
Mesh Rock(Color color);
Mesh Cottage(Color walls, Color roof);
Mesh LampPost();
Mesh Bench();
// These two are painted on a road. Slot 1 takes the road's own colour.
Mesh CentreLine(Color color);
Mesh ZebraCrossing(Color color);
// It faces along x.
Mesh Car(Color color);
// Flat, with a bank and lily pads.
Mesh Pond();

}  // namespace vestiq::outdoors
