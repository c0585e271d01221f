#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"

namespace vestiq {

// Animates a person from how fast their object moves: limbs swing, the body bounces, and both hands hold any load.
class Figure : public Component {
public:
    // All else hangs from the body, which bounces.
    Ref<MeshRenderer> body;
    // Each pivots at its joint.
    std::array<Ref<MeshRenderer>, 2> arms;
    std::array<Ref<MeshRenderer>, 2> legs;
    Ref<MeshRenderer> load;
    // Where in its stride it starts, in radians, so that a crowd does not march.
    float phase = 0;

    // Null empties the hands.
    void Carry(const SharedMesh& mesh);
    // Busy hands move to and fro in front of the body.
    void SetBusy(bool value) { busy = value; }
    // A figure grows out of nothing when it starts, and shrinks back when it is no longer shown.
    void SetShown(bool value) { shown = value; }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Pose();

    Vec3 lastPosition;
    bool busy = false;
    bool shown = true;
    // Each of these eases between 0 and 1.
    float grown = 0;
    float striding = 0;
    float reaching = 0;
    float working = 0;
};

}  // namespace vestiq
