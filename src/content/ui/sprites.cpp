/*
 * Paints the interface's sprites from distance functions, in points measured from the sprite's
 * centre with y upwards. A public function gives a name and a shape; Shape turns the distance into
 * white with a soft edge, and Shade keeps the finished sprite under its name. A name must
 * therefore carry every parameter that changes the picture, or two different shapes would share
 * one sprite.
 */
#include "content/ui/sprites.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "content/ui/theme.h"
#include "engine/core/shared.h"

namespace vestiq::sprites {
namespace {

// What a lip multiplies its face's colour by: darker, and a little cooler.
constexpr Color kLipShade{0.77f, 0.77f, 0.84f};
// Symbol coordinates thus run from -16 to 16, and strokes and rounding have to fit inside that
// too.
const Vec2 kSymbolSize{32};

// The colour at a point measured from the sprite's centre, where a pixel is `pixel` points wide.
using Shader = std::function<Color(Vec2 point, float pixel)>;
// How far outside a shape a point lies; below 0 inside it.
using Distance = std::function<float(Vec2 point)>;

struct Painted : std::map<std::string, SpriteRef> {};

SpriteRef Shade(const std::string& name, Vec2 size, const Shader& shader, Insets border = {}) {
    // The first request for a name leaves an empty entry that is filled below. Later ones return
    // it and ignore the size, shader and border they were given.
    SpriteRef& sprite = Shared<Painted>()[name];
    if (sprite) return sprite;
    // Size and shader are captured by value, because the painter can be called after this function
    // has returned.
    auto paint = [size, shader](Size pixels) {
        Raster raster(pixels);
        Vec2 step = size / Vec2(pixels);
        for (int y = 0; y < pixels.y; ++y) {
            for (int x = 0; x < pixels.x; ++x) {
                // Samples the middle of each pixel. For 32 points on 64 pixels a step is 0.5, so
                // pixel 0 lies at 0.25 - 16 = -15.75.
                raster.At(x, y) =
                    Raster::Premultiplied(shader((Vec2(x, y) + 0.5f) * step - size / 2.0f, std::min(step.x, step.y)));
            }
        }
        return raster;
    };
    return sprite = Sprite::Painted(size, paint, border);
}

// Spreads an edge over one pixel: half a pixel inside gives 1, on the edge 0.5, half a pixel
// outside 0.
float Cover(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

SpriteRef Shape(const std::string& name, Vec2 size, const Distance& distance, Insets border = {}) {
    return Shade(
        name, size, [distance](Vec2 point, float pixel) { return kWhite.WithAlpha(Cover(distance(point), pixel)); },
        border);
}

// Distance to a box with round corners. With half 10 and radius 4, the point (10, 0) gives 4 - 4 =
// 0, on the edge, while the corner (10, 10) gives 5.66 - 4 = 1.66, outside.
float ToBox(Vec2 point, Vec2 half, float radius) {
    Vec2 outside = glm::abs(point) - half + radius;
    return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - radius;
}

// The clamp stops at the ends, which makes them round once a width is taken off. The ends must
// differ, or this divides by zero.
float ToSegment(Vec2 point, Vec2 from, Vec2 to) {
    float along = std::clamp(glm::dot(point - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
    return glm::distance(point, Lerp(from, to, along));
}

float ToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    float nearest = INFINITY;
    bool inside = false;
    // Starting from the last corner closes the ring.
    for (Vec2 from = corners.back(); Vec2 to : corners) {
        nearest = std::min(nearest, ToSegment(point, from, to));
        // Each edge crossed to the right of the point flips `inside`. A level edge fails this
        // test, so the division never meets a zero height.
        if ((from.y > point.y) != (to.y > point.y))
            inside ^= point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        from = to;
    }
    return inside ? -nearest : nearest;
}

// Degrees clockwise from straight up.
float Bearing(Vec2 point) { return Degrees(std::atan2(point.x, point.y)); }
Vec2 Towards(float bearing) { return {std::sin(Radians(bearing)), std::cos(Radians(bearing))}; }

// Beyond the sweep the bearing is clamped to an end, so the arc gets round ends.
float ToArc(Vec2 point, float radius, float from, float to) {
    return glm::distance(point, Towards(std::clamp(Bearing(point), from, to)) * radius);
}

SpriteRef Strokes(const std::string& name, std::vector<std::pair<Vec2, Vec2>> strokes) {
    return Shape(name, kSymbolSize, [strokes = std::move(strokes)](Vec2 point) {
        float nearest = INFINITY;
        for (const auto& [from, to] : strokes) nearest = std::min(nearest, ToSegment(point, from, to));
        // The nearest stroke wins, which joins them into one shape, 6.8 points thick.
        return nearest - 3.4f;
    });
}

SpriteRef Polygon(const std::string& name, std::vector<Vec2> corners, float rounding) {
    return Shape(name, kSymbolSize,
                 [corners = std::move(corners), rounding](Vec2 point) { return ToPolygon(point, corners) - rounding; });
}

SpriteRef Pointed(const std::string& name, int points, float waist) {
    std::vector<Vec2> corners;
    corners.reserve(2 * points);
    // Tips at 13 alternate with the waist, from straight up. Five points make ten corners, 36
    // degrees apart, and the rounding of 1.5 carries the tips to 14.5.
    for (int i = 0; i < 2 * points; ++i) corners.push_back(Towards(180.0f * i / points) * (i % 2 == 0 ? 13 : waist));
    return Polygon(name, corners, 1.5f);
}

// Rounds the corners above the centre (1), below it (-1) or both (0).
SpriteRef RoundedSide(float radius, float side) {
    // The extra point on each side leaves 2 points between the corners for the nine-slice to
    // stretch.
    Vec2 half(radius + 1);
    // On the side left square every point counts as well inside. With side 0 the product is never
    // below 0, so all corners are round.
    auto distance = [=](Vec2 point) { return point.y * side < 0 ? -radius : ToBox(point, half, radius); };
    return Shape(fmt::format("rounded {} {}", radius, side), half * 2.0f, distance, radius);
}

}  // namespace

SpriteRef Rounded(float radius) { return RoundedSide(radius, 0); }
SpriteRef RoundedAbove(float radius) { return RoundedSide(radius, 1); }
SpriteRef RoundedBelow(float radius) { return RoundedSide(radius, -1); }

SpriteRef Raised(float radius, float lip, float sunk) {
    Vec2 half(radius + 1, radius + 1 + lip);
    auto shader = [=](Vec2 point, float pixel) {
        // Sinking lowers the body's top by `sunk` and keeps its foot in place.
        float body = ToBox(point + Vec2(0, sunk / 2), half - Vec2(0, sunk / 2), radius);
        // The face runs past the sprite's top, so only its lower edge shows. With a lip of 5 and a
        // sunk of 3, 2 points of lip remain.
        float face = ToBox(point - Vec2(0, half.y), {half.x, 2 * half.y - lip + sunk}, radius);
        float cover = Cover(body, pixel);
        // Dividing by the body's cover keeps the face white in half-covered pixels at the rim, and
        // the test avoids dividing by zero.
        return Lerp(kLipShade, kWhite, cover > 0 ? std::min(Cover(face, pixel) / cover, 1.0f) : 0).WithAlpha(cover);
    };
    return Shade(fmt::format("raised {} {} {}", radius, lip, sunk), half * 2.0f, shader,
                 {radius, radius + lip, radius, radius + sunk});
}

SpriteRef Outline(float radius, float thickness) {
    Vec2 half(radius + 1);
    // Zero at the box's edge and again `thickness` further in, so the ring lies wholly inside the
    // box.
    auto distance = [=](Vec2 point) { return std::abs(ToBox(point, half, radius) + thickness / 2) - thickness / 2; };
    return Shape(fmt::format("outline {} {}", radius, thickness), half * 2.0f, distance, radius);
}

SpriteRef Disc(float diameter) {
    return Shape(fmt::format("disc {}", diameter), Vec2(diameter),
                 [=](Vec2 point) { return glm::length(point) - diameter / 2; });
}

SpriteRef Band() {
    return Shade("band", kSymbolSize,
                 [](Vec2 point, float /*pixel*/) { return point.y > -8 ? kWhite : kWhite.Shaded(0.88f); });
}

SpriteRef Cross() { return Strokes("cross", {{{-9, -9}, {9, 9}}, {{-9, 9}, {9, -9}}}); }
SpriteRef Plus() { return Strokes("plus", {{{-11, 0}, {11, 0}}, {{0, -11}, {0, 11}}}); }
SpriteRef Tick() { return Strokes("tick", {{{-11, 0}, {-4, -8}}, {{-4, -8}, {11, 8}}}); }
SpriteRef ChevronLeft() { return Strokes("left", {{{4, 10}, {-6, 0}}, {{-6, 0}, {4, -10}}}); }
SpriteRef ChevronRight() { return Strokes("right", {{{-4, 10}, {6, 0}}, {{6, 0}, {-4, -10}}}); }
SpriteRef TriangleUp() { return Polygon("up", {{-11, -9}, {0, 10}, {11, -9}}, 3); }
SpriteRef TriangleDown() { return Polygon("down", {{-11, 9}, {0, -10}, {11, 9}}, 3); }
SpriteRef TriangleRight() { return Polygon("play", {{-8, -11}, {11, 0}, {-8, 11}}, 3); }
SpriteRef Star() { return Pointed("star", 5, 6); }
SpriteRef Sparkle() { return Pointed("sparkle", 4, 3); }

SpriteRef Spinner() {
    return Shade("spinner", kSymbolSize, [](Vec2 point, float pixel) {
        // The strength climbs from about 0.06 at bearing -150 to 1 at 95, which gives the ring its
        // fading tail.
        float strength = std::clamp((Bearing(point) + 165) / 260, 0.0f, 1.0f);
        return kWhite.WithAlpha(Cover(ToArc(point, 12.5f, -150, 150) - 2.2f, pixel) * strength);
    });
}

SpriteRef Sunburst() {
    return Shade("sunburst", kSymbolSize, [](Vec2 point, float pixel) {
        constexpr float kRays = 12;
        float reach = glm::length(point);
        // The sine is below 0 in every other 15 degrees, which makes 12 rays. Scaling by reach /
        // kRays turns it into points near an edge, so edges stay equally sharp at any distance.
        float toRay = std::sin(Radians(Bearing(point)) * kRays) * reach / kRays;
        // Full strength up to 6 points from the centre, nothing from 16 on.
        return kWhite.WithAlpha(Cover(toRay, pixel) * std::clamp(1.6f - reach / 10, 0.0f, 1.0f));
    });
}

SpriteRef Dial() {
    return Shade("dial", Vec2(92), [](Vec2 point, float pixel) {
        float bearing = Bearing(point), toSeam = Radians(std::abs(std::abs(bearing) - 33)) * glm::length(point);
        Color color = bearing < -33 ? theme::red : bearing < 33 ? theme::yellow : theme::green;
        // The greater distance wins, so the arc is cut wherever a seam at 33 degrees is less than
        // 1 point away. That leaves gaps 2 points wide between the colours.
        return color.WithAlpha(Cover(std::max(ToArc(point, 38, -95, 95) - 7, 1 - toSeam), pixel));
    });
}

SpriteRef Needle() {
    return Shape("needle", {18, 72}, [](Vec2 point) {
        // The lesser distance joins a round hub at the centre with a thin blade whose tip reaches
        // 33.6 of the 36 points above it.
        return std::min(glm::length(point) - 6.5f, ToPolygon(point, {{-2.5f, 0}, {0, 32}, {2.5f, 0}}) - 1.6f);
    });
}

}  // namespace vestiq::sprites
