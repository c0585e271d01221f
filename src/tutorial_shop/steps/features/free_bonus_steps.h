/*
 * Declares three lessons that each give the player a free bonus. Each hands FreeBonusStep three
 * events and a number, and overrides the same private hooks for opener, dialog and bonus, so that
 * one flow in the base can serve them.
 */
#pragma once

#include "tutorial_shop/steps/features/free_bonus_step.h"

namespace vestiq {

// The revenue bonus.
class OnboardingBoost : public FreeBonusStep {
public:
    OnboardingBoost()
        : FreeBonusStep({Event::StartBoostOnboarding, Event::OpenBoostMenu, Event::FinishBoostOnboarding}, 1.2f) {}

private:
    Ref<Object> Opener() const override;
    Panel& Dialog() const override;
    double GiveBonus(Store& store) override;
};

// The marketing campaign.
class OnboardingMarketing : public FreeBonusStep {
public:
    OnboardingMarketing()
        : FreeBonusStep({Event::StartMarketingOnboarding, Event::OpenMarketingMenu, Event::FinishMarketingOnboarding},
                        1.2f) {}

private:
    Ref<Object> Opener() const override;
    Panel& Dialog() const override;
    double GiveBonus(Store& store) override;
};

// The manager's boost. It runs only while the manager's panel is open.
class OnboardingManagerBoost : public FreeBonusStep {
public:
    // The first event is the opening of the manager's panel, where the other two lessons have a
    // start event of their own. Next adds the counterpart, leaving Active when that panel closes.
    OnboardingManagerBoost()
        : FreeBonusStep({Event::OpenManagerDetails, Event::OpenManagerBoostMenu, Event::FinishManagerBoostOnboarding},
                        1.05f) {}

    void OnComplete() override;

private:
    Ref<Object> Opener() const override;
    Panel& Dialog() const override;
    double GiveBonus(Store& store) override;
    std::optional<State> Next(State& state, Event e) override;
};

}  // namespace vestiq
