/*
 * Keeps the map screen in step with one selected location. The markers, the arrows and OnEnable
 * all go through SetLocation, which rebuilds the store list, turns the camera and sets the title.
 * Amounts and button visibility are instead written afresh in each OnUpdate. Enabling and
 * disabling also swap the heads-up display out and in, and tell the onboarding.
 */
#include "presentation/map/map_ui.h"

#include "framework/visuals/scene_object_extensions.h"
#include "presentation/hud/currency_text.h"
#include "presentation/hud/money_icon.h"
#include "presentation/map/map_camera.h"
#include "presentation/map/store_button.h"
#include "presentation/map/store_unlock_ui.h"
#include "simulation/business.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/port.h"

namespace vestiq {

void MapUI::SetLocation(Record<LocationDataObject> value) {
    location = std::move(value);
    Refresh();
    for (const auto& marker : mapLocations) {
        if (marker->location == location) mapCamera->Focus(marker->GetObject());
    }
    title->SetValue(location->locationName);
}

void MapUI::Refresh() {
    // Must come before List, which destroys the entry that `pulsing` refers to.
    StopPulsing();
    auto business = Singleton::Get<Business>();
    for (const auto& entry : StoreButton::List(container, business->GetStores(location))) {
        // During the lesson only the next store to unlock pulses, and only if it lies in the
        // selected location.
        if (entry->GetStore() != business->GetStoreToUnlock() || !Port<IOnboarding>().IsActive(Lesson::NewStoreIntro))
            continue;
        pulsing = entry->GetObject();
        SceneObjectExtensions::Pulse(pulsing, 1.1f, false, this);
    }
}

void MapUI::UnlockHint(Ref<Store> store) {
    if (Port<IOnboarding>().CanUnlockStores()) {
        // The store before is looked up among those of the whole business, so it may belong to
        // another location. The first store must not be passed: at() throws for the index before
        // 0.
        Ref<Store> before = Singleton::Get<Business>()->Stores().at(store->Index() - 1);
        unlockHintText->SetValue(fmt::format("You need to unlock the {} store in {} first!",
                                             before->StoreData()->storeName, before->Location()->locationName));
    } else {
        unlockHintText->SetValue("There's still a bit to learn before you can access new stores!");
    }
    unlockHint->SetActive(true);
}

void MapUI::ShowUnlockUI(Ref<Store> store) {
    unlockUI->SetStore(store);
    unlockUI->GetObject()->SetActive(true);
    StopPulsing();
}

bool MapUI::IsLedByTutorial() {
    return Port<IOnboarding>().IsActive(Lesson::MapIntro) || Port<IOnboarding>().IsActive(Lesson::NewStoreIntro);
}

void MapUI::OnEnable() {
    unlockHint->SetActive(false);
    unlockUI->GetObject()->SetActive(false);
    // The map opens at the current store's location, whichever was looked at last.
    SetLocation(Singleton::Get<Business>()->CurrentStore()->Location());
    ShowGameUI(false);
    Port<IOnboarding>().SendEvent(OnboardingEvent::OpenMap);
}

void MapUI::OnDisable() {
    // A component that is being destroyed is disabled too. That is not the player leaving the map,
    // so no event is sent and the display is left alone.
    if (GetObject()->IsDestroyed()) return;
    Port<IOnboarding>().SendEvent(OnboardingEvent::ExitMap);
    ShowGameUI(true);
}

void MapUI::OnUpdate() {
    auto business = Singleton::Get<Business>();
    money->SetValue(FormatMoney("{0}{1:$}", location->currency, business->GetMoney(location->currency)));
    ShowMoneyIcon(*moneyIcon, location->currency);
    gems->SetCurrency("");
    gems->SetAmount(business->Gems());
    for (const auto& button : shopButtons) button->SetActive(Port<IOnboarding>().IsComplete(Lesson::UpgradeItem));
    // Until the introduction is complete, the player has no button to leave by.
    close->SetActive(Port<IOnboarding>().IsComplete(Lesson::MapIntro));
}

void MapUI::Step(int by) {
    if (IsLedByTutorial()) return;
    const auto& locations = Singleton::Get<Business>()->Locations();
    auto index = std::ranges::find(locations, location) - locations.begin();
    // Adding the size keeps the remainder from going negative. With 5 locations, left from 0 gives
    // (0 - 1 + 5) % 5 = 4, and right from 4 gives (4 + 1 + 5) % 5 = 0.
    SetLocation(locations[(index + by + std::ssize(locations)) % std::ssize(locations)]);
}

void MapUI::ShowGameUI(bool shown) const {
    if (!gameUI) return;
    // Showing turns on every child, even one that was hidden before the map opened.
    for (const auto& child : gameUI->Children()) child->SetActive(shown);
}

void MapUI::StopPulsing() {
    // The exchange forgets the entry as well, so a second call does nothing.
    if (auto entry = std::exchange(pulsing, nullptr)) SceneObjectExtensions::StopPulsing(entry);
}

}  // namespace vestiq
