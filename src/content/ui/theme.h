#pragma once

#include "engine/ui/text/text.h"

// The colours, letters and measures of every panel. Lengths are in points, of which the screen has at least 540 by 960.
namespace vestiq::theme {

inline constexpr Color ink = Color::Hex(0x2B3160);
inline constexpr Color softInk = Color::Hex(0x6B7194);
inline constexpr Color night = Color::Hex(0x1F2544);
inline constexpr Color veil = night.WithAlpha(0.68f);
inline constexpr Color card = Color::Hex(0xFFF8EC);
inline constexpr Color inset = Color::Hex(0xF1E6D0);
inline constexpr Color groove = Color::Hex(0xE2D3B4);
inline constexpr Color white = kWhite;

inline constexpr Color green = Color::Hex(0x43C463);  // Buy.
inline constexpr Color blue = Color::Hex(0x3D9BF5);
inline constexpr Color yellow = Color::Hex(0xFFB92E);
inline constexpr Color purple = Color::Hex(0x9B6BF2);
inline constexpr Color teal = Color::Hex(0x2DB5A5);
inline constexpr Color red = Color::Hex(0xF2605A);   // Close.
inline constexpr Color grey = Color::Hex(0xA9AEC4);  // Not now.
// For letters on a light ground.
inline constexpr Color gain = Color::Hex(0x259A45);
inline constexpr Color loss = Color::Hex(0xE0443E);

inline constexpr float gap = 12;
inline constexpr float margin = 22;
inline constexpr float lip = 5;
inline constexpr float cardRadius = 18;
inline constexpr float dialogRadius = 26;
inline constexpr float dialogWidth = 492;
inline constexpr float buttonHeight = 72;
// The least that a finger can be asked to hit.
inline constexpr float touchSize = 46;

// Dark letters on a light ground.
inline TextStyle Ink(float size, Vec2 align = anchor::left, Color color = ink) {
    return {.size = size, .color = color, .align = align};
}
// The same, for what matters less.
inline TextStyle Soft(float size, Vec2 align = anchor::left) {
    return {.size = size, .color = softInk, .align = align, .face = Face::Bold};
}
// Running text that wraps.
inline TextStyle Prose(float size = 21, Vec2 align = anchor::centre, Color color = ink) {
    return {.size = size, .color = color, .align = align, .wraps = true, .face = Face::Bold};
}
// White letters on a colour.
inline TextStyle Bright(float size, Vec2 align = anchor::centre) {
    return {.size = size, .align = align, .edgeColor = night.WithAlpha(0.22f), .drop = size / 14};
}
// Letters that must be read over anything.
inline TextStyle Outlined(float size, Color color = white, Color edge = ink) {
    return {.size = size, .color = color, .edgeColor = edge, .outline = size / 9, .drop = 1};
}

// The sort orders of the screen canvases.
namespace layer {
inline constexpr int map = 10;
inline constexpr int display = 20;
inline constexpr int partnerWidgets = 30;
inline constexpr int dialogs = 40;
inline constexpr int shop = 50;
inline constexpr int tutorial = 60;
inline constexpr int partnerPanel = 70;
inline constexpr int fader = 80;
inline constexpr int system = 90;
}  // namespace layer

}  // namespace vestiq::theme
