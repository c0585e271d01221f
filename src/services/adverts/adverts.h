/*
 * Sets how the game and an advert service talk: each request carries a listener, and the outcome
 * comes back later through that listener, not as a return value. In the house adverts a load ends
 * in OnAdLoaded or OnAdFailedToLoad. A show ends in OnShowFailed alone, or goes through
 * OnShowStarted to OnShowComplete.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace vestiq {

// NameOf uses these values as indices, so a new one needs its name at the same place in that
// table.
enum class AdvertError { Unknown, InternalError, InvalidArgument, InitializeFailed, NoFill, Timeout, NotReady };
enum class AdvertCompletion { Skipped, Completed };

std::string_view NameOf(AdvertError error);

// Told on the engine thread, never inside the call that asked.
class IAdvertListener {
public:
    virtual ~IAdvertListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdvertError error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& adUnit) = 0;
    virtual void OnAdFailedToLoad(const std::string& adUnit, AdvertError error, const std::string& message) = 0;
    virtual void OnShowFailed(const std::string& adUnit, AdvertError error, const std::string& message) = 0;
    virtual void OnShowStarted(const std::string& adUnit) = 0;
    virtual void OnAdClicked(const std::string& adUnit) = 0;
    // A skipped advert ends here too, not in OnShowFailed, so the state must be read before a
    // reward is given.
    virtual void OnShowComplete(const std::string& adUnit, AdvertCompletion state) = 0;
};

// The service that plays rewarded adverts.
class IAdverts {
public:
    virtual ~IAdverts() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, Ref<IAdvertListener> listener) = 0;
    virtual void Load(const std::string& adUnit, Ref<IAdvertListener> listener) = 0;
    virtual void Show(const std::string& adUnit, Ref<IAdvertListener> listener) = 0;
};

}  // namespace vestiq
