/*
 * Makes the pointing hands and close-up cameras for the lessons and puts them where the lessons
 * can find them. LinkLessons takes the location's first store, has LessonProps build the objects
 * under one "lessons" object, and adds SceneLinkers there that carry them under short names. The
 * two sides meet in LessonLink, which gives the same SceneLink for the same lesson name, so the
 * names used here have to match the outlines in lessons.cpp.
 */
#include "content/tutorial/lesson_links.h"

#include "content/locations/location_builder.h"
#include "content/store/floor_plan.h"
#include "content/ui/widgets.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/shared.h"
#include "engine/ui/canvas.h"
#include "presentation/overlays/mouse_click.h"
#include "tutorial_shop/tutorial/pointing_hands.h"

namespace vestiq {
namespace {

using Links = std::vector<SceneLinker::NamedObject>;
using LessonLinks = std::map<std::string, std::shared_ptr<SceneLink>>;

// A lesson's camera comes this much closer than the store's.
constexpr float kCloseUp = 0.72f;
constexpr float kHandSize = 64;
// The fingertip rests on top of a middling pile of cash.
constexpr float kOverCash = 0.3f;

class LessonProps {
public:
    explicit LessonProps(const LocationView& location)
        : root(Object::Create("lessons")), storeCamera(location.camera) {}

    // Adds a further SceneLinker at each call, so one lesson can be linked in several goes.
    void Link(const std::string& lesson, Links links) const {
        root->Add<SceneLinker>(*LessonLink(lesson))->objects = std::move(links);
    }

    // A hand that points down at a place.
    Ref<Object> Arrow(Vec3 position) const {
        auto arrow = Canvas::InWorld("arrow", root, position);
        arrow->SetActive(false);
        auto canvas = arrow->Get<Canvas>();
        canvas->sortOrder = 100;
        canvas->mostZoom = canvas->leastZoom;
        Place(arrow).Sized(2, 2);
        Place(Icon(arrow, "👇", kHandSize)).At(anchor::bottom);
        return arrow;
    }

    Ref<Object> ArrowOver(Ref<PointerTrigger> button) const {
        auto arrow = Arrow(SignPosition(button));
        // Child(0) is the icon that Arrow placed, so that has to stay the arrow's first child.
        arrow->Child(0)->Add<HandOverButton>()->button = button->GetObject();
        return arrow;
    }

    Ref<Object> CameraOn(Vec3 position) const {
        auto object = Object::Create("camera", root);
        object->SetActive(false);
        auto camera = object->Add<FollowCamera>();
        camera->follow = camera->lookAt = Object::Create("focus", root);
        camera->follow->SetPosition(position);
        // The offset is scaled whole, so its direction stays and the distance shrinks: (0, 10,
        // -10) becomes (0, 7.2, -7.2).
        camera->followOffset = storeCamera->Get<FollowCamera>()->followOffset * kCloseUp;
        camera->fieldOfView = storeCamera->data->fov.x;
        camera->priority = 10;
        return object;
    }

    Links Pointing(Vec3 position) const { return {{"arrow", Arrow(position)}, {"camera", CameraOn(position)}}; }
    Links Pointing(Ref<PointerTrigger> button) const {
        return {{"arrow", ArrowOver(button)}, {"camera", CameraOn(SignPosition(button))}};
    }

    // The target must carry a MouseClick, as the entrance and the queues do.
    Links Tapping(Ref<Object> target, Vec3 position) const {
        Links links = Pointing(position);
        links.push_back({"tap", target->Get<MouseClick>()});
        return links;
    }

private:
    static Vec3 SignPosition(Ref<PointerTrigger> button) {
        return button->GetInParent<Canvas>()->GetObject()->Position();
    }

    Ref<Object> root;
    Ref<CameraController> storeCamera;
};

}  // namespace

// try_emplace leaves an entry that is already there, so whichever side asks first makes the link
// and the other gets the same one.
std::shared_ptr<SceneLink> LessonLink(const std::string& lesson) {
    return Shared<LessonLinks>().try_emplace(lesson, std::make_shared<SceneLink>()).first->second;
}

// The first store needs at least two tills and two items, since their overlays are indexed as 0
// and 1.
void LinkLessons(const LocationView& location) {
    const StoreView& store = location.stores[0];
    LessonProps props(location);
    Ref<Object> entrance = store.view->entrance->GetObject(), queue = store.tills[0]->queueModel->GetObject();
    auto middle = [](Ref<Object> object) { return object->Get<MeshRenderer>()->WorldBounds().Centre(); };

    props.Link("customers", props.Tapping(entrance, middle(entrance)));
    props.Link("queue", props.Tapping(queue, middle(queue)));
    // The pile on the counter takes the money, as the label below it does.
    props.Link("money", props.Pointing(store.tills[0]->cash->Position() + kUp * kOverCash));
    props.Link("camera", props.Tapping(entrance, middle(entrance)));
    // Adds to the links of the line before; the lesson requires all four names.
    props.Link("camera", {{"gameCamera", location.camera}});
    props.Link("upgrade till",
               {{"arrow", props.ArrowOver(store.tillOverlays[0]->trigger)}, {"overlay", store.tillOverlays[0]}});
    props.Link("upgrade manager",
               {{"arrow", props.ArrowOver(store.managerOverlay->trigger)}, {"overlay", store.managerOverlay}});
    props.Link("unlock till", props.Pointing(store.tillOverlays[1]->trigger));
    props.Link("unlock item", props.Pointing(store.itemOverlays[1]->trigger));
    props.Link("change item", props.Pointing(store.tillOverlays[1]->trigger));
    props.Link("research", props.Pointing(store.itemOverlays[0]->trigger));
    // These two point at no part of the store, so their arrows and cameras start at Vec3().
    props.Link("thief", props.Pointing(Vec3()));
    props.Link("vip", props.Pointing(Vec3()));
    props.Link("boost", {{"boost", store.view->BoostButton()}});
    props.Link("marketing", {{"marketing", store.view->MarketingButton()}});
}

// Any drag that brings the door a good way towards the middle will do.
std::pair<Vec3, Vec3> CameraBoxOfEntrance() {
    constexpr float kFar = 1000;
    // The limit that counts is the greatest x: with a door at x = -10 it would be -1.8.
    return {{-kFar, 0, -kFar}, {plan::kDoorX * 0.18f, 0, kFar}};
}

}  // namespace vestiq
