/*
 * Works out where each canvas lies on the screen and walks its elements in drawing order. LayOut
 * picks the pixels per point, through CoverScreen or FaceCamera, and then measures and sizes the
 * root element. Both also store `toScreen` and `inView`, which Visit reads, so a world canvas
 * shows nothing until it has been laid out in view.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace vestiq {
namespace {

// A world canvas changes size in steps, so that panning the camera does not repaint its glyphs in every frame.
constexpr float kZoomSteps = 32;
// How many points outside the screen a world canvas may stand and still reach into it.
constexpr float kFarthestReach = 160;

Rect WholeScreen() { return {{}, Vec2(GetScreen().size)}; }

// `shown` is passed by value, so a group affects its own subtree and not its siblings. Two nested
// groups of alpha 0.5 give 0.25, and a group cannot turn back on what one above it turned off.
void VisitTree(Shown shown, const std::function<void(const Shown&)>& visitor) {
    const Element& element = *shown.element;
    if (auto group = element.GetParts().group) {
        shown.alpha *= group->alpha;
        shown.interactable &= group->interactable;
        shown.catchesTaps &= group->catchesTaps;
    }
    if (shown.alpha <= 0) return;
    visitor(shown);
    // Comes after the visit, so an element clips what is under it but not itself.
    if (element.clips) shown.clip = shown.clip.Intersection(shown.ScreenRect());
    // Kept aside because the loop overwrites shown.toScreen. Otherwise each child would be placed
    // relative to the sibling before it.
    Affine toScreen = shown.toScreen;
    for (const auto& child : element.GetParts().children) {
        if (!child || !child->IsRunning()) continue;
        shown.element = child;
        shown.toScreen = toScreen * Affine::Of(*child->GetObject());
        VisitTree(shown, visitor);
    }
}

}  // namespace

Ref<Object> Canvas::OnScreen(std::string name, Ref<Object> parent, int sortOrder) {
    auto object = Element::Create(std::move(name), parent);
    object->Add<Canvas>(Space::Screen)->sortOrder = sortOrder;
    return object;
}

Ref<Object> Canvas::InWorld(std::string name, Ref<Object> parent, Vec3 localPosition) {
    auto object = Element::Create(std::move(name), parent);
    object->SetLocalPosition(localPosition);
    object->Add<Canvas>(Space::World);
    return object;
}

float Canvas::ScreenDensity() {
    // A window of 1080 by 2400 fits 2 and 2.5 times, so the density is 2 and the canvas measures
    // 540 by 1200 points. The lower bound of 1 keeps the density above zero for an empty window.
    Vec2 fit = glm::max(Vec2(GetScreen().size), 1.0f) / kLeastPoints;
    return std::min(fit.x, fit.y);
}

void Canvas::OnCreate() {
    element = Get<Element>();
    element->isCanvas = true;
}

void Canvas::OnEnable() {
    Shared<Interface>().Add(this);
    // Placed at once, so that positions under it are in pixels before the first LayOut.
    if (space == Space::Screen) CoverScreen();
}

void Canvas::OnDisable() { Shared<Interface>().Remove(this); }

void Canvas::LayOut() {
    if (!IsRunning()) return;
    float density = space == Space::Screen ? CoverScreen() : FaceCamera();
    if (!inView) return;
    element->Measure(density);
    if (space == Space::Screen) return element->Resize(Vec2(GetScreen().size) / density);
    // The width is settled first because the preferred height depends on it.
    float width = element->Snap(element->PreferredWidth());
    element->Resize({width, element->Snap(element->PreferredHeight(width))});
}

float Canvas::CoverScreen() {
    float density = ScreenDensity();
    Object& object = *GetObject();
    float inherited = object.Parent() ? glm::length(Vec3(object.Parent()->LocalToWorld()[0])) : 1;
    toScreen = {{density, 0}, {0, density}, Vec2(GetScreen().size) * element->pivot};
    // Cancels the parent's scale, taken from its X axis: with density 2 under a scale of 4, the
    // local scale is 0.5. A parent scaled to nothing cannot be cancelled, so the scale is left
    // alone.
    if (inherited > 0) object.SetLocalScale(Vec3(density / inherited));
    object.SetPosition({toScreen.origin, 0});
    inView = true;
    return density;
}

float Canvas::FaceCamera() {
    auto camera = Camera::Main();
    inView = false;
    // The 1 is a filler, since LayOut stops when `inView` is false.
    if (!camera) return 1;
    Vec3 spot = camera->ToScreen(GetObject()->Position());
    depth = spot.z;
    inView = depth > camera->nearPlane && Insets(kFarthestReach * ScreenDensity()).Grow(WholeScreen()).Contains(spot);
    if (!inView) return 1;

    float halfHeight =
        camera->orthographic ? camera->orthographicSize : depth * std::tan(Radians(camera->fieldOfView) / 2);
    // Pixels per world unit times units per point, relative to a screen canvas's point. With 1920
    // pixels of height, a half height of 8 and density 2, 0.02 * 1920 / 16 / 2 gives 1.2, which
    // the next line rounds to 38/32.
    float zoom = unitsPerPoint * WholeScreen().Height() / (2 * halfHeight) / ScreenDensity();
    float density = std::clamp(std::round(zoom * kZoomSteps) / kZoomSteps, leastZoom, mostZoom) * ScreenDensity();
    Vec2 scale = Vec2(GetObject()->LocalScale()) * density;
    // The origin falls on a whole pixel. The object's own scale enters here but not the density
    // used for measuring.
    toScreen = {{scale.x, 0}, {0, scale.y}, glm::round(Vec2(spot))};
    return density;
}

void Canvas::Visit(const std::function<void(const Shown&)>& visitor) const {
    if (inView) VisitTree({element, toScreen, WholeScreen()}, visitor);
}

}  // namespace vestiq
