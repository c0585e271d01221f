/*
 * Moves the store camera by drags, the wheel and direct switches, then reads back its position,
 * its zoom or the current store. The tests use the camera that the fixture's location was built
 * with. Where a test needs both stores, it unlocks the bakery first, because panning stops short
 * of it until then.
 */
#include "content/store/floor_plan.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "presentation/store/location_fixture.h"

namespace vestiq {
namespace {

class StoreCameraTest : public LocationTest {
protected:
    // Up the free strip between the stalls and the queues, too slowly to be a tap.
    void Pan(float pixels, int times = 1) {
        // The swipe is centred on y 480, so Pan(500) drags from 230 to 730 and Pan(-500) drags
        // back.
        for (; times > 0; --times) Drag({200, 480 - pixels / 2}, {200, 480 + pixels / 2}, 30);
        Run(1);
    }

    Ref<CameraController> camera = location.camera;
};

TEST_F(StoreCameraTest, TheFloorKeepsUpWithTheFingerInAWindowOfAnySize) {
    for (int scale : {1, 2}) {
        GetScreen().size = Size(540, 960) * scale;
        Step();
        Ref<Object> mat = grocer.tills[1]->queueModel->GetObject();
        Vec2 from = OnScreen(mat), way(0, 200 * scale);
        Drag(from, from + way, 40);
        EXPECT_NEAR(OnScreen(mat).y, from.y + way.y, way.y / 10);
        // Puts the camera back, or the second size would be measured from where the first drag
        // left it.
        camera->OnSwitchStore(grocer.view->initialCameraPosition, false);
    }
}

// Until the bakery opens, the view keeps to the greengrocer.
TEST_F(StoreCameraTest, PanningChangesTheCurrentStoreOnlyOnceBothAreOpen) {
    Ref<Store> bakery = business->Stores()[1];
    Pan(500, 8);
    EXPECT_GT(camera->Position().z, -plan::kLength);
    // Further along means a smaller z, so the view has passed this till.
    EXPECT_LT(camera->Position().z, grocer.tills[5]->GetObject()->Position().z);
    EXPECT_EQ(business->CurrentStore(), store);
    Pan(-500, 8);

    store->SetStoreMoney(500);
    bakery->Unlock();
    Pan(500, 4);
    EXPECT_EQ(business->CurrentStore(), bakery);
    Pan(-500, 4);
    EXPECT_EQ(business->CurrentStore(), store);
}

TEST_F(StoreCameraTest, ZoomingOutNarrowsTheBoundsAndBringsTheCameraBackInside) {
    auto wheel = [&](float notches) {
        GetInput().TurnWheel(notches, {200, 480});
        Run(2);
    };
    wheel(30);
    EXPECT_LT(camera->Zoom(), 0.02f);
    Drag({500, 600}, {20, 600}, 40);
    Run(1);
    // The limit is xMax.x at zoom 0 and xMax.y at zoom 1; no drag follows, so zooming alone must
    // bring the camera back.
    EXPECT_NEAR(camera->Position().x, camera->data->xMax.x, 0.1f);
    wheel(-30);
    EXPECT_GT(camera->Zoom(), 0.98f);
    EXPECT_NEAR(camera->Position().x, camera->data->xMax.y, 0.1f);
}

TEST_F(StoreCameraTest, TouchesAreIgnoredDuringASwitchAndUnderAPanel) {
    store->SetStoreMoney(500);
    business->Stores()[1]->Unlock();
    Ref<Object> point = location.stores[1].view->initialCameraPosition;
    camera->OnSwitchStore(point, true);
    Pan(300);
    EXPECT_EQ(camera->Position(), point->Position());

    ui->OpenTillDetails(TillAt(0));
    Pan(300);
    EXPECT_EQ(camera->Position(), point->Position());
}

}  // namespace
}  // namespace vestiq
