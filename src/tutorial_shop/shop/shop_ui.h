#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/singleton.h"
#include "simulation/ports/shop.h"

namespace vestiq {

// The shop's panel, a list of categories with their entries, and its three popups.
class ShopUI : public Singleton, public IShopUI {
public:
    struct Category {
        std::string name;
        // The header, shown only over entries.
        Ref<Object> main;
        Ref<Object> container;
    };

    Ref<Object> ui;
    std::vector<Category> categories;
    Ref<Object> notEnoughGems;
    Ref<Object> notEnoughMoney;
    Ref<Button> notEnoughMoneyOk;
    Ref<Object> error;
    // Rewards fly across this, where no list clips them, to the two counters.
    Ref<Object> flights;
    Ref<Object> gemIcon;
    Ref<Object> moneyIcon;

    void Open(const std::string& category, Ref<Store> forStore) override;
    void Close();
    bool IsOpen() const { return ui->IsActive(); }
    // Builds the entries anew. An item whose category the panel lacks is not shown.
    void Refresh();
    // The one it was opened for, or else the current one.
    Ref<Store> GetStore() const;

    void NotEnoughGems() override;
    void NotEnoughMoney(Ref<Store> forStore) override;
    void Error();

    // Flies ten copies of `spawn` to `destination`, and ends when the last has landed.
    Routine PurchasePazzaz(Ref<Object> spawn, Ref<Object> destination, float scale);

private:
    void Register() override;
    Routine Focus(std::string category);
    const Category* FindCategory(const std::string& name) const;
    Ref<ScrollView> List() const { return ui->GetInChildren<ScrollView>(Inactive::Include); }
    Ref<Object> Launch(Ref<Object> spawn, Ref<Object> destination, float scale);

    Ref<Store> store;
};

}  // namespace vestiq
