#pragma once

#include <vector>

#include "presentation/figures/figure.h"

namespace vestiq {

// The meshes of one person, who stands on the origin and faces along z.
struct Look {
    SharedMesh body;
    SharedMesh arm;
    SharedMesh leg;
    float scale = 1;
};

enum class VIPRank { Bronze, Silver, Gold };
enum class StaffHat { Cap, Toque };

// A varied crowd, the same every time.
const std::vector<Look>& ShopperLooks();
Look CashierLook(int number, Color uniform, StaffHat hat);
Look ManagerLook();
Look GuardLook();
Look ThiefLook();
Look VIPLook(VIPRank rank);
Color VIPColor(VIPRank rank);

// An animated person with a shadow, on a new object.
Ref<Figure> Person(Ref<Object> parent, const Look& look);
void Dress(Figure& figure, const Look& look);

}  // namespace vestiq
