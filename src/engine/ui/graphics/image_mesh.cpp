/*
 * Turns an image's rectangle and sprite into quads. Each generator settles the area to draw and
 * its texture coordinates, then cuts both alike, so that a part of the area shows the matching
 * part of the picture. Sliced and tiled images share a split into thirds, while filled ones are
 * trimmed by fractions or swept around a corner. MapCoordinate goes the other way, from a point to
 * a sprite pixel. Image and sprite are held by reference, so both must outlive the object.
 */
#include "engine/ui/graphics/image_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace vestiq {
namespace {

using Corners = UiMesh::Corners;
using FillMethod = Image::FillMethod;

constexpr float kLeastFill = 0.001f;
constexpr float kMostQuads = 65000.f / 4;

// A stretch along one axis, and the texture coordinates at its ends.
struct Span {
    float from, to, uvFrom, uvTo;
};

void AddCell(UiMesh& mesh, const Span& x, const Span& y, Color color) {
    mesh.AddQuad(Rect{{x.from, y.from}, {x.to, y.to}}, color, Rect{{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
}

// The low border, the middle and the high border of an axis.
std::array<Span, 3> Thirds(int axis, const Rect& outer, const Rect& inner, const Rect& outerUv, const Rect& innerUv) {
    return {{{outer.min[axis], inner.min[axis], outerUv.min[axis], innerUv.min[axis]},
             {inner.min[axis], inner.max[axis], innerUv.min[axis], innerUv.max[axis]},
             {inner.max[axis], outer.max[axis], innerUv.max[axis], outerUv.max[axis]}}};
}

Vec2 TileCounts(Vec2 span, Vec2 tile) {
    // The factor just below one absorbs rounding: a quotient of 3.0000002 still gives 3 tiles, not
    // a fourth without width. An empty span gives none.
    auto count = [&](int axis) { return span[axis] > 0 ? std::ceil(span[axis] / tile[axis] * (1 - 1e-6f)) : 0; };
    return {count(0), count(1)};
}

// The last tile is cut off at the end of the span.
std::vector<Span> Tiles(const Span& whole, float tile, float count) {
    std::vector<Span> tiles;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // Each start comes from the index, so rounding errors do not add up. With tiles of 100 in
        // a span of 250, the third runs from 200 to 250 and takes half of the texture coordinates.
        float from = whole.from + static_cast<float>(i) * tile, to = std::min(from + tile, whole.to);
        tiles.push_back({from, to, whole.uvFrom, Lerp(whole.uvFrom, whole.uvTo, (to - from) / tile)});
    }
    return tiles;
}

Rect Part(const Rect& whole, const Rect& fractions) {
    return {glm::mix(whole.min, whole.max, fractions.min), glm::mix(whole.min, whole.max, fractions.max)};
}

Corners Slanted(const Rect& rect, float lean) {
    Corners corners = UiMesh::CornersOf(rect);
    corners[1].x += lean;
    corners[3].x -= lean;
    return corners;
}

// `sweep` is the cosine and sine of the angle swept around `corner`.
void RadialCut(Corners& p, Vec2 sweep, bool invert, int corner) {
    Vec2 &p0 = p[corner], &p1 = p[(corner + 1) % 4], &p2 = p[(corner + 2) % 4], &p3 = p[(corner + 3) % 4];
    bool odd = corner % 2 == 1;
    // Scaled so that the longer part is 1, which is where the ray meets the edge of the quad: 30
    // degrees gives (0.87, 0.5), and so (1, 0.58).
    Vec2 reach = sweep / std::max(sweep.x, sweep.y);
    auto cut = [&](int axis) { return Lerp(p0[axis], p2[axis], reach[axis]); };
    if (sweep.y > sweep.x && invert) (odd ? p1 : p3).x = p2.x = cut(0);
    // For corner 0 of a unit quad at 30 degrees, p1 and p2 both end at (1, 0.58), which leaves a
    // triangle between the ray and the bottom edge.
    if (sweep.x > sweep.y && !invert) (odd ? p3 : p1).y = p2.y = cut(1);
    if (invert) {
        (odd ? p1 : p3).y = cut(1);
    } else {
        (odd ? p3 : p1).x = cut(0);
    }
}

// False when nothing is left of the quad.
bool RadialCut(Corners& xy, Corners& uv, float fill, bool invert, int corner) {
    if (fill < kLeastFill) return false;
    // Inverted keeps the part beside the vertical edge, otherwise the part beside the horizontal
    // one stays. A clockwise sweep starts at the vertical edge in the bottom left corner but at
    // the horizontal one in the top left, so odd corners swap.
    if (corner % 2 == 1) invert = !invert;
    if (!invert && fill > 1 - kLeastFill) return true;
    // AddRadialParts passes more than 1 for a part that is already complete. Unclamped, that would
    // make the inverted angle negative.
    fill = std::min(fill, 1.0f);
    float angle = (invert ? 1 - fill : fill) * kPi / 2;
    for (Corners* points : {&xy, &uv}) RadialCut(*points, {std::cos(angle), std::sin(angle)}, invert, corner);
    return true;
}

}  // namespace

ImageMesh::ImageMesh(const Image& image)
    : image(image),
      sprite(*image.OverrideSprite()),
      rect(image.GetElement().LocalRect()),
      density(image.GetElement().Density()),
      color(image.GetColor()) {}

Rect ImageMesh::GetDrawingDimensions(bool preserveAspect) const {
    Rect area = rect;
    if (preserveAspect && sprite.size.x > 0 && sprite.size.y > 0) {
        // A square sprite of 50 in a rectangle of 200 by 100 fits 4 and 2 times, so it is drawn
        // 100 square. The pivot shares out the 100 left over.
        Vec2 fit = rect.Extent() / sprite.size;
        Vec2 extent = sprite.size * std::min(fit.x, fit.y);
        area.min += (rect.Extent() - extent) * image.GetElement().pivot;
        area.max = area.min + extent;
    }
    Vec2 pixels = glm::max(glm::round(sprite.size), 1.0f);
    return Part(area, {sprite.padding.low / pixels, 1.0f - sprite.padding.high / pixels});
}

Insets ImageMesh::GetAdjustedBorders() const {
    Insets border = sprite.border / image.PixelsPerUnit();
    for (int axis : {0, 1}) {
        float both = border.Total()[axis], room = rect.Extent()[axis];
        if (both == 0 || both <= room) continue;
        // Borders of 30 and 30 in a room of 40 become 20 each, so the two do not cross.
        border.low[axis] *= room / both;
        border.high[axis] *= room / both;
    }
    return border;
}

void ImageMesh::GenerateSimpleSprite(UiMesh& toFill, bool preserveAspect) const {
    Rect area = GetDrawingDimensions(preserveAspect);
    toFill.AddQuad(area, color, sprite.OuterUv(area.Extent() * density));
}

void ImageMesh::GenerateSlicedSprite(UiMesh& toFill) const {
    if (!image.HasBorder()) return GenerateSimpleSprite(toFill, false);
    Rect outer = (sprite.padding / image.PixelsPerUnit()).Shrink(rect), inner = GetAdjustedBorders().Shrink(rect);
    Rect outerUv = UvAtOwnSize(), innerUv = sprite.InnerUv(outerUv);
    auto columns = Thirds(0, outer, inner, outerUv, innerUv), rows = Thirds(1, outer, inner, outerUv, innerUv);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x != 1 || y != 1 || image.FillCenter()) AddCell(toFill, columns[x], rows[y], color);
        }
    }
}

