#pragma once

#include "engine/mesh/mesh.h"

// What a store is furnished with. Each stands on the origin with its front to the viewer.
namespace vestiq::fittings {

// A market stall whose tray, in slot 1, tilts towards the viewer.
Mesh Stall();
// Moves something that stands on the origin onto the stall's tray.
Mesh OnStall(const Mesh& mesh);
// The cloth that hangs down a stall's front. It is white, to be tinted.
Mesh StallCloth();
// Goods still in their boxes, with one of them on top to show what is to come.
Mesh Cartons(const Mesh& sample);

inline constexpr float kCounterHeight = 0.72f;
// It runs away from the viewer; customers come from the left.
Mesh Counter(Color body, Color top);
Mesh CashRegister();
// White, to be tinted.
Mesh QueueMat(Vec2 size);
Mesh RopeBarrier();
Mesh CashPile(int bundles);
Mesh MoneyBag();
Mesh ShoppingBag();

Mesh Vault();
// Its drum is in slot 1.
Mesh Pedestal();
Mesh Megaphone();
Mesh AlarmBase();
Mesh AlarmLamp(Color color);
Mesh AlarmBeams();
Mesh PottedPlant();

// It hangs from the origin, out from a wall towards the viewer.
Mesh Awning(float width, Color stripe);
Mesh ShopWindow(Vec2 size);

}  // namespace vestiq::fittings
