#pragma once

#include "presentation/hud/ui.h"
#include "simulation/fixture.h"
#include "simulation/ports/advertising.h"
#include "simulation/ports/shop.h"
#include "simulation/ports/sound.h"
#include "support/interface_checks.h"

namespace vestiq {

struct FakeAdverts : IAdvertising {
    bool ready = true;
    std::vector<std::string> placements;
    std::function<void()> reward;

    bool CanShowRewardedVideo() const override { return ready; }
    void ShowRewardedVideo(std::function<void()> onRewarded, std::string placement) override {
        reward = std::move(onRewarded);
        placements.push_back(std::move(placement));
    }
};

struct FakeShopPanel : IShopUI {
    std::vector<std::string> calls;

    void Open(const std::string& category, Ref<Store> /*store*/) override { calls.push_back("open " + category); }
    void NotEnoughMoney(Ref<Store> /*store*/) override { calls.emplace_back("short of money"); }
    void NotEnoughGems() override { calls.emplace_back("short of gems"); }
};

struct FakeSound : ISound {
    std::vector<std::string> played;

    void Play(std::string_view name) override { played.emplace_back(name); }
};

// The real display over the business of round numbers, in a store that no customer enters.
class DisplayTest : public SimulationTest {
protected:
    DisplayTest();

    // Lets panels pop in and counters arrive.
    void Settle() { Run(0.6); }
    // By the text or the name of a target; throws when no tap can reach it.
    void TapOn(std::string_view label);
    bool CanUse(std::string_view label) const { return FindTarget(label).value().enabled; }
    // What the player can read, a line for each text.
    std::string Read();
    Record<BoostDataObject> Boost(const std::string& id) const;

    FakeAdverts& adverts = Provide<IAdvertising, FakeAdverts>();
    FakeShopPanel& shop = Provide<IShopUI, FakeShopPanel>();
    FakeSound& sound = Provide<ISound, FakeSound>();
    Ref<UI> ui;
};

}  // namespace vestiq
