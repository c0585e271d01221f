/*
 * Shows the product that the test store asks about, and answers with Confirm or Cancel.
 */
#include "tutorial_shop/shop/purchase_sheet.h"

namespace vestiq {

void PurchaseSheet::OnCreate() {
    store->asked.Add(this, [this](const Product& asked) {
        product->SetValue(asked.localizedTitle);
        price->SetValue(asked.localizedPriceString);
        sheet->SetActive(true);
    });
    buy->onClick.Add(this, [this] { Answer(true); });
    for (const auto& button : cancel) button->onClick.Add(this, [this] { Answer(false); });
}

void PurchaseSheet::Answer(bool bought) {
    // Hidden before the answer, so that a question asked in response would stay on screen.
    sheet->SetActive(false);
    bought ? store->Confirm() : store->Cancel();
}

}  // namespace vestiq
