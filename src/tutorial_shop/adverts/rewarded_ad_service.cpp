/*
 * Runs rewarded adverts in a cycle: OnCreate initialises the advert service, success loads an
 * advert, and the end or failure of a show loads the next. This object is passed as the listener
 * with its calls, so the answers come back through the On... methods. Those keep adLoaded up to
 * date and pass the course of a show on to Advertising.
 */
#include "tutorial_shop/adverts/rewarded_ad_service.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "tutorial_shop/adverts/advertising.h"

namespace vestiq {
namespace {

// Any platform other than iOS gets the Android ids.
bool OnIos() { return GetApplication().platform == Application::Platform::Ios; }

}  // namespace

const std::string& RewardedAdService::GameId() const { return OnIos() ? iosGameId : androidGameId; }

const std::string& RewardedAdService::RewardedAdUnitId() const { return OnIos() ? iosAdUnitId : androidAdUnitId; }

void RewardedAdService::LoadAd() {
    Log::Info("Loading Ad: {}", RewardedAdUnitId());
    Services::Get<IAdverts>().Load(RewardedAdUnitId(), this);
}

void RewardedAdService::ShowRewardedVideo() { Services::Get<IAdverts>().Show(RewardedAdUnitId(), this); }

void RewardedAdService::OnCreate() { Services::Get<IAdverts>().Initialize(GameId(), false, this); }

// The first load waits for this answer, as the service has to be initialised before it can load.
void RewardedAdService::OnInitializationComplete() {
    Log::Info("The advert service is initialised");
    LoadAd();
}

void RewardedAdService::OnInitializationFailed(AdvertError error, const std::string& message) {
    Log::Info("The advert service failed to initialise: {} - {}", NameOf(error), message);
}

void RewardedAdService::OnAdLoaded(const std::string& adUnit) {
    Log::Info("Ad Loaded: {}", adUnit);
    adLoaded = true;
}

void RewardedAdService::OnAdFailedToLoad(const std::string& adUnit, AdvertError error, const std::string& message) {
    Log::Info("Error loading Ad Unit {}: {} - {}", adUnit, NameOf(error), message);
    // Only these two errors lead to another request; after others no load follows from here.
    if (error == AdvertError::NoFill || error == AdvertError::Timeout) LoadAd();
}

// It ends as a skipped advert does.
void RewardedAdService::OnShowFailed(const std::string& adUnit, AdvertError error, const std::string& message) {
    Log::Info("Error showing Ad Unit {}: {} - {}", adUnit, NameOf(error), message);
    Get<Advertising>()->OnRewardedVideoClosed();
    adLoaded = false;
    LoadAd();
}

void RewardedAdService::OnShowStarted(const std::string& /*adUnit*/) { Get<Advertising>()->OnRewardedVideoShown(); }

// A completed advert reports Finished and then Closed, a skipped one Closed alone, which is how
// the two differ for Advertising.
void RewardedAdService::OnShowComplete(const std::string& adUnit, AdvertCompletion state) {
    if (state == AdvertCompletion::Completed) {
        Log::Info("The rewarded advert was completed");
        Get<Advertising>()->OnRewardedVideoFinished();
    }
    Get<Advertising>()->OnRewardedVideoClosed();
    // Cleared before the next load, or an OnAdLoaded that came straight away would be overwritten.
    adLoaded = false;
    Services::Get<IAdverts>().Load(adUnit, this);
}

}  // namespace vestiq
