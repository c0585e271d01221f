/*
 * Gives the game and its tutorial one shared list of signals, which reach the tutorial through
 * IOnboarding::SendEvent.
 */
#pragma once

namespace vestiq {

// What the tutorial's steps wait for.
enum class OnboardingEvent {
    // No name sets its own value, so position is the number: GameStart is 0, IntroQueue is 1.
    GameStart, IntroQueue, IntroTill, Next, TapEntrance, TapMoney, TapQueue, EnoughMoneyToUnlockTill, TillUnlocked,
    ItemUnlocked, EnoughMoneyToUnlockItem, OpenTillDetails, CloseTillDetails, StartChangeItemOnboarding,
    StartUpgradeTillOnboarding, StartUpgradeManagerOnboarding, OpenManagerDetails, CloseManagerDetails,
    StartPrestigeOnboarding, OpenPrestigeMenu, ClosePrestigeMenu, StartUpgradesOnboarding, OpenUpgradesMenu,
    StartBoostOnboarding, StartMarketingOnboarding, OpenBoostMenu, OpenMarketingMenu, StartUpgradeItemOnboarding,
    OpenItemDetails, CloseItemDetails, IntroCamera, EntranceFocus, IntroThief, ThiefFocus, ThiefCaught, IntroVIP,
    VIPFocus, Million, Billion, Trillion, HalfUnlocked, FullUnlocked, CustomersServed100, CustomersServed500,
    CustomersServed1000, CustomersServed5000, CustomersServed10000, CustomersServed100000, CustomersServed1000000,
    StartTrendsOnboarding, FinishTrendsOnboarding, OpenTrendsMenu, CloseTrendsMenu, OpenAccountantMenu,
    FinishMarketingOnboarding, FinishBoostOnboarding, OpenManagerBoostMenu, FinishManagerBoostOnboarding,
    SkipItemUpgrade, UpgradeItem, OpenShop, MapIntro, ExitMap, NewStoreIntro, OpenMap
};

// Adding or removing a name before OpenMap moves it off 64 and stops the build. Swapping two
// earlier names, or adding one after OpenMap, changes numbers or the count without tripping this.
static_assert(static_cast<int>(OnboardingEvent::OpenMap) == 64);

}  // namespace vestiq
