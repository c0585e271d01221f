/*
 * Fills one dialog with one of three messages, chosen from the state of the store and the player's
 * money. Refresh chooses, and Show writes the text and sets the buttons. After a successful
 * Unlock, Refresh runs again, so the question turns into the celebration in place.
 */
#include "presentation/map/store_unlock_ui.h"

#include "simulation/business.h"
#include "simulation/money_formatter.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/port.h"
#include "simulation/ports/sound.h"

namespace vestiq {

void StoreUnlockUI::Refresh() {
    const StoreDataObject& data = *store->StoreData();
    std::string which = fmt::format("the {} store in {}", data.storeName, data.location->locationName);
    bool affordable = Singleton::Get<Business>()->GetMoney(data.unlockCurrency) >= data.unlockCost;
    // Tested first, since after paying the player may no longer have the price.
    if (store->Unlocked()) {
        Show("Store Unlocked!", "You've unlocked " + which + "!", {ok, visit});
        GetInChildren<UiParticles>()->Play();
        Port<ISound>().Play("celebration");
    } else if (affordable || Port<IOnboarding>().IsComplete(Lesson::UpgradeItem)) {
        Show("Confirm",
             FormatMoney("Are you sure you want to unlock {0} for {1}{2:$}?", which, data.unlockCurrency,
                         data.unlockCost),
             {unlock, cancel});
    } else {
        Show("Oops!", "You don't have enough money to unlock " + which + "!", {ok});
    }
    icon->SetSprite(EmojiSprite(data.icon));
    storeName->SetValue(data.storeName);
}

void StoreUnlockUI::OnCreate() {
    visit->onClick.Add(this, [this] { Singleton::Get<Business>()->SwitchStore(store); });
    unlock->onClick.Add(this, [this] { Unlock(); });
}

void StoreUnlockUI::Unlock() {
    store->Unlock();
    // An unlock that did not happen leaves the question on the screen.
    if (store->Unlocked()) Refresh();
}

void StoreUnlockUI::Show(std::string_view heading, std::string_view text, std::initializer_list<Ref<Button>> buttons) {
    title->SetValue(heading);
    main->SetValue(text);
    // All four are visited, so that buttons of the previous message go away.
    for (const auto& button : {ok, visit, unlock, cancel})
        button->GetObject()->SetActive(std::ranges::count(buttons, button) > 0);
}

}  // namespace vestiq