void ImageMesh::GenerateTiledSprite(UiMesh& toFill) const {
    Rect inner = GetAdjustedBorders().Shrink(rect);
    Rect outerUv = UvAtOwnSize(), innerUv = sprite.InnerUv(outerUv);
    Vec2 span = inner.Extent(), tile = (sprite.size - sprite.border.Total()) / image.PixelsPerUnit();
    for (int axis : {0, 1}) {
        // A sprite with no middle gets one tile as long as the span, or 1 where the span is empty,
        // since the code below divides by the tile.
        if (tile[axis] <= 0) tile[axis] = span[axis] > 0 ? span[axis] : 1;
    }
    if (!image.HasBorder() && !image.FillCenter()) return;
    // Texture coordinates past 1 repeat the whole texture, so one quad does: 2.5 tiles end at 2.5.
    // A packed sprite would show its neighbours instead. Painted sprites are packed too, which
    // keeps their null texture from being read here.
    if (!image.HasBorder() && !sprite.packed && sprite.texture->repeats) {
        return toFill.AddQuad(inner, color, Rect{innerUv.min * span / tile, innerUv.max * span / tile});
    }

    tile = LimitTiles(span, tile);
    auto columns = Thirds(0, rect, inner, outerUv, innerUv), rows = Thirds(1, rect, inner, outerUv, innerUv);
    Vec2 counts = TileCounts(span, tile);
    auto across = Tiles(columns[1], tile.x, counts.x), up = Tiles(rows[1], tile.y, counts.y);
    if (image.FillCenter()) {
        for (const Span& y : up) {
            for (const Span& x : across) AddCell(toFill, x, y, color);
        }
    }
    if (!image.HasBorder()) return;
    for (const Span& y : up) {
        for (int side : {0, 2}) AddCell(toFill, columns[side], y, color);
    }
    for (const Span& x : across) {
        for (int side : {0, 2}) AddCell(toFill, x, rows[side], color);
    }
    for (int y : {0, 2}) {
        for (int x : {0, 2}) AddCell(toFill, columns[x], rows[y], color);
    }
}

