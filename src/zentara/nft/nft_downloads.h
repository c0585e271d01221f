#pragma once

#include <string>

#include "engine/routines/routine.h"
#include "zentara/nft/nft_data.h"
#include "zentara/zentara_events.h"

namespace vestiq {

// A record with its name, description, image and attributes filled, and nothing else. Null unless it is a JSON object.
NftRecord ParseNftMetadata(std::string_view document);

// The addresses and what lies behind them come from strangers. So both fetch by https only, within limits on time and
// size, and give null for whatever will not do.
Task<NftRecord> DownloadNftMetadata(std::string uri);
Task<std::shared_ptr<const Bitmap>> DownloadPicture(std::string url, std::string complaint = "");

}  // namespace vestiq
