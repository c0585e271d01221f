#pragma once

#include <string_view>
#include <vector>

namespace vestiq {

// A file of the assets folder, built into the program.
struct Asset {
    std::string_view path;
    std::string_view bytes;
};

// In the order of their paths.
std::vector<Asset> AllAssets();

// The bytes of an asset such as "gamedata/stores.json". Throws when there is none.
std::string_view ReadAsset(std::string_view path);

}  // namespace vestiq
