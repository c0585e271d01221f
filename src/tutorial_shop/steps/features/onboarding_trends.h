#pragma once

#include "tutorial_shop/tutorial/onboarding_step.h"

namespace vestiq {

enum class TrendsState { Inactive, Intro, Menu, Accountant, Outro, Die };

// Explains the trends and the best setup in three messages, the list in one, and the accountant in two, the last of
// which comes with a free one.
class OnboardingTrends : public OnboardingStepOf<TrendsState> {
public:
    using State = TrendsState;

    // Up while the player has to read.
    Ref<Object> blocker;
    // Where the accountant's dialog goes while it is explained.
    Vec2 offsetPosition;

    void OnTapContinue();
    void OnComplete() override;

private:
    std::optional<State> Next(State& state, Event e) override;
    void Enter(State to, State from) override;
    void Introduce();
    void Tell(size_t message, std::string_view placeholder = "");
    void LetClose(bool allowed) const;
    void HireAccountant();

    size_t currentMessage = 0;
};

}  // namespace vestiq