// Enlarges the tiles when there would be too many, keeping the proportion of the counts across and up. There is always
// at least one each way.
Vec2 ImageMesh::LimitTiles(Vec2 span, Vec2 tile) const {
    Vec2 counts = TileCounts(span, tile);
    float rim = image.HasBorder() ? 2 : 0;
    // A border adds two columns and two rows. Without the centre only the rim counts: 10 by 5
    // tiles make 30 edge cells and 4 corners.
    float quads = image.FillCenter() ? (counts.x + rim) * (counts.y + rim) : (counts.x + counts.y + 2) * 2;
    if (quads <= kMostQuads) return tile;
    Log::Error(
        "Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the number of "
        "tiles, convert the Sprite to an Advanced texture, remove the borders, clear the Packing tag and set the "
        "Wrap mode to Repeat.",
        image.GetObject()->Name());
    if (image.FillCenter()) {
        float ratio = (counts.x + rim) / (counts.y + rim);
        float up = std::sqrt(kMostQuads / ratio);
        // Solved from width times height equal to the limit: 300 by 300 tiles without a border
        // become 127 by 127. In a lopsided case one count is raised to 1 and the other capped, so
        // that the product stays within the limit.
        counts = glm::clamp(glm::floor(Vec2(up * ratio, up) - rim), 1.0f, std::floor(kMostQuads / (1 + rim) - rim));
    } else {
        float ratio = std::max(counts.x, 1.0f) / std::max(counts.y, 1.0f);
        float up = (kMostQuads - 4) / (2 * (1 + ratio));
        counts = glm::max(glm::floor(Vec2(up * ratio, up)), 1.0f);
    }
    return span / counts;
}

