#pragma once

#include "engine/camera/virtual_camera.h"

namespace vestiq {

// Makes the Camera on its object show what the live virtual camera sees, blending over when another takes its turn.
class CameraRig : public Component {
public:
    // On a narrower screen the view grows taller instead of losing its sides.
    float narrowestAspect = 9.0f / 16;

    bool IsBlending() const { return blended < blendTime; }

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void OnCreate() override;
    void Follow();
    void SwitchTo(Ref<VirtualCamera> next);
    View Towards(const VirtualCamera& target) const;
    void Show(const View& view);

    Ref<VirtualCamera> live;
    View shown;
    View blendStart;
    float blendTime = 0;
    float blended = 0;
};

}  // namespace vestiq
