#pragma once

#include "engine/ui/controls/button.h"
#include "framework/singleton.h"
#include "simulation/ports/screens.h"

namespace vestiq {

class BestSetupDial;
class BoostInventory;
class Business;
class CurrencyText;
class Item;
class ItemDetailsUI;
class Manager;
class ManagerDetailsUI;
class MarketingMenu;
class Panel;
class PrestigeMenu;
class RevenueBoostMenu;
class SettingsUI;
class Store;
class Till;
class TillDetailsUI;
class TrendsMenu;
class UpgradesMenu;
class WelcomeBackUI;

// The heads-up display. It shows how the current store is doing, and is the one way to its panels and dialogs.
class UI : public Singleton, public IHud {
public:
    Ref<Business> business;
    // Every control lies in one of this object's children, which the map hides and shows.
    Ref<Object> gameUI;

    Ref<CurrencyText> money, gems;
    // Where the shop's rewards fly to.
    Ref<SpriteGraphic> moneyIcon, gemIcon;
    Ref<Text> lifeTime;
    // The prestige multiplier.
    Ref<Text> resetMoney;
    Ref<BestSetupDial> dial;
    Ref<Object> storeCycler;
    Ref<Text> currentStoreName;

    // The tutorial shows, hides and pulses these.
    Ref<Button> storesButton, upgradesButton, boostsButton, settingsButton;
    std::vector<Ref<Button>> resetButtons;
    Ref<Object> resetButtonGroup, trendsButtonGroup, shopButton;
    std::vector<Ref<Object>> shopButtons;
    Ref<Object> resetPip, storesPip, upgradesPip, shopPip, boostsPip;

    Ref<ItemDetailsUI> itemDetails;
    Ref<TillDetailsUI> tillDetails;
    Ref<ManagerDetailsUI> managerDetails;
    Ref<MarketingMenu> marketingMenu;
    Ref<RevenueBoostMenu> revenueBoostMenu;
    Ref<PrestigeMenu> prestigeMenu;
    Ref<UpgradesMenu> upgrades;
    Ref<TrendsMenu> trends;
    Ref<BoostInventory> boostsDialog;
    Ref<SettingsUI> settingsMenu;
    Ref<WelcomeBackUI> welcomeBack;

    Ref<Store> GetStore() const;

    // Each opener does nothing while its panel's Restriction holds; those that answer then say false.
    void OpenItemDetails(Ref<Item> item);
    void OpenTillDetails(Ref<Till> till);
    void OpenManagerDetails(Ref<Manager> manager);
    bool OpenMarketingMenu();
    bool OpenRewardedVideoBonusMenu();
    void OpenPrestigeMenu();
    void OpenTrendsMenu();
    void OpenUpgradesMenu();
    void OpenBoostsDialog();
    void OpenSettingsMenu();

    void OpenShop();
    void OpenGemShop();
    void OpenMoneyShop();

    // Both go round all the stores of the location, the locked ones too.
    void CycleStoresLeft() { CycleStores(true); }
    void CycleStoresRight() { CycleStores(false); }

    void WelcomeBack(double earned, TimeSpan away) override;
    void RefreshBoosts() override;

private:
    void Register() override;
    void OnStart() override;
    void OnUpdate() override;

    void CycleStores(bool left);
    void ShowAmounts(const Store& store);
    void ShowPips(const Store& store);
};

}  // namespace vestiq
