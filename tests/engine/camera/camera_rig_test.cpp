/*
 * Checks how a camera rig moves the real camera between virtual ones. The rig sits on the same
 * object as the camera, and each test enables, disables or adds a virtual camera, steps the world
 * and reads where the eye has gone. The follower, 10 above and 10 behind the target, is the usual
 * starting view.
 */
#include "engine/camera/camera_rig.h"

#include "engine/core/frame_time.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

class CameraRigTest : public WorldTest {
protected:
    CameraRigTest() {
        eye->Add<CameraRig>();
        follower->follow = follower->lookAt = target;
        follower->followOffset = {0, 10, -10};
        Step();
    }

    Ref<Object> eye = Object::Create("eye");
    Ref<Camera> camera = eye->Add<Camera>();
    Ref<Object> target = Object::Create("target");
    Ref<FollowCamera> follower = Object::Create("follower")->Add<FollowCamera>();
};

TEST_F(CameraRigTest, BlendsToANewcomerEvenWhileTimeStandsStill) {
    // With the scale at 0 the blend can advance only on time that ignores it.
    Time::SetScale(0);
    auto other = Object::Create("other")->Add<VirtualCamera>();
    // The newcomer differs from the follower in x alone, so x shows the progress: about 4 is half
    // way and 8 is the end.
    other->GetObject()->SetPosition({8, 10, -10});
    EXPECT_FALSE(follower->IsLive());
    Run(0.4);
    EXPECT_NEAR(eye->Position().x, 4, 0.1);
    Run(0.5);
    EXPECT_EQ(eye->Position().x, 8);
}

TEST_F(CameraRigTest, CutsToAndFromAFramingCameraWithItsOwnBackdrop) {
    auto orbit = Object::Create("orbit")->Add<FramingCamera>();
    orbit->follow = target;
    orbit->blendTime = 0;
    orbit->priority = 1;
    orbit->backdrop = kBlack;
    // Turned to look along +x, the framing camera stands on the other side of its target, at x
    // -10.
    orbit->GetObject()->SetRotation(Euler(0, 90, 0));
    // Switching the follower off and on makes it the newcomer, but the higher priority must keep
    // the framing camera live.
    follower->SetEnabled(false);
    follower->SetEnabled(true);
    Step();
    EXPECT_NEAR(eye->Position().x, -10, 1e-3);
    EXPECT_TRUE(camera->backdrop);

    orbit->SetEnabled(false);
    Step();
    // Exact after a single frame, so the way back is a cut too.
    EXPECT_EQ(eye->Position(), follower->followOffset);
    EXPECT_FALSE(camera->backdrop);
}

TEST_F(CameraRigTest, ANarrowScreenLosesNothingAtTheSides) {
    // The point's place as a share of the width, which must stay the same when the screen becomes
    // narrower.
    float share = camera->ToScreen({2, 0, 0}).x / 540;
    GetScreen().size = {360, 800};
    Step();
    EXPECT_NEAR(camera->ToScreen({2, 0, 0}).x / 360, share, 1e-3);
}

}  // namespace
}  // namespace vestiq
