/*
 * Plays the part of an advert network with nothing but a timer. Each request starts a routine that
 * waits a frame before it answers, which keeps the listener from being called inside the request.
 * A load sets one flag and a show spends it, so each show needs a load of its own.
 */
#include "services/adverts/house_adverts.h"

#include "engine/core/frame_time.h"
#include "engine/core/services.h"

namespace vestiq {
namespace {

constexpr const char* kToldToFail = "the house adverts were told to fail";

}  // namespace

void HouseAdverts::OnCreate() { Services::Bind<IAdverts>(this); }

void HouseAdverts::Initialize(const std::string& /*gameId*/, bool /*testMode*/, Ref<IAdvertListener> listener) {
    StartRoutine(DoInitialize(listener));
}

void HouseAdverts::Load(const std::string& adUnit, Ref<IAdvertListener> listener) {
    StartRoutine(DoLoad(adUnit, listener));
}

void HouseAdverts::Show(const std::string& adUnit, Ref<IAdvertListener> listener) {
    StartRoutine(DoShow(adUnit, listener));
}

Routine HouseAdverts::DoInitialize(Ref<IAdvertListener> listener) {
    co_await NextFrame();
    // The exchange empties the setting as it reads it, so one setting fails one request and the
    // next goes through.
    if (auto error = std::exchange(failInitialisation, {}))
        co_return listener->OnInitializationFailed(*error, kToldToFail);
    listener->OnInitializationComplete();
}

// The ad unit is taken by value because the routine outlives the call, and a reference could
// dangle after the wait.
Routine HouseAdverts::DoLoad(std::string adUnit, Ref<IAdvertListener> listener) {
    co_await NextFrame();
    if (auto error = std::exchange(failLoad, {})) co_return listener->OnAdFailedToLoad(adUnit, *error, kToldToFail);
    loaded = true;
    listener->OnAdLoaded(adUnit);
}

Routine HouseAdverts::DoShow(std::string adUnit, Ref<IAdvertListener> listener) {
    // The load is spent before the wait, so a second show asked for in the same frame cannot use
    // it too. A show that is told to fail also spends it.
    bool ready = std::exchange(loaded, false);
    co_await NextFrame();
    if (!ready) co_return listener->OnShowFailed(adUnit, AdvertError::NotReady, "no advert is loaded");
    if (auto error = std::exchange(failShow, {})) co_return listener->OnShowFailed(adUnit, *error, kToldToFail);
    // Cleared here so that a Skip from before the start does not end this advert.
    skipped = false;
    secondsLeft = kSeconds;
    listener->OnShowStarted(adUnit);
    began.Raise();
    // A skip is noticed at the next check, at most a frame later. The listener hears of the end
    // after `ended` is raised.
    while (secondsLeft > 0 && !skipped) {
        co_await NextFrame();
        secondsLeft -= Time::RealDelta();
    }
    ended.Raise();
    listener->OnShowComplete(adUnit, skipped ? AdvertCompletion::Skipped : AdvertCompletion::Completed);
}

}  // namespace vestiq
