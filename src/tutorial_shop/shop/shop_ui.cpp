/*
 * Shows the shop's panel and popups, and animates rewards flying to a counter. Other code reaches
 * it through the IShopUI port, as ShopItem does when gems run short. Open shows the panel, has
 * Refresh build the entries from the Shop's items, then scrolls to a category. Popups and the
 * panel stay shut while a Restriction blocks them.
 */
#include "tutorial_shop/shop/shop_ui.h"

#include "engine/ui/graphics/graphic.h"
#include "framework/tween/tween.h"
#include "framework/visuals/ui_extensions.h"
#include "simulation/business.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/port.h"
#include "simulation/restriction.h"
#include "tutorial_shop/shop/shop.h"

namespace vestiq {
namespace {

constexpr float kFocusSeconds = 0.2f;
constexpr int kFlyingCopies = 10;
constexpr float kSecondsBetweenCopies = 0.05f;
constexpr float kFlightSeconds = 0.3f;

// The result tells the caller whether the popup appeared, so that NotEnoughMoney wires its button
// only then.
bool ShowUnlessBlocked(Ref<Object> popup) {
    if (Restriction::Blocks(popup)) return false;
    popup->SetActive(true);
    return true;
}

}  // namespace

void ShopUI::Register() {
    Singleton::Register();
    GetObject()->KeepAcrossLoads();
    Services::Bind<IShopUI>(this);
}

void ShopUI::Open(const std::string& category, Ref<Store> forStore) {
    // Kept even when the panel is already open, so a second call changes the store that GetStore
    // returns; null falls back to the current one.
    store = forStore;
    if (Restriction::Blocks(ui)) return;
    if (!IsOpen()) {
        Singleton::Get<Business>()->HideZentaraButton();
        // The panel must be active before Refresh, which does nothing while it is closed.
        ui->SetActive(true);
        Port<IOnboarding>().SendEvent(OnboardingEvent::OpenShop);
        Refresh();
        List()->ScrollToTop();
    }
    std::string wanted = category.empty() && GetShop().ReadyToCollect() ? "free" : category;
    if (!wanted.empty()) StartRoutine(Focus(wanted));
}

// The map keeps the partner's button away by itself.
void ShopUI::Close() {
    if (auto business = Singleton::Get<Business>(); !business->IsMapOpen()) business->ShowZentaraButton();
    ui->SetActive(false);
}

void ShopUI::Refresh() {
    if (!IsOpen()) return;
    // Every header is hidden first and comes back only with an entry, so a category that has run
    // out stays hidden.
    for (const Category& category : categories) {
        category.container->DestroyChildren();
        category.main->SetActive(false);
    }
    for (const auto& item : GetShop().Items()) {
        const Category* category = FindCategory(item->category);
        if (!category) continue;
        category->main->SetActive(true);
        item->InstantiateButton(category->container);
    }
}

Ref<Store> ShopUI::GetStore() const { return store ? store : Singleton::Get<Business>()->CurrentStore(); }

void ShopUI::NotEnoughGems() { ShowUnlessBlocked(notEnoughGems); }

void ShopUI::NotEnoughMoney(Ref<Store> forStore) {
    if (!ShowUnlessBlocked(notEnoughMoney)) return;
    // Removing the earlier handler keeps one tap from opening the shop several times, or for the
    // store of an earlier call.
    notEnoughMoneyOk->onClick.Remove(this);
    notEnoughMoneyOk->onClick.Add(this, [this, forStore] {
        notEnoughMoney->SetActive(false);
        Open("money", forStore);
    });
}

void ShopUI::Error() { ShowUnlessBlocked(error); }

// `spawn` may go away between copies, which ends the launching early. `last` turns null once its
// flight has destroyed it. Ten copies 0.05 seconds apart start within about 0.45 seconds, and the
// last needs 0.3 more.
Routine ShopUI::PurchasePazzaz(Ref<Object> spawn, Ref<Object> destination, float scale) {
    Ref<Object> last;
    for (int copy = 0; copy < kFlyingCopies && spawn; ++copy) {
        last = Launch(spawn, destination, scale);
        co_await Seconds(kSecondsBetweenCopies);
    }
    while (last) co_await NextFrame();
}

Ref<Object> ShopUI::Launch(Ref<Object> spawn, Ref<Object> destination, float scale) {
    Ref<Object> copy = Clone(spawn, flights);
    copy->SetActive(true);
    // A clone is built afresh, so it takes on the note that its original shows now.
    auto shown = spawn->Get<SpriteGraphic>(), flown = copy->Get<SpriteGraphic>();
    if (shown && flown) flown->SetSprite(shown->GetSprite());
    // The start follows `spawn` while it exists, then falls back to the position saved at launch.
    // With a scale of 0.5 the copy shrinks steadily to half its size.
    auto fly = [=, from = spawn->Position(), size = spawn->LocalScale()](float f) {
        copy->SetPosition(Lerp(spawn ? spawn->Position() : from, destination->Position(), f));
        copy->SetLocalScale(Lerp(size, size * scale, f));
    };
    Tween(0, 1, kFlightSeconds).OnUpdate(fly).OnFinished([copy] { copy->Destroy(); }).Start(copy->Get<Graphic>());
    return copy;
}

Routine ShopUI::Focus(std::string category) {
    co_await EndOfFrame();
    const Category* found = FindCategory(category);
    // The panel may have closed during the wait, so it is asked again here.
    if (found && IsOpen()) UIExtensions::Focus(List(), found->main, {.alignment = anchor::top}, kFocusSeconds);
}

const ShopUI::Category* ShopUI::FindCategory(const std::string& name) const {
    auto found = std::ranges::find(categories, name, &Category::name);
    return found == categories.end() ? nullptr : &*found;
}

}  // namespace vestiq
