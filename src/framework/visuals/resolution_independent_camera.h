#pragma once

#include "engine/input/screen.h"
#include "engine/render/camera.h"

namespace vestiq {

// Sizes an orthographic camera so that it shows the same width on screens of other shapes.
class ResolutionIndependentCamera : public Component {
public:
    // On which screens, compared with the reference, it does so.
    enum class Type { Wider, Narrower, Both };

    int referenceWidth = 540;
    int referenceHeight = 960;
    float referenceSize = 5;
    Type type = Type::Both;

    void DoSetCameraSize() {
        float aspect = GetScreen().Aspect(), reference = Screen{{referenceWidth, referenceHeight}}.Aspect();
        bool applies = type == Type::Both || (type == Type::Wider ? aspect > reference : aspect < reference);
        if (applies) Get<Camera>()->orthographicSize = referenceSize * reference / aspect;
    }

private:
    void OnCreate() override { DoSetCameraSize(); }
};

}  // namespace vestiq
