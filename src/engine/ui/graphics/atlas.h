#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/graphics/texture.h"

namespace vestiq {

// The one texture that holds glyphs and painted sprites, each at the pixel size it is shown at,
// so that nearly the whole interface is a single draw call. It is plain white at (0, 0).
class Atlas {
public:
    // A picture to be stored; `origin` is where its lower left corner lies from the point it is drawn at.
    struct Picture {
        Raster raster;
        Size origin{0};
    };
    struct Entry {
        Rect uv;
        Size origin{0};
        Size size{0};
    };
    // Which source a picture comes from, and which of its renderings it is.
    struct Key {
        uint64_t source;
        uint64_t variant;
        bool operator==(const Key&) const = default;
    };

    Atlas();

    // The entry under `key`, painted and stored when it is first asked for.
    const Entry& Find(Key key, const std::function<Picture()>& paint);
    // A source number that nothing else uses.
    uint64_t NewSource() { return ++sources; }
    const TextureRef& GetTexture() const { return texture; }

    // True once a picture has found no room; its entry is not to be drawn.
    bool Full() const { return full; }
    // Forgets every entry. It grows to a modest size by itself, and beyond that only when it must.
    void StartOver(bool mustGrow = false);
    // Changes whenever the entries given out so far stop being valid.
    int Generation() const { return generation; }

private:
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };
    struct KeyHash {
        size_t operator()(Key key) const { return key.source * 0x9E3779B97F4A7C15 ^ key.variant; }
    };

    void Reset(int side);
    Entry Store(const Picture& picture);
    std::optional<Size> Reserve(Size size);

    TextureRef texture;
    std::vector<Shelf> shelves;
    std::unordered_map<Key, Entry, KeyHash> entries;
    uint64_t sources = 0;
    int generation = 0;
    bool full = false;
};

}  // namespace vestiq
