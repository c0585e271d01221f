/*
 * Assembles trees, a cottage, street furniture, a car, road markings and a pond from simple
 * shapes, with the main colours mostly passed in by the caller. Trunk and Foliage are shared by
 * the plants. Each function returns a fresh mesh around the origin and keeps no state, so placing
 * it is up to the caller.
 */
#include "content/models/outdoors.h"

#include "content/models/fittings.h"
#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq::outdoors {
namespace {

// The profile does not close at the top, so the foliage has to cover it. RoundTree's trunk ends at
// 1.4, inside a crown that reaches from 1 to 3.
Mesh Trunk(float height) { return Lathe({{0.28f, 0}, {0.17f, 0.35f}, {0.15f, height}}, paint::bark, 6); }

Mesh Foliage(float radius, Color color) { return Geosphere(radius, color, 1).Faceted(); }

}  // namespace

Mesh RoundTree(Color leaves) {
    return Trunk(1.4f) + Foliage(1, leaves).At(0, 2, 0) + Foliage(0.62f, leaves.Shaded(1.1f)).At(0.55f, 1.55f, -0.5f);
}

Mesh Willow(Color leaves) {
    Mesh strand = Lathe({{0, 0.7f}, {0.3f, 1.2f}, {0.42f, 2.2f}, {0, 2.85f}}, leaves, 5).Faceted();
    // Order matters here: a strand is tilted so that its top leans inwards, then pushed out by
    // 1.25, and only then copied every 45 degrees around the trunk.
    return Trunk(2) + Foliage(1.1f, leaves.Shaded(1.08f)).Scaled(1, 0.7f, 1).At(0, 2.55f, 0) +
           Around(strand.Turned(-8, 0, 0).At(0, 0, 1.25f), 8);
}

Mesh Bush(Color leaves) {
    return Foliage(0.55f, leaves).At(0, 0.3f, 0) +
           Geosphere(0.4f, leaves.Shaded(1.12f), 0).Faceted().At(0.5f, 0.2f, -0.2f);
}

Mesh Flowers(Color petals) {
    Mesh flower = (Disc(0.16f, petals, 5) + Disc(0.06f, paint::yellow, 4).At(0, 0.01f, 0)).At(0, 0.2f, 0);
    return flower + flower.At(0.42f, 0.05f, 0.2f) + flower.At(-0.1f, -0.04f, 0.48f);
}

// Half the height is 0.4 * 0.7 = 0.28, so at 0.1 the rock sits partly in the ground and shows no
// round underside.
Mesh Rock(Color color) { return Geosphere(0.4f, color, 0).Scaled(1.2f, 0.7f, 1).Faceted().At(0, 0.1f, 0); }

Mesh Cottage(Color walls, Color roof) {
    // Upright turns the prism's thickness of 3 towards the viewer, and the move by 1.5 centres it
    // over the walls. Its base dips 0.1 into them.
    Mesh gable = Upright(Prism({{-1.7f, -0.1f}, {1.7f, -0.1f}, {0, 1.15f}}, 3, walls)).At(0, 2.1f, 1.5f);
    // The gable rises 1.25 over 1.7, about 36 degrees, which is the turn used here. The slab
    // starts 0.05 beyond the ridge so that both halves overlap there.
    Mesh slope = Box({2.5f, 0.18f, 3.4f}, roof, 0.06f).At(1.2f, 0, 0).Turned(0, 0, -36).At(0, 3.22f, 0);
    Mesh window = fittings::ShopWindow({0.65f, 0.7f}).At(1.05f, 1.2f, -1.5f);
    return Box({3.4f, 2, 3}, walls) + gable + slope.Paired() + window.Paired() +
           Box({0.75f, 1.4f, 0.1f}, roof.Shaded(0.85f)).At(0, 0, -1.5f) +
           Box({0.45f, 1.1f, 0.45f}, walls.Shaded(0.9f)).At(0.9f, 2.5f, 0.6f);
}

Mesh LampPost() {
    return Cone(0.16f, 0.3f, paint::ink, 6, 0.06f) + Cylinder(0.05f, 2.1f, paint::ink, 5) +
           Cone(0.12f, 0.34f, Color::Hex(0xFFF0B0), 6, 0.21f).At(0, 2.1f, 0) +
           Cone(0.26f, 0.2f, paint::ink, 6).At(0, 2.44f, 0);
}

Mesh Bench() {
    Mesh plank = Box({1.6f, 0.07f, 0.22f}, paint::wood);
    return Repeated(plank, 2, {0, 0, 0.26f}).At(0, 0.4f, 0) + plank.Turned(-75, 0, 0).At(0, 0.75f, 0.32f) +
           Box({0.1f, 0.4f, 0.5f}, paint::ink).At(0.6f, 0, 0).Paired();
}

Mesh CentreLine(Color color) { return Tile({1.7f, 0.14f}, color); }

Mesh ZebraCrossing(Color color) {
    // The strip in slot 1 is 0.2 deep, enough to cover a CentreLine of 0.14 that runs through the
    // crossing. Six stripes leave z = 0 in the gap between the middle two, where the line would
    // otherwise show.
    return Tile({3.2f, 0.2f}, kWhite).InSlot(1) + Repeated(Tile({2.2f, 0.4f}, color).At(0, 0.01f, 0), 6, {0, 0, 0.74f});
}

Mesh Car(Color color) {
    // Pairing gives the front and rear wheels of one side, and the copy scaled by -1 along z gives
    // the other side. The tyres reach 0.7 and so stand 0.05 out from the body.
    Mesh wheel = Upright(Cylinder(0.32f, 0.2f, paint::coal, 10) + Disc(0.15f, paint::silver, 8).At(0, 0.205f, 0))
                     .At(0.85f, 0.32f, -0.5f)
                     .Paired();
    Mesh lamps = Repeated(Box({0.1f, 0.14f, 0.24f}, Color::Hex(0xFFF0B0)), 2, {0, 0, 0.7f}).At(1.31f, 0.58f, 0);
    Mesh cabin = Box({1.5f, 0.6f, 1.1f}, paint::glass, 0.14f) +
                 Box({1.4f, 0.12f, 1.06f}, color, 0.06f).At(0, 0.52f, 0) + Box({0.1f, 0.55f, 1.12f}, color);
    return Box({2.7f, 0.62f, 1.3f}, color, 0.18f).At(0, 0.26f, 0) + cabin.At(-0.15f, 0.76f, 0) + wheel +
           wheel.Scaled(1, 1, -1) + lamps;
}

Mesh Pond() {
    auto pool = [](float margin, Color color, float height) {
        return (Disc(2 + margin, color, 20) + Disc(1.4f + margin, color, 16).At(0.7f, 0, -2)).At(0, height, 0);
    };
    Mesh pad = Disc(0.26f, paint::leaf, 7).At(0, 0.05f, 0);
    // Bank, shallows and deep water are the same outline at shrinking margins. Each smaller one
    // must lie higher than the last, or the larger would hide it.
    return pool(0.3f, Color::Hex(0xEBDCA8), 0.01f) + pool(0, Color::Hex(0x7AD0F5), 0.02f) +
           pool(-0.45f, Color::Hex(0x5DBDF0), 0.03f) + pad.At(-0.8f, 0, 0.5f) + pad.At(-0.3f, 0, 0.9f) +
           pad.At(0.9f, 0, -1.9f);
}

}  // namespace vestiq::outdoors
