#pragma once

#include "content/ui/widgets.h"

namespace vestiq {

inline constexpr char kTokenEmoji[] = "🪙";

// An empty element that covers its parent.
Ref<Object> Sheet(std::string name, Ref<Object> parent);

// The selected NFT's picture, in a frame of the colour that lies around it.
Ref<Object> SelectedPortrait(Ref<Object> parent, float size, Color ground);

// The template of a tile in the list.
Ref<Object> NftTile(Ref<Object> parent);

}  // namespace vestiq
