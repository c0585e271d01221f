#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"

namespace vestiq {

// The toast that tells of earned tokens. It fades away and removes itself.
class RewardBehaviour : public Component {
public:
    void Init(const std::string& earnedQexAmount);

    Ref<Text> rewardAmountText;
    Ref<CanvasGroup> group;
    float duration = 1;

private:
    void OnUpdate() override;

    float time = 0;
};

}  // namespace vestiq
