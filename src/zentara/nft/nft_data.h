#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vestiq {

struct Bitmap;

struct NftAttributes {
    std::string traitType;
    std::string value;
};

// What the layer knows about one NFT. Each refresh pass makes new records.
struct NftData {
    // From the contract
    std::string nftId;
    std::string ownerAddress;

    // From its metadata. The texture is null when the picture could not be had.
    std::string name;
    std::string description;
    std::string image;
    std::vector<NftAttributes> attributes;
    std::shared_ptr<const Bitmap> nftTexture;

    // From the partner platform. The window is in whole minutes.
    bool rewardable = false;
    int64_t remainingRewardWindow = 0;
    std::string nftBalance = "0";
    bool balanceFetched = false;
};

}  // namespace vestiq
