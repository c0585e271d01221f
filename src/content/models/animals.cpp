/*
 * Models the animals as templates that can be called again and again to place one under a parent.
 * Each function shapes a body, a set of feet and a tail from simple solids and passes them to
 * Animal, which shares the meshes and wires the moving parts to an AnimalGait. Animals face +z and
 * stand on y = 0, with the parts in sizes before kScale. Helpers such as Fowl and Prowler hold
 * what several species have in common.
 */
#include "content/models/animals.h"

#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"
#include "presentation/scenery/animal_gait.h"

namespace vestiq::animals {
namespace {

// Larger than life, like the people's heads, so that they can be made out from above.
constexpr float kScale = 1.4f;

// The parts that move apart from each other, each as its own mesh. A part left out is an empty
// mesh, and a manner left out keeps the gait's defaults, as for the fox and the cat.
struct Anatomy {
    Mesh body;
    // Those that step together. The others are their mirror image.
    Mesh feet;
    // Modelled with the joint at its own origin, so that it can swing about the place where it is
    // attached.
    Mesh tail;
    // Where that joint sits, measured in the body's space, as the tail is a child of the body.
    Vec3 tailRoot;
    AnimalGait::Manner manner;
};

// Shares the meshes once, when the template is made, so that every animal placed from it uses the
// same ones. The lambda captures what it needs by value, because the anatomy is usually a
// temporary that is gone by the time the template is called.
Template Animal(std::string name, const Anatomy& anatomy) {
    // Mirroring in x turns a right foot into a left one. For four legs it swaps the diagonals:
    // feet at (0.1, 0.18) and (-0.1, -0.18) become (-0.1, 0.18) and (0.1, -0.18).
    return [name, body = Share(anatomy.body), feet = Share(anatomy.feet), others = Share(anatomy.feet.Scaled(-1, 1, 1)),
            tail = Share(anatomy.tail), tailRoot = anatomy.tailRoot, manner = anatomy.manner](Ref<Object> parent) {
        auto root = Object::Create(name, parent);
        root->SetLocalScale(Vec3(kScale));
        auto gait = root->Add<AnimalGait>();
        gait->manner = manner;
        // The body comes first because the feet and the tail are hung under it, and so follow when
        // it moves.
        gait->body = Prop(root, "body", body)->GetObject();
        gait->feet = {Prop(gait->body, "feet", feet)->GetObject(), Prop(gait->body, "feet", others)->GetObject()};
        gait->tail = Prop(gait->body, "tail", tail, tailRoot)->GetObject();
        return root;
    };
}

// The radii are half sizes along each axis, so an egg of height 0.2 reaches 0.2 above and below
// its centre.
Mesh Egg(Vec3 radii, Color color, int sides = 8) { return Sphere(1, color, sides).Scaled(radii.x, radii.y, radii.z); }
// Takes the place of the right eye and mirrors it for the left. The place is relative to whatever
// the eyes are added to: the head for most animals, the whole body for the fox.
Mesh Eyes(Vec3 right) { return Sphere(0.036f, paint::coal, 5).At(right).Paired(); }
// A cone laid down to point along +z, with its wide end at the origin. Turned by 180 degrees about
// y, it serves as a tail.
Mesh Snout(float radius, float length, Color color) { return Cone(radius, length, color, 6).Turned(90, 0, 0); }
Mesh PointedEars(Vec3 right, Color color) { return Cone(0.09f, 0.2f, color, 4).Turned(0, 0, -14).At(right).Paired(); }

// Just the right leg, at x = 0.1, since Animal mirrors it for the left. The toes lie ahead of the
// shin.
Mesh BirdLeg(float height, Color color) {
    return (Cylinder(0.022f, height, color, 4) + Egg({0.07f, 0.025f, 0.11f}, color, 6).At(0, 0.02f, 0.06f))
        .At(0.1f, 0, 0);
}

// A fore leg, and the hind leg across from it.
Mesh Trotters(const Mesh& leg, float x, float z) { return leg.At(x, 0, z) + leg.At(-x, 0, -z); }

// The shape shared by the duck and the pigeon. The head must be centred on its own origin and have
// a radius near 0.15, because the eyes are put about 0.147 from that centre: a much larger head
// would swallow them.
Template Fowl(std::string name, Color feathers, Color wings, const Mesh& head, Color legs) {
    return Animal(std::move(name), {.body = Egg({0.22f, 0.2f, 0.3f}, feathers).At(0, 0.3f, 0) +
                                            Egg({0.07f, 0.12f, 0.21f}, wings, 6).At(0.19f, 0.35f, -0.04f).Paired() +
                                            (head + Eyes({0.1f, 0.06f, 0.09f})).At(0, 0.58f, 0.19f),
                                    .feet = BirdLeg(0.16f, legs),
                                    .tail = Snout(0.12f, 0.26f, wings).Turned(-35, 180, 0),
                                    .tailRoot = {0, 0.34f, -0.2f},
                                    .manner = {.stepsPerUnit = 5, .waddleDegrees = 11}});
}

// The trunk, head and pale chest shared by the fox and the cat. The head's centre is at (0, 0.54,
// 0.3), and both callers place their faces in body coordinates round it, so moving the head means
// moving those too.
Mesh Prowler(Color fur) {
    return Egg({0.18f, 0.17f, 0.33f}, fur).At(0, 0.33f, 0) + Egg({0.22f, 0.19f, 0.19f}, fur).At(0, 0.54f, 0.3f) +
           Egg({0.13f, 0.13f, 0.1f}, paint::cream, 6).At(0, 0.33f, 0.27f);
}

}  // namespace

Template Duck(Color feathers) {
    // The bill runs from 0.05 to 0.29 in front of the head's centre, so its back end is buried in
    // the head.
    Mesh head = Sphere(0.15f, feathers, 8) + Egg({0.09f, 0.035f, 0.12f}, paint::orange, 6).At(0, -0.02f, 0.17f);
    return Fowl("duck", feathers, feathers.Shaded(0.9f), head, paint::orange);
}

Template Pigeon() {
    constexpr Color kSlate = Color::Hex(0x9AA6CC);
    // The teal ball sits below the head and a little behind, where it shows as a neck.
    Mesh head = Sphere(0.14f, kSlate, 8) + Sphere(0.15f, paint::teal, 8).At(0, -0.12f, -0.02f) +
                Snout(0.045f, 0.13f, paint::gold).At(0, 0, 0.12f);
    return Fowl("pigeon", kSlate, paint::steel, head, paint::pink);
}

Template Flamingo() {
    const Color deep = Color::Hex(0xFF6699);
    // Each entry is a point and the tube's radius there, and together they bend into an S. The
    // last point lies inside the head, which is placed at (0, 1.16, 0.32), so changes to one must
    // follow the other.
    Mesh neck = Tube(
        {{{0, 0.68f, 0.16f}, 0.07f}, {{0, 0.8f, 0.33f}, 0.05f}, {{0, 0.98f, 0.22f}, 0.045f}, {{0, 1.14f, 0.3f}, 0.05f}},
        paint::pink);
    Mesh head = Sphere(0.11f, paint::pink, 8) + Eyes({0.08f, 0.04f, 0.05f}) +
                Snout(0.06f, 0.2f, paint::coal).At(0, 0, 0.08f).Turned(28, 0, 0);
    return Animal("flamingo", {.body = Egg({0.19f, 0.16f, 0.28f}, paint::pink).At(0, 0.64f, 0) +
                                       Egg({0.06f, 0.11f, 0.21f}, deep, 6).At(0.16f, 0.68f, -0.05f).Paired() + neck +
                                       head.At(0, 1.16f, 0.32f),
                               .feet = BirdLeg(0.55f, deep),
                               .tail = Snout(0.1f, 0.24f, deep).Turned(-15, 180, 0),
                               .tailRoot = {0, 0.66f, -0.2f},
                               .manner = {.stepsPerUnit = 3, .reach = 0.14f}});
}

Template Penguin() {
    Mesh head = Sphere(0.2f, paint::ink, 8) + Egg({0.1f, 0.11f, 0.1f}, kWhite, 6).At(0.07f, 0.02f, 0.11f).Paired() +
                Eyes({0.08f, 0.07f, 0.19f}) + Snout(0.06f, 0.16f, paint::orange).At(0, 0, 0.18f);
    Mesh flippers = Egg({0.04f, 0.2f, 0.09f}, paint::ink, 6).Turned(0, 0, 38).At(0.31f, 0.36f, 0).Paired();
    Mesh scarf = Cylinder(0.23f, 0.08f, paint::red, 8).At(0, 0.52f, 0);
    return Animal("penguin", {.body = Egg({0.26f, 0.33f, 0.24f}, paint::ink).At(0, 0.35f, 0) +
                                      Egg({0.21f, 0.26f, 0.2f}, kWhite).At(0, 0.31f, 0.09f) + flippers + scarf +
                                      head.At(0, 0.72f, 0.02f),
                              .feet = BirdLeg(0.08f, paint::orange).At(0.02f, 0, 0.1f),
                              .tail = Snout(0.1f, 0.2f, paint::ink).Turned(0, 180, 0),
                              .tailRoot = {0, 0.13f, -0.15f},
                              .manner = {.stepsPerUnit = 5, .reach = 0.07f, .waddleDegrees = 14}});
}

Template Rabbit(Color fur) {
    Mesh ear = Egg({0.06f, 0.21f, 0.04f}, fur, 6) + Egg({0.035f, 0.15f, 0.03f}, paint::pink, 5).At(0, 0, 0.025f);
    Mesh head = Sphere(0.17f, fur, 8) + Eyes({0.1f, 0.06f, 0.12f}) + Sphere(0.035f, paint::pink, 5).At(0, 0, 0.17f) +
                ear.At(0, 0.3f, 0).Turned(-22, 0, -17).Paired();
    return Animal("rabbit", {.body = Egg({0.21f, 0.2f, 0.26f}, fur).At(0, 0.23f, -0.03f) + head.At(0, 0.42f, 0.2f),
                             .feet = Egg({0.06f, 0.05f, 0.14f}, paint::cream, 6).At(0.15f, 0.05f, 0.08f),
                             .tail = Sphere(0.1f, kWhite, 6).At(0, 0, -0.05f),
                             .tailRoot = {0, 0.24f, -0.26f},
                             .manner = {.stepsPerUnit = 2, .reach = 0.02f, .hop = 0.24f, .waddleDegrees = 0}});
}

Template Lamb() {
    constexpr Color kFace = Color::Hex(0x5E5470);
    // Five balls in a ring make the woolly sides, stretched along z to suit a body longer than it
    // is wide. The sixth ball fills the top.
    Mesh fleece = Around(Sphere(0.18f, kWhite, 6).At(0, 0, 0.15f), 5).Scaled(0.9f, 1, 1.2f) +
                  Sphere(0.2f, kWhite, 6).At(0, 0.1f, 0);
    // The eyes are white balls instead of Eyes, whose coal would be lost on the dark face.
    Mesh head = Egg({0.13f, 0.14f, 0.17f}, kFace) + Sphere(0.1f, kWhite, 6).At(0, 0.12f, -0.03f) +
                Egg({0.1f, 0.035f, 0.05f}, kFace, 5).At(0.18f, 0.04f, -0.03f).Paired() +
                Sphere(0.03f, kWhite, 5).At(0.07f, 0.06f, 0.125f).Paired();
    return Animal("lamb", {.body = fleece.At(0, 0.38f, 0) + head.At(0, 0.54f, 0.38f),
                           .feet = Trotters(Cylinder(0.045f, 0.28f, kFace, 5), 0.12f, 0.15f),
                           .tail = Sphere(0.08f, kWhite, 5).At(0, 0, -0.07f),
                           .tailRoot = {0, 0.44f, -0.3f},
                           .manner = {.reach = 0.07f, .hop = 0.06f}});
}

Template Fox() {
    constexpr Color kRusset = Color::Hex(0xF57A2B);
    // All in body coordinates, to fit the head of Prowler. The snout starts at 0.42 and is 0.22
    // long, so the nose at 0.63 sits on its tip.
    Mesh face = PointedEars({0.12f, 0.66f, 0.27f}, paint::coal) + Eyes({0.1f, 0.62f, 0.44f}) +
                Snout(0.12f, 0.22f, paint::cream).At(0, 0.5f, 0.42f) + Sphere(0.04f, paint::coal, 5).At(0, 0.5f, 0.63f);
    // Built backwards from the joint, with the first egg reaching 0.04 past it so that no gap
    // opens at the body. The turn of 22 degrees below lifts the tip.
    Mesh brush = Egg({0.12f, 0.12f, 0.24f}, kRusset, 6).At(0, 0, -0.2f) +
                 Egg({0.085f, 0.085f, 0.13f}, kWhite, 6).At(0, 0, -0.39f);
    return Animal("fox", {.body = Prowler(kRusset) + face,
                          .feet = Trotters(Cylinder(0.05f, 0.26f, paint::coal, 5), 0.1f, 0.18f),
                          .tail = brush.Turned(22, 0, 0),
                          .tailRoot = {0, 0.36f, -0.26f}});
}

Template Cat(Color fur) {
    Mesh face = PointedEars({0.12f, 0.66f, 0.29f}, fur.Shaded(0.8f)) +
                Sphere(0.04f, paint::banknote, 5).At(0.1f, 0.61f, 0.44f).Paired() +
                Egg({0.09f, 0.06f, 0.06f}, paint::cream, 6).At(0, 0.51f, 0.46f) +
                Sphere(0.025f, paint::pink, 5).At(0, 0.55f, 0.51f);
    // The tube begins at the origin, which is the joint, and a pale ball caps its far end.
    Mesh tail = Tube({{{}, 0.05f}, {{0, 0.1f, -0.18f}, 0.05f}, {{0, 0.34f, -0.25f}, 0.05f}}, fur) +
                Sphere(0.065f, paint::cream, 5).At(0, 0.36f, -0.25f);
    return Animal("cat", {.body = Prowler(fur) + face,
                          .feet = Trotters(Cylinder(0.05f, 0.26f, paint::cream, 5), 0.1f, 0.18f),
                          .tail = tail,
                          .tailRoot = {0, 0.38f, -0.28f}});
}

// It goes sideways, and waves its claws for want of a tail.
Template Crab(Color shell) {
    // Modelled facing +z like the others. The body and the claws are then each turned by 90
    // degrees, as they are separate parts: turning just one would pull the claws away from the
    // front.
    Mesh eye = Cylinder(0.02f, 0.14f, shell, 4) + Sphere(0.06f, kWhite, 6).At(0, 0.17f, 0) +
               Sphere(0.035f, paint::coal, 5).At(0, 0.2f, 0.03f);
    Mesh claw = Tube({{{0.18f, 0, 0.05f}, 0.035f}, {{0.33f, 0.06f, 0.2f}, 0.04f}}, shell, 4) +
                Egg({0.07f, 0.07f, 0.15f}, shell, 6).At(0.37f, 0.08f, 0.32f) +
                Egg({0.04f, 0.05f, 0.11f}, shell, 5).Turned(0, -35, 0).At(0.25f, 0.08f, 0.3f);
    Mesh leg =
        Tube({{{0.2f, 0.16f, 0}, 0.03f}, {{0.37f, 0.2f, 0}, 0.03f}, {{0.47f, 0, 0}, 0.015f}}, shell.Shaded(0.85f), 4);
    // Three legs for one side, fanned towards the back to leave the front to the claws; the mirror
    // image makes six. They are part of the body and no feet are given, so they do not step on
    // their own.
    Mesh legs = leg + leg.Turned(0, 28, 0) + leg.Turned(0, 55, 0);
    Mesh body = Egg({0.28f, 0.13f, 0.2f}, shell).At(0, 0.2f, 0) + eye.At(0.09f, 0.26f, 0.1f).Paired();
    return Animal("crab", {.body = (body + legs.Paired()).Turned(0, 90, 0),
                           .tail = claw.Paired().Turned(0, 90, 0),
                           .tailRoot = {0, 0.2f, 0},
                           .manner = {.stepsPerUnit = 7, .hop = 0.05f, .waddleDegrees = 6}});
}

Template Turtle() {
    constexpr Color kSkin = Color::Hex(0xA5DE6B), kShell = Color::Hex(0x2E9E6B);
    Mesh plate = Egg({0.085f, 0.03f, 0.085f}, kSkin, 5).At(0, 0.28f, 0);
    // The plate lies 0.28 from the origin, which is also the dome's centre. Turning it by 50
    // degrees therefore slides it down the curve without lifting it off, and the ring of five goes
    // round the one on top.
    Mesh shell =
        Dome(0.3f, kShell) + Cylinder(0.33f, 0.04f, paint::paper, 10) + plate + Around(plate.Turned(50, 0, 0), 5);
    Mesh head = Egg({0.12f, 0.11f, 0.15f}, kSkin) + Eyes({0.08f, 0.06f, 0.07f});
    // The shell is flattened after the plates are on it, so they keep to its surface.
    return Animal("turtle", {.body = shell.Scaled(1, 0.85f, 1.1f).At(0, 0.1f, 0) + head.At(0, 0.22f, 0.45f),
                             .feet = Trotters(Egg({0.14f, 0.06f, 0.08f}, kSkin, 6).At(0, 0.06f, 0), 0.3f, 0.2f),
                             .tail = Snout(0.05f, 0.16f, kSkin).Turned(0, 180, 0),
                             .tailRoot = {0, 0.1f, -0.32f},
                             .manner = {.reach = 0.07f, .hop = 0.01f}});
}

}  // namespace vestiq::animals
