/*
 * Packs pictures into one square texture, in shelves of equal-height slots filled from left to
 * right. Find paints a missing picture and Store copies it in. When Reserve finds no room the
 * atlas is marked full, and StartOver then replaces the texture, drops all entries and raises the
 * generation.
 */
#include "engine/ui/graphics/atlas.h"

#include <algorithm>

namespace vestiq {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kModestSide = 2048;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 8;

}  // namespace

Atlas::Atlas() { Reset(kFirstSide); }

const Atlas::Entry& Atlas::Find(Key key, const std::function<Picture()>& paint) {
    auto found = entries.find(key);
    // An empty entry is kept as well, so a picture that found no room is not painted again until
    // the atlas starts over.
    if (found == entries.end()) found = entries.emplace(key, Store(paint())).first;
    return found->second;
}

void Atlas::StartOver(bool mustGrow) {
    int side = texture->raster.Extent().x;
    // 1024 grows to 2048 unasked; 2048 becomes 4096 only with mustGrow, and 4096 stays.
    Reset(mustGrow || side < kModestSide ? std::min(side * 2, kLargestSide) : side);
}

void Atlas::Reset(int side) {
    texture = std::make_shared<Texture>(Raster(Size(side)));
    shelves.clear();
    entries.clear();
    full = false;
    ++generation;

    // Stored first, the dot and its rim take the corner at (0, 0), which makes that point white.
    Picture dot{Raster(Size(1))};
    dot.raster.At(0, 0) = Raster::Pixel(255);
    Store(dot);
}

// The picture's rim is repeated around it, so that filtering never reads a neighbour.
Atlas::Entry Atlas::Store(const Picture& picture) {
    if (picture.raster.Empty()) return {};
    const Size size = picture.raster.Extent();
    const auto corner = Reserve(size + 2);
    full = full || !corner;
    if (!corner) return {};

    for (int y = 0; y < size.y + 2; ++y) {
        for (int x = 0; x < size.x + 2; ++x)
            texture->raster.At(corner->x + x, corner->y + y) = picture.raster.Nearest(x - 1, y - 1);
    }
    Size& stale = texture->staleRows;
    // Joins the new rows to those already stale: 10 to 20 and 40 to 50 become 10 to 50.
    stale = {stale.x < stale.y ? std::min(stale.x, corner->y) : corner->y, std::max(stale.y, corner->y + size.y + 2)};

    const Vec2 side(texture->raster.Extent());
    return {{Vec2(*corner + 1) / side, Vec2(*corner + 1 + size) / side}, picture.origin, size};
}

std::optional<Size> Atlas::Reserve(Size size) {
    const int side = texture->raster.Extent().x;
    // Rounding up lets pictures of similar height share a shelf: 13 and 16 both go on one of 16.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height == height && s.used + size.x <= side; });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > side || size.x > side) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {y, height});
    }
    shelf->used += size.x;
    return Size(shelf->used - size.x, shelf->y);
}

}  // namespace vestiq