void ImageMesh::GenerateFilledSprite(UiMesh& toFill, bool preserveAspect) const {
    float fill = image.FillAmount();
    if (fill < kLeastFill) return;
    Rect area = GetDrawingDimensions(preserveAspect);
    Rect uv = sprite.OuterUv(area.Extent() * density);
    FillMethod method = image.GetFillMethod();
    if (fill < 1 && (method == FillMethod::Radial180 || method == FillMethod::Radial360))
        return AddRadialParts(toFill, area, uv);

    Rect filled{Vec2(0), Vec2(1)};
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        int axis = method == FillMethod::Horizontal ? 0 : 1;
        filled.min[axis] = image.FillOrigin() == 1 ? 1 - fill : 0;
        filled.max[axis] = filled.min[axis] + fill;
    }
    // The lean is a share of the full width, not of the filled one, so the slope stays the same as
    // the image fills.
    Corners positions = Slanted(Part(area, filled), area.Width() * image.SlantAmount());
    Corners uvs = Slanted(Part(uv, filled), uv.Width() * image.SlantAmount());
    bool cut = fill < 1 && method == FillMethod::Radial90;
    if (!cut || RadialCut(positions, uvs, fill, image.FillClockwise(), image.FillOrigin() & 3))
        toFill.AddQuad(positions, color, uvs);
}

// A half circle is swept as two quads and a whole one as four, each cut around its corner at the centre.
void ImageMesh::AddRadialParts(UiMesh& toFill, const Rect& area, const Rect& uv) const {
    int origin = image.FillOrigin() & 3;
    auto add = [&](const Rect& fractions, int turn, int turns, int corner) {
        Corners positions = UiMesh::CornersOf(Part(area, fractions)), uvs = UiMesh::CornersOf(Part(uv, fractions));
        // A part gets what the earlier ones leave. At 0.6 four quarters share 2.4, so clockwise
        // they get 2.4, 1.4, 0.4 and -0.6: two whole, one cut and one dropped by RadialCut.
        float fill = image.FillAmount() * static_cast<float>(turns) -
                     static_cast<float>(image.FillClockwise() ? turn : turns - 1 - turn);
        if (RadialCut(positions, uvs, fill, image.FillClockwise(), corner % 4)) toFill.AddQuad(positions, color, uvs);
    };
    if (image.GetFillMethod() == FillMethod::Radial180) {
        for (int side : {0, 1}) {
            float start = side == (origin > 1 ? 1 : 0) ? 0 : 0.5f;
            // The halves meet at the middle of the bottom, left, top or right edge for origins 0
            // to 3, and that is the corner they are cut around.
            Rect half = origin % 2 == 0 ? Rect{{start, 0}, {start + 0.5f, 1}} : Rect{{0, 0.5f - start}, {1, 1 - start}};
            add(half, side, 2, side + origin + 3);
        }
        return;
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        Vec2 corner(quarter < 2 ? 0 : 0.5f, quarter == 0 || quarter == 3 ? 0 : 0.5f);
        add({corner, corner + 0.5f}, (quarter + origin) % 4, 4, quarter + 2);
    }
}

Vec2 ImageMesh::MapCoordinate(Vec2 local) const {
    Image::Type type = image.GetType();
    if (type == Image::Type::Simple || type == Image::Type::Filled) return local * sprite.size / rect.Extent();
    Insets border = GetAdjustedBorders();
    for (int axis : {0, 1}) {
        // Along an axis 300 long with a sprite of 100 and borders of 10, the point 290 keeps its
        // distance to the far end and gives 90. In the middle, 210 gives 10 + 80 * 200 / 280,
        // about 67, when sliced, and 10 + 200 mod 80, which is 50, when tiled.
        float length = rect.Extent()[axis], middle = sprite.size[axis] - sprite.border.Total()[axis];
        float along = local[axis] - border.low[axis];
        if (along <= 0) continue;
        if (length - local[axis] <= border.high[axis]) {
            local[axis] -= length - sprite.size[axis];
        } else if (type == Image::Type::Sliced) {
            local[axis] = sprite.border.low[axis] + middle * along / (length - border.Total()[axis]);
        } else {
            local[axis] = sprite.border.low[axis] + (middle > 0 ? std::fmod(along, middle) : 0);
        }
    }
    return local;
}

}  // namespace vestiq
