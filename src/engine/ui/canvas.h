#pragma once

#include <functional>

#include "engine/ui/layout/element.h"

namespace vestiq {

// Fades, disables or lets taps through all that is under it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool catchesTaps = true;
};

// An element as it appears on the screen.
struct Shown {
    Ref<Element> element;
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    bool interactable = true;
    bool catchesTaps = true;

    Rect ScreenRect() const { return toScreen.Bounds(element->LocalRect()); }
};

// The root of a tree of elements. A screen canvas covers the window, and the world positions under it are pixels.
// A world canvas is a sign that stands at its object's position and always faces the camera.
class Canvas : public Component {
public:
    enum class Space { Screen, World };

    // A screen canvas has at least this many points each way, whatever the window's shape.
    static inline const Vec2 kLeastPoints{540, 960};
    static constexpr float kReferencePixelsPerUnit = 100;

    static Ref<Object> OnScreen(std::string name, Ref<Object> parent, int sortOrder = 0);
    static Ref<Object> InWorld(std::string name, Ref<Object> parent, Vec3 localPosition = {});
    // Pixels to a point on a screen canvas.
    static float ScreenDensity();

    explicit Canvas(Space space) : space(space) {}

    const Space space;
    // Higher orders are drawn over lower ones of the same space.
    int sortOrder = 0;
    // The size of a world canvas's point, and how far that may stray from a point of the screen canvases.
    float unitsPerPoint = 0.02f;
    float leastZoom = 1;
    float mostZoom = 1.3f;

    // Brings every rectangle under it up to date. Each frame does this by itself.
    void LayOut();
    Affine ToScreen() const { return toScreen; }
    // How far a world canvas lies in front of the camera.
    float Depth() const { return depth; }
    // Calls back for every element that can be seen, in the order of drawing.
    void Visit(const std::function<void(const Shown&)>& visitor) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float CoverScreen();
    float FaceCamera();

    Ref<Element> element;
    Affine toScreen;
    float depth = 0;
    bool inView = false;
};

}  // namespace vestiq
