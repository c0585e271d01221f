/*
 * Declares the link between the advert service and Advertising, with a game id and an ad unit id
 * for each platform.
 */
#pragma once

#include "engine/scene/object.h"
#include "services/adverts/adverts.h"

namespace vestiq {

// Keeps one advert loaded, shows it, and tells the Advertising on its object how that went.
class RewardedAdService : public Component, public IAdvertListener {
public:
    // The game ids have no default, and the one for the platform must be set before OnCreate hands
    // it to Initialize.
    std::string iosGameId;
    std::string androidGameId;
    std::string iosAdUnitId = "Rewarded_iOS";
    std::string androidAdUnitId = "Rewarded_Android";

    const std::string& GameId() const;
    const std::string& RewardedAdUnitId() const;

    // True from OnAdLoaded until a show has completed or failed. ShowRewardedVideo does not check
    // it, so callers ask here first.
    bool CanShowRewardedVideo() const { return adLoaded; }
    void LoadAd();
    void ShowRewardedVideo();

private:
    void OnCreate() override;
    void OnInitializationComplete() override;
    void OnInitializationFailed(AdvertError error, const std::string& message) override;
    void OnAdLoaded(const std::string& adUnit) override;
    void OnAdFailedToLoad(const std::string& adUnit, AdvertError error, const std::string& message) override;
    void OnShowFailed(const std::string& adUnit, AdvertError error, const std::string& message) override;
    void OnShowStarted(const std::string& adUnit) override;
    void OnAdClicked(const std::string& /*adUnit*/) override {}
    void OnShowComplete(const std::string& adUnit, AdvertCompletion state) override;

    bool adLoaded = false;
};

}  // namespace vestiq
