/*
 * Dresses and assembles the people of the game. Each look is described as an Outfit, which Tailor
 * turns into three meshes, for the body, an arm and a leg, plus a scale. Person builds the object
 * tree for a figure and calls Dress, which can also be used later to give an existing figure
 * another look. Hair, hats and face parts are made around the head's centre, chest parts around
 * the body's origin, and all of them face positive z.
 */
#include "content/models/people.h"

#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/core/random.h"
#include "engine/mesh/shapes.h"
#include "engine/render/blob_shadow.h"

namespace vestiq {
namespace {

// Tailor models the leg downwards from the hip and Person hangs it at this height, so the shoe's
// underside at -kHip lands on y = 0. Both must use the same value.
constexpr float kHip = 0.42f;
constexpr float kShoulder = 0.88f;
// Of the head's centre. Hair and hats are modelled around that point.
constexpr float kHeadHeight = 1.26f;
// Many head parts carry their own sizes chosen to clear this one, such as the caps at 0.42 and the
// thief's mask at 0.342 to 0.352. A larger head would poke through them.
constexpr float kHeadRadius = 0.34f;

// Staff and VIP looks pick entries of this table and the next by index, so reordering either
// changes those people too.
constexpr Color kSkins[] = {Color::Hex(0xFFD9B8), Color::Hex(0xF5BE94), Color::Hex(0xD99A6C), Color::Hex(0xA86B45)};
// The first shade appears again at index 5, so two of the seven entries give it.
constexpr Color kHairs[] = {Color::Hex(0x33293A), Color::Hex(0x6B4226), Color::Hex(0xC8562B), Color::Hex(0xF2C45A),
                            Color::Hex(0x8F5A2E), Color::Hex(0x33293A), Color::Hex(0xD5D3DC)};
constexpr Color kShirts[] = {paint::red,  paint::blue, paint::yellow, paint::purple,
                             paint::pink, paint::leaf, paint::orange, Color::Hex(0x5FD3E8)};
constexpr Color kTrousers[] = {Color::Hex(0x3A4A86), Color::Hex(0x4E7FC4), Color::Hex(0x7A5A44), Color::Hex(0x44445A)};

struct Outfit {
    Color skin;
    Color shirt;
    Color trousers;
    // Relative to the head's centre. Head adds it before tipping, so it leans back with the face.
    Mesh onHead;
    // Relative to the ground, in the same space as the torso.
    Mesh onBody;
    float scale = 1;
};

Mesh Torso(Color color) {
    // The depth factor of 0.85 matters to whatever is worn around the torso: belts and stripes use
    // 0.86 and slightly larger radii to stay outside it.
    return Lathe({{0.26f, 0.36f}, {0.27f, 0.62f}, {0.22f, 0.9f}, {0.08f, 1}}, color, 8).Scaled(1, 1, 0.85f);
}

// A patch on the face, so many degrees to the side and up.
Mesh OnFace(const Mesh& patch, float aside, float up, float lift = 0.006f) {
    // The patch lies flat and facing up, is raised to the top of the head and then swung down to
    // the front. With up = 0 it turns 90 degrees and looks straight ahead; the mouth, at -24,
    // turns 114 and ends about 0.14 below the centre. The lift decides which of two overlapping
    // patches is in front.
    return patch.At(0, kHeadRadius + lift, 0).Turned(90 - up, aside, 0);
}

// The head is tipped back a little, so that the face shows from above.
Mesh Head(const Outfit& outfit) {
    Mesh eye = OnFace(Disc(0.045f, paint::coal, 6).Scaled(1, 1, 1.3f), 21, -2, 0.016f);
    Mesh mouth = OnFace(Disc(0.05f, Color::Hex(0xC4524A), 4).Scaled(1.3f, 1, 0.6f), 0, -24);
    return (Sphere(kHeadRadius, outfit.skin, 10) + eye.Paired() + mouth + outfit.onHead).Turned(-14, 0, 0);
}

// A person turns every way, but is never seen from below.
std::vector<Vec3> FromAllAround() {
    std::vector<Vec3> directions;
    // Eight headings, from 0 to 315 degrees. The pitch of -32 raises each direction above the
    // horizon.
    for (int heading = 0; heading < 360; heading += 45)
        directions.push_back(Euler(-32, static_cast<float>(heading), 0) * kForward);
    return directions;
}

Look Tailor(const Outfit& outfit) {
    // The shoulder is at the origin, so that a turn of the arm's object swings it from there. The
    // sleeve ends at -0.3 and the skin begins at -0.29, which closes the seam.
    Mesh arm = Lathe({{0.085f, -0.3f}, {0.095f, -0.02f}, {0, 0.06f}}, outfit.shirt, 5) +
               Lathe({{0, -0.46f}, {0.09f, -0.39f}, {0.07f, -0.29f}}, outfit.skin, 5);
    Mesh leg = Lathe({{0.09f, -0.34f}, {0.115f, 0.02f}}, outfit.trousers, 5) +
               Box({0.17f, 0.1f, 0.27f}, paint::coal).At(0, -kHip, 0.04f);
    Mesh body = Torso(outfit.shirt) + outfit.onBody + Head(outfit).At(0, kHeadHeight, 0);
    // Only the body is reduced to what can be seen from around. Arm and leg are shared whole, as
    // they are separate objects that can turn against it.
    return {Share(body.SeenFrom(FromAllAround())), Share(arm), Share(leg), outfit.scale};
}

// The dome is 0.035 larger than the head and tipped back by 36 degrees, which lifts its front edge
// off the face and brings the back down to the neck.
Mesh ShortHair(Color color) { return Dome(kHeadRadius + 0.035f, color, 10, 98).Turned(-36, 0, 0); }

Mesh LongHair(Color color) {
    return ShortHair(color) +
           Lathe({{0.3f, -0.42f}, {0.33f, -0.2f}, {0.3f, 0.1f}}, color, 8).Scaled(1.1f, 1, 0.75f).At(0, 0, -0.15f);
}

Mesh Bun(Color color) { return ShortHair(color) + Sphere(0.16f, color, 6).At(0, 0.38f, -0.16f); }

Mesh Bunches(Color color) { return ShortHair(color) + Sphere(0.15f, color, 6).At(0.38f, 0.02f, -0.12f).Paired(); }

Mesh Curls(Color color) { return Sphere(0.41f, color, 8).At(0, 0.15f, -0.14f); }

Mesh Peak(Color color) { return Disc(0.25f, color, 8).At(0, 0.16f, 0.35f); }

Mesh Cap(Color color, Color peak) { return (Dome(0.42f, color, 10, 72) + Peak(peak)).Turned(-12, 0, 0); }

// The crown is modelled with the brim at y = 0; the hat is then raised and tilted as one. The
// band's radius of 0.3 has to exceed the crown's foot, which is 0.29 for the bowler and 0.27 for
// the top hat.
Mesh BrimmedHat(Color color, Color band, float brim, const Mesh& crown) {
    return (Disc(brim, color, 12) + Lathe({{0.3f, 0}, {0.3f, 0.09f}}, band, 10) + crown)
        .At(0, 0.2f, 0)
        .Turned(-10, 0, 0);
}

Mesh Toque() {
    return Lathe({{0.3f, 0.16f}, {0.28f, 0.4f}, {0.4f, 0.5f}, {0.34f, 0.65f}, {0, 0.7f}}, kWhite, 10).Turned(-12, 0, 0);
}

Mesh Crown() {
    // Each spike is tipped outwards and moved to the rim before Around copies it every 72 degrees.
    // The spikes start at 0.38, inside the gold band that ends at 0.42.
    return Cylinder(0.27f, 0.16f, paint::gold, 10).At(0, 0.26f, 0) + Dome(0.2f, paint::red, 8).At(0, 0.4f, 0) +
           Around(Cone(0.1f, 0.3f, paint::gold, 4).Turned(14, 0, 0).At(0, 0.38f, 0.22f), 5);
}

Mesh Sunglasses() { return OnFace(Disc(0.1f, paint::coal, 6).Scaled(1.25f, 1, 0.9f), 20, -2, 0.025f).Paired(); }

Mesh OnChest(Vec2 size, Color color, float height, float lift = 0) {
    // A turn of 82 rather than 90 degrees follows the torso, whose front goes from about 0.23 at
    // height 0.62 to 0.19 at 0.9, a slope of 8 to 9 degrees. Where patches overlap, the one with
    // the smaller lift lies behind.
    return Tile(size, color).Turned(82, 0, 0).At(0, height, 0.235f + lift);
}

Mesh Cape(Color color) {
    return Lathe({{0.44f, 0.15f}, {0.27f, 0.95f}}, color, 8).Scaled(1, 1, 0.7f).At(0, 0, -0.15f) +
           Lathe({{0.3f, 0.84f}, {0.35f, 0.93f}, {0.2f, 1.02f}}, kWhite, 8);
}

// Styles repeat every eight. Five have a case of their own and the other three fall to plain short
// hair. The accent is used for the cap alone.
Mesh Hairdo(int style, Color hair, Color accent) {
    switch (style % 8) {
        case 0:
            return LongHair(hair);
        case 1:
            return Bun(hair);
        case 2:
            return Curls(hair);
        case 3:
            return ShortHair(hair) + Cap(accent, accent.Shaded(0.85f));
        case 4:
            return Bunches(hair);
        default:
            return ShortHair(hair);
    }
}

struct Shoppers {
    Shoppers() {
        // The fixed seed makes the crowd repeatable, which also depends on the order of the draws.
        // A braced list is evaluated from left to right, so trousers, accent and scale are drawn
        // in that order. An added or moved draw changes the people after it.
        RandomSource random(7);
        for (int i = 0; i < 40; ++i) {
            Color shirt = random.Pick(kShirts);
            Color skin = random.Pick(kSkins);
            Color hair = random.Pick(kHairs);
            // Styles 0 and 1, long hair and a bun, get a skirt: ten of the forty. The others add
            // an empty mesh.
            Mesh skirt = i % 8 < 2 ? Lathe({{0.35f, 0.24f}, {0.25f, 0.55f}}, shirt.Shaded(0.9f), 8) : Mesh();
            looks.push_back(Tailor({skin, shirt, random.Pick(kTrousers), Hairdo(i, hair, random.Pick(kShirts)), skirt,
                                    random.Range(0.93f, 1.05f)}));
        }
    }

