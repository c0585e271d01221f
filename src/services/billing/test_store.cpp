#include "services/billing/test_store.h"

#include <algorithm>
#include <sstream>

#include "engine/core/services.h"
#include "services/settings/settings.h"

namespace vestiq {
namespace {

// The product ids of the purchases that the game has not answered, a line each.
constexpr const char* kUnansweredKey = "test-store-unanswered";

std::vector<std::string> Unanswered() {
    std::vector<std::string> ids;
    std::istringstream lines(Settings().GetString(kUnansweredKey));
    for (std::string id; std::getline(lines, id);) ids.push_back(id);
    return ids;
}

void SetUnanswered(const std::vector<std::string>& ids) {
    std::string lines;
    for (const std::string& id : ids) lines += id + '\n';
    lines.empty() ? Settings().Delete(kUnansweredKey) : Settings().SetString(kUnansweredKey, lines);
}

}  // namespace

void TestStore::OnCreate() {
    GetObject()->KeepAcrossLoads();
    Services::Bind<IBilling>(this);
}

void TestStore::Initialize(std::vector<std::string> consumableIds, Ref<IBillingListener> newListener) {
    listener = newListener;
    StartRoutine(Connect(std::move(consumableIds)));
}

Routine TestStore::Connect(std::vector<std::string> consumableIds) {
    co_await NextFrame();
    if (auto failure = std::exchange(failInitialisation, {})) co_return listener->OnInitializeFailed(*failure);
    std::vector<Product> listed;
    for (const std::string& id : consumableIds) {
        if (const Product* product = Find(id)) listed.push_back(*product);
    }
    listener->OnInitialized(listed);
    for (const std::string& id : Unanswered()) Deliver(Find(id) ? *Find(id) : Product{id});
}

void TestStore::InitiatePurchase(const std::string& productId) {
    const Product* product = Find(productId);
    std::optional<PurchaseFailure> failure = std::exchange(failPurchase, {});
    if (!product) failure = PurchaseFailure::ProductUnavailable;
    if (onSheet) failure = PurchaseFailure::ExistingPurchasePending;
    if (failure) {
        StartRoutine(Refuse(productId, *failure));
        return;
    }
    onSheet = *product;
    asked.Raise(*product);
}

// The purchase is on disk before the game hears of it. One that cannot be kept does not happen.
void TestStore::Confirm() {
    auto product = std::exchange(onSheet, {});
    if (!product) return;
    const std::vector<std::string> before = Unanswered();
    std::vector<std::string> after = before;
    after.push_back(product->id);
    SetUnanswered(after);
    bool kept = Settings().Flush();
    if (!kept) SetUnanswered(before);
    StartRoutine(kept ? DeliverNextFrame(*product) : Refuse(product->id, PurchaseFailure::Unknown));
}

void TestStore::Cancel() {
    if (auto product = std::exchange(onSheet, {})) StartRoutine(Refuse(product->id, PurchaseFailure::UserCancelled));
}

Routine TestStore::Refuse(std::string productId, PurchaseFailure reason) {
    co_await NextFrame();
    listener->OnPurchaseFailed(productId, reason);
}

Routine TestStore::DeliverNextFrame(Product product) {
    co_await NextFrame();
    Deliver(product);
}

// The purchase is struck off before the game is told, but not flushed: the game's own save then stores the goods and
// strikes it off in one transaction, and a crash can neither lose it nor pay it twice.
void TestStore::Deliver(const Product& product) {
    const std::vector<std::string> before = Unanswered();
    std::vector<std::string> after = before;
    after.erase(std::ranges::find(after, product.id));
    SetUnanswered(after);
    if (listener->ProcessPurchase(product) == PurchaseAnswer::Pending) SetUnanswered(before);
}

const Product* TestStore::Find(const std::string& id) const {
    auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

}  // namespace vestiq
