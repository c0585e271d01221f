/*
 * Guides the player from the store to the map and back, with one card that changes its message and
 * place. Next follows the map's opening and closing, Enter sets up each stage, and Update keeps
 * the card placed while the map is open.
 */
#include "tutorial_shop/steps/basics/onboarding_new_store_intro.h"

#include "engine/ui/canvas.h"
#include "framework/visuals/scene_object_extensions.h"
#include "presentation/hud/ui.h"
#include "simulation/business.h"

namespace vestiq {

void OnboardingNewStoreIntro::OnComplete() {
    OnboardingStep::OnComplete();
    mapPanel->SetActive(true);
}

std::optional<NewStoreIntroState> OnboardingNewStoreIntro::Next(State& state, Event e) {
    if (state == State::Active) return If(e == Event::OpenMap, State::Map);
    if (state != State::Inactive) return If(state == State::Map && e == Event::ExitMap, State::Outro);
    // With the second store already unlocked there is nothing to teach, so whatever event arrives
    // completes the step without showing it.
    if (!UnlockedSecondStore()) return If(e == Event::NewStoreIntro && CanActivate(), State::Active);
    OnComplete();
    return std::nullopt;
}

void OnboardingNewStoreIntro::Enter(State to, State /*from*/) {
    Ref<Object> mapButton = Hud().storesButton->GetObject();
    Place(panel).offset = to == State::Active ? offset : initial;
    if (to == State::Active) {
        Begin();
        mapPanel->SetActive(false);
        Explain(0, {});
        SceneObjectExtensions::Pulse(mapButton, 1.2f);
    } else if (to == State::Map) {
        SceneObjectExtensions::StopPulsing(mapButton);
        // The list is what the player is asked to use, so it shows at once, with the card above it.
        mapPanel->SetActive(true);
        Explain(1, nullptr);
        // Places the card at once, without waiting for the next regular update.
        Update();
    } else {
        // Looked up again, as the player may have unlocked the store while on the map.
        Ref<Store> second = UnlockedSecondStore();
        Explain(second ? 2 : 3, [this, second] {
            OnComplete();
            if (second) second->GetBusiness()->SwitchStore(second);
        });
    }
}

// On the map the card stands just above the list of stores, and steps aside for a dialog.
void OnboardingNewStoreIntro::Update() {
    if (CurrentState() != State::Map) return;
    constexpr float kGap = 12;
    // Dividing by the density turns screen pixels into canvas units: a top edge at 600 with a
    // density of 2 gives 300, and the card stands at 312.
    float listTop = Place(mapPanel).ScreenRect().max.y / Canvas::ScreenDensity();
    Place(panel).offset = {0, listTop + kGap};
    ui->SetActive(std::ranges::none_of(mapDialogs, [](const auto& dialog) { return dialog->IsActive(); }));
}

// An empty `onContinue` hides the block, leaving the player free to use what lies beneath. The old
// handler is removed first, so a tap runs only the latest one.
void OnboardingNewStoreIntro::Explain(size_t message, std::function<void()> onContinue) {
    Say(message);
    ui->SetActive(true);
    block->GetObject()->SetActive(onContinue != nullptr);
    block->onClick.Remove(this);
    if (onContinue) block->onClick.Add(this, std::move(onContinue));
}

Ref<Store> OnboardingNewStoreIntro::UnlockedSecondStore() {
    const auto& stores = Singleton::Get<Business>()->Stores();
    return stores.size() > 1 && stores[1]->Unlocked() ? stores[1] : nullptr;
}

}  // namespace vestiq
