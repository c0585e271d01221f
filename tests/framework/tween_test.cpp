/*
 * Plays tweens against frames stepped by hand and compares the values they report with lists. Play
 * is the common path: it hooks a recorder to the tween, starts it on owner, steps, stops it, then
 * hands over seen and empties it. The easing curves are tested as plain functions, without a
 * world.
 */
#include "framework/tween/tween.h"

#include "engine/core/frame_time.h"
#include "support/world_test.h"

namespace vestiq {
namespace {

using testing::ElementsAre;

class Tweens : public WorldTest {
protected:
    // Values are noted as they come, and the end of a run as -1.
    Tween Noting(Tween tween) {
        return tween.OnUpdate([this](float v) { seen.push_back(v); }).OnFinished([this] { seen.push_back(-1); });
    }

    std::vector<float> Play(Tween tween, int quarterSeconds) {
        // Start already reports a value from the current frame's time, so this step makes that
        // first advance a quarter second; n quarter seconds give n + 1 updates.
        Step(0.25f);
        Noting(tween).Start(owner);
        for (int i = 0; i < quarterSeconds; ++i) Step(0.25f);
        // Copies of a tween share one run, so this stops what the noted copy started, and a later
        // Play of the same tween goes on from there.
        tween.Stop();
        return std::exchange(seen, {});
    }

    Ref<Component> owner = Object::Create("owner")->Add<Component>();
    std::vector<float> seen;
};

TEST_F(Tweens, EachRunEndsOnTheEndValueAndLoopsKeepTheOvershoot) {
    EXPECT_THAT(Play(Tween(0, 5, 0), 2), ElementsAre(5, -1));
    EXPECT_THAT(Play(Tween(0, 5, 0.625f), 4), ElementsAre(2, 4, 5, -1));
    // A quarter second is 0.4 of the duration, giving 2 and 4. The third update reaches 0.75, ends
    // the run on 5 and carries the 0.125 left over into the next run, which yields 1.
    EXPECT_THAT(Play(Tween(0, 5, 0.625f).Restart(), 3), ElementsAre(2, 4, 5, -1, 1, 3));
    // The way back also closes on 5, though it was heading for 0; the run after it then begins at
    // 0.
    EXPECT_THAT(Play(Tween(0, 5, 0.625f).PingPong(), 4), ElementsAre(2, 4, 5, -1, 4, 2, 5, -1, 0));
}

TEST_F(Tweens, AStoppedTweenGoesOnFromWhereItWasAndOnlyRealTimeOnesIgnoreAPause) {
    Tween tween(0, 4, 1);
    EXPECT_THAT(Play(tween, 1), ElementsAre(1, 2));
    EXPECT_THAT(Play(tween, 0), ElementsAre(3));
    Time::SetScale(0);
    EXPECT_THAT(Play(Tween(0, 4, 1), 1), ElementsAre(0, 0));
    EXPECT_THAT(Play(Tween(0, 4, 1, true), 1), ElementsAre(1, 2));
}

TEST_F(Tweens, ACallbackMayDestroyTheOwnerAndReplaceTheTween) {
    Tween tween;
    tween = Tween(0, 1, 0.1f).Restart().OnFinished([&] {
        // Drops the tween whose callback is running and then its owner, so the callback and its
        // captures must stay usable until it returns.
        tween = {};
        owner->GetObject()->Destroy();
        seen.push_back(-1);
    });
    tween.Start(owner);
    Run(1);
    EXPECT_THAT(seen, ElementsAre(-1));
}

template <class Family>
void ExpectCurves(float inAtQuarter, float outAtQuarter, float inOutAtQuarter) {
    const std::pair<Tween::Curve, float> curves[] = {
        {Family::In, inAtQuarter}, {Family::Out, outAtQuarter}, {Family::InOut, inOutAtQuarter}};
    for (auto [curve, atQuarter] : curves) {
        EXPECT_NEAR(curve(0, 3, 10, 2), 3, 1e-4);
        // The arguments are time, start, change and duration: 0.5 of 2 is a quarter, so Quad::In
        // gives 3 + 10 * 0.0625 = 3.625.
        EXPECT_NEAR(curve(0.5f, 3, 10, 2), 3 + 10 * atQuarter, 1e-3);
        EXPECT_NEAR(curve(2, 3, 10, 2), 13, 1e-4);
    }
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    ExpectCurves<Tween::Quad>(0.0625f, 0.4375f, 0.125f);
    ExpectCurves<Tween::Cubic>(0.015625f, 0.578125f, 0.0625f);
    ExpectCurves<Tween::Quart>(0.003906f, 0.683594f, 0.03125f);
    ExpectCurves<Tween::Quint>(0.000977f, 0.762695f, 0.015625f);
    ExpectCurves<Tween::Sine>(0.07612f, 0.382683f, 0.146447f);
    ExpectCurves<Tween::Expo>(0.005524f, 0.823223f, 0.015625f);
    ExpectCurves<Tween::Circ>(0.031754f, 0.661438f, 0.066987f);
    ExpectCurves<Tween::Elastic>(-0.005524f, 0.911612f, 0.011969f);
    ExpectCurves<Tween::Back>(-0.064137f, 0.81741f, -0.099682f);
    ExpectCurves<Tween::Bounce>(0.027344f, 0.472656f, 0.117188f);
}

}  // namespace
}  // namespace vestiq