    std::vector<Look> looks;
};

}  // namespace

const std::vector<Look>& ShopperLooks() { return Shared<Shoppers>().looks; }

Look CashierLook(int number, Color uniform, StaffHat hat) {
    // Steps of three through seven shades visit each of them before one repeats: 0, 3, 6, 2, 5, 1,
    // 4. The skin goes round in fours, so neighbouring cashiers differ in both.
    Color hair = kHairs[number * 3 % std::size(kHairs)];
    Mesh onHead = (number % 2 == 0 ? ShortHair(hair) : LongHair(hair)) +
                  (hat == StaffHat::Toque ? Toque() : Cap(kWhite, uniform));
    return Tailor({kSkins[number % std::size(kSkins)], uniform, paint::ink, onHead,
                   OnChest({0.3f, 0.48f}, kWhite, 0.62f), 1.05f});
}

Look ManagerLook() {
    constexpr Color kSuit = Color::Hex(0x3C4A9E);
    // The shirt is set back by 0.015 so that the tie lies in front of it.
    Mesh shirtAndTie = OnChest({0.2f, 0.36f}, kWhite, 0.76f, -0.015f) + OnChest({0.08f, 0.34f}, paint::red, 0.73f);
    Mesh moustache = OnFace(Disc(0.06f, kHairs[1], 6).Scaled(2.2f, 1, 0.7f), 0, -16, 0.02f);
    return Tailor({kSkins[0], kSuit, kSuit, ShortHair(kHairs[1]) + moustache, shirtAndTie, 1.15f});
}

Look GuardLook() {
    Mesh badge = Polygon(StarOutline(5, 0.04f, 0.09f), paint::gold).Turned(70, 0, 0);
    // Cap, peak and badge are joined first and tilted together below, so the badge keeps its place
    // on the front.
    Mesh cap = Cone(0.33f, 0.2f, paint::ink, 10, 0.42f).At(0, 0.15f, 0) + Peak(paint::coal) + badge.At(0, 0.29f, 0.41f);
    Mesh kit =
        Lathe({{0.275f, 0.42f}, {0.28f, 0.5f}}, paint::coal, 8).Scaled(1, 1, 0.86f) + badge.At(0.1f, 0.78f, 0.23f);
    return Tailor({kSkins[2], Color::Hex(0x7DB4F0), paint::ink,
                   ShortHair(kHairs[0]) + cap.Turned(-10, 0, 0) + Sunglasses(), kit, 1.12f});
}

Look ThiefLook() {
    // Repeated centres the three bands on zero, so after the move they sit at heights 0.44, 0.6
    // and 0.76.
    Mesh stripes = Repeated(Lathe({{0.282f, -0.04f}, {0.275f, 0.04f}}, kWhite, 8), 3, {0, 0.16f, 0})
                       .Scaled(1, 1, 0.86f)
                       .At(0, 0.6f, 0);
    Mesh sack = Sphere(0.34f, paint::paper, 8).At(0.08f, 0.82f, -0.48f) +
                Cone(0.04f, 0.18f, paint::paper, 6, 0.13f).At(0.08f, 1.12f, -0.48f);
    // The white discs lie 0.365 from the head's centre, in front of the mask at 0.352 and the
    // ordinary eyes at 0.356.
    Mesh mask = Lathe({{0.342f, -0.1f}, {0.352f, 0}, {0.342f, 0.09f}}, paint::coal, 10) +
                OnFace(Disc(0.055f, kWhite, 6), 21, -2, 0.025f).Paired();
    Mesh beanie = Dome(0.37f, paint::coal, 10, 66).Turned(-14, 0, 0) + Sphere(0.1f, paint::red, 6).At(0, 0.42f, -0.1f);
    return Tailor({kSkins[1], paint::coal, paint::coal, mask + beanie, stripes + sack, 1.15f});
}

// The rank sets the metal colour through VIPColor, and the scale grows with it: 1.15, 1.2 and
// 1.28. Bronze wears the bowler, Silver the top hat and a cape, and Gold a crown and a cape.
Look VIPLook(VIPRank rank) {
    Color metal = VIPColor(rank);
    Mesh bowler = BrimmedHat(metal, paint::coal, 0.46f, Dome(0.29f, metal, 10).At(0, 0.06f, 0));
    Mesh topHat = BrimmedHat(metal, paint::blue, 0.46f, Cone(0.27f, 0.5f, metal, 10, 0.32f));
    Mesh bowTie = OnChest({0.2f, 0.36f}, kWhite, 0.76f, -0.015f) + OnChest({0.22f, 0.08f}, paint::coal, 0.86f);
    switch (rank) {
        case VIPRank::Bronze:
            return Tailor(
                {kSkins[0], metal, metal.Shaded(0.7f), ShortHair(kHairs[0]) + bowler + Sunglasses(), bowTie, 1.15f});
        case VIPRank::Silver:
            return Tailor({kSkins[3], metal, paint::steel, ShortHair(kHairs[0]) + topHat + Sunglasses(),
                           bowTie + Cape(paint::blue), 1.2f});
        case VIPRank::Gold:
            return Tailor(
                {kSkins[1], metal, kWhite, LongHair(kHairs[1]) + Crown() + Sunglasses(), Cape(paint::red), 1.28f});
    }
    // Reached only by a value outside the three ranks, which gets a default Look. VIPColor treats
    // such a value as Bronze.
    return {};
}

Color VIPColor(VIPRank rank) {
    return rank == VIPRank::Gold ? paint::gold : rank == VIPRank::Silver ? paint::silver : paint::bronze;
}

Ref<Figure> Person(Ref<Object> parent, const Look& look) {
    // The root carries the shadow and the scale. Body hangs from the root, and arms, legs and load
    // from the body, so they follow when it moves.
    auto root = Object::Create("figure", parent);
    root->Add<BlobShadow>(Vec2(1.25f, 1));
    auto figure = root->Add<Figure>();
    // A random start between 0 and a full turn keeps figures created together from sharing one
    // phase.
    figure->phase = Shared<RandomSource>().Range(0, 2 * kPi);
    figure->body = Prop(root, "body", look.body);
    auto body = figure->body->GetObject();
    for (int side : {0, 1}) {
        float x = side == 0 ? -1 : 1;
        figure->arms[side] = Prop(body, "arm", look.arm, {x * 0.3f, kShoulder, 0});
        figure->legs[side] = Prop(body, "leg", look.leg, {x * 0.12f, kHip, 0});
    }
    // Prop needs a mesh, so the arm's serves at first; Carry(nullptr) follows before the figure is
    // handed out.
    figure->load = Prop(body, "load", look.arm, {0, 0.55f, 0.46f});
    figure->Carry(nullptr);
    Dress(*figure, look);
    return figure;
}

// The body, both arms and both legs must exist already, which is why Person calls this last.
// Positions are left alone, because every look is built for the same joint heights and differs in
// size only through the root's scale. The load keeps its mesh.
void Dress(Figure& figure, const Look& look) {
    figure.GetObject()->SetLocalScale(Vec3(look.scale));
    figure.body->SetMesh(look.body);
    for (const auto& arm : figure.arms) arm->SetMesh(look.arm);
    for (const auto& leg : figure.legs) leg->SetMesh(look.leg);
}

}  // namespace vestiq
