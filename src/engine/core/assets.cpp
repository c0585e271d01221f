/*
 * Fetches the list of assets anew at each read and searches it from the front for an exact path.
 */
#include "engine/core/assets.h"

#include <stdexcept>
#include <string>

namespace vestiq {

std::string_view ReadAsset(std::string_view path) {
    for (const Asset& asset : AllAssets()) {
        if (asset.path == path) return asset.bytes;
    }
    throw std::logic_error("there is no asset " + std::string(path));
}

}  // namespace vestiq
