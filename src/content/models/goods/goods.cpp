/*
 * Finds the good for a sprite by searching the themed tables in turn, with a wrapped gift as the
 * fallback.
 */
#include "content/models/goods/goods.h"

#include "content/models/paints.h"
#include "content/models/props.h"
#include "engine/mesh/shapes.h"

namespace vestiq {
namespace {

Mesh Gift() {
    return Box({0.42f, 0.36f, 0.42f}, paint::cream, 0.03f) + Around(Box({0.1f, 0.37f, 0.44f}, paint::red), 4);
}

}  // namespace

const Good& GoodFor(std::string_view sprite) {
    for (auto range : {Produce(), BakedGoods(), Ices(), BeachGoods(), DeliGoods(), SkiGoods(), Toys(), Gadgets()}) {
        for (const Good& good : range) {
            // The first match wins, so a duplicate in a later table is never reached.
            if (good.sprite == sprite) return good;
        }
    }
    static const Good kGift{"", Gift};
    return kGift;
}

}  // namespace vestiq
