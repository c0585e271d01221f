/*
 * Chooses each frame what the bubble over a customer's figure shows, a complaint before a badge
 * and no bubble without either, and passes a tap on a thief's bubble to the figure.
 */
#include "presentation/figures/customer_hud.h"

#include "engine/ui/canvas.h"
#include "presentation/figures/customer_appearance.h"
#include "simulation/customers/customer.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"

namespace vestiq {

void CustomerHud::OnStart() {
    auto figure = GetInParent<CustomerAppearance>();
    customer = figure->customer;
    button->SetEnabled(customer->thief);
    // No sign may hide the bubble that catches a thief.
    if (customer->thief) canvas->Get<Canvas>()->sortOrder = 1;
    button->onClick.Add(figure, [figure] { figure->Arrest(); });
}

void CustomerHud::OnUpdate() {
    SpriteRef complaint = Complaint();
    image->SetSprite(complaint ? complaint : Badge());
    cross->SetActive(complaint != nullptr);
    canvas->SetActive(image->GetSprite() != nullptr);
}

// A thief has no complaint, so the badge stays up while they leave. Someone who gave up waiting
// gets the waiting sign; any other unserved customer shows the item they wanted, which OnUpdate
// crosses out.
SpriteRef CustomerHud::Complaint() const {
    using enum Customer::ELeavingReason;
    if (customer->thief || customer->CurrentState() != CustomerState::Leaving) return nullptr;
    if (customer->LeavingReason() == Served) return nullptr;
    if (customer->LeavingReason() == Wait) return waiting;
    return EmojiSprite(customer->GetStore()->StoreData()->CustomerItemSprite(customer->item->Index()));
}

// The first match wins, so a thief who is also a VIP shows as a thief.
SpriteRef CustomerHud::Badge() const {
    if (customer->thief) return thief;
    if (customer->bronzeVIP) return bronzeVIP;
    if (customer->silverVIP) return silverVIP;
    return customer->goldVIP ? goldVIP : nullptr;
}

}  // namespace vestiq
