/*
 * Named constants that keep a material the same shade wherever it appears. They are constexpr, so
 * other constexpr tables can be built from them, as the shirt colours of the shoppers are.
 */
#pragma once

#include "engine/math/color.h"

// The colours that the models share.
namespace vestiq::paint {

inline constexpr Color ink = Color::Hex(0x2B3160);
inline constexpr Color coal = Color::Hex(0x2A2838);
inline constexpr Color steel = Color::Hex(0x6C7399);
inline constexpr Color silver = Color::Hex(0xDDE4F2);
inline constexpr Color bronze = Color::Hex(0xD9803C);
// VIPColor returns this, silver or bronze for a rank, so a change to one of the three also
// recolours that VIP's clothes.
inline constexpr Color gold = Color::Hex(0xFFC933);
inline constexpr Color cream = Color::Hex(0xFFF8EC);
inline constexpr Color glass = Color::Hex(0xC4E8FF);
inline constexpr Color wood = Color::Hex(0xDDA468);
inline constexpr Color bark = Color::Hex(0x96603C);
inline constexpr Color paper = Color::Hex(0xE8BE84);
inline constexpr Color leaf = Color::Hex(0x4DB851);
inline constexpr Color banknote = Color::Hex(0x55D070);
inline constexpr Color red = Color::Hex(0xF2544E);
inline constexpr Color orange = Color::Hex(0xFF9030);
inline constexpr Color yellow = Color::Hex(0xFFD23E);
inline constexpr Color teal = Color::Hex(0x2FB9A8);
inline constexpr Color blue = Color::Hex(0x3D9BF5);
inline constexpr Color purple = Color::Hex(0x9B6BF2);
inline constexpr Color pink = Color::Hex(0xFF8AB8);

}  // namespace vestiq::paint
