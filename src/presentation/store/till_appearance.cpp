#include "presentation/store/till_appearance.h"

#include "engine/physics/collider.h"
#include "presentation/figures/customer_appearance.h"
#include "presentation/figures/figure.h"
#include "presentation/hud/ui.h"
#include "presentation/overlays/taps.h"
#include "presentation/store/renderer_extensions.h"
#include "simulation/ports/onboarding.h"
#include "simulation/ports/sound.h"
#include "simulation/store/item.h"
#include "simulation/store/store.h"
#include "simulation/store/till.h"

namespace vestiq {

void TillAppearance::Bind(Ref<Till> value) {
    till = value;
    till->SetAppearance(this);
}

void TillAppearance::Open() const {
    if (till->Unlocked()) Singleton::Get<UI>()->OpenTillDetails(till);
}

void TillAppearance::ShiftQueue() {
    for (int index = 0; index < queue->ChildCount() - 1; index += 2) queue->Child(index + 1)->SetSiblingIndex(index);
}

Ref<Object> TillAppearance::PlaceInLine(Ref<CustomerAppearance> figure) {
    auto found = std::ranges::find(waiting, figure);
    if (found == waiting.end()) found = waiting.insert(found, figure);
    return LinePlace(found - waiting.begin());
}

void TillAppearance::OnUpdate() {
    bool open = till->Unlocked();
    queueModel->materials[0].color = open ? till->GetItem()->color : till->GetStore()->StoreData()->lockedColor;
    cashier->SetActive(open);
    barrier->SetActive(!open);
    cashierFigure->SetBusy(!till->SaleTimer().Finished());
    if (open && WasJustPressed(queueModel->GetObject())) TapQueue();
    ShowCash();
    MoveLineUp();
}

// Those who have gone elsewhere leave the line, and the rest step up into the gaps.
void TillAppearance::MoveLineUp() {
    std::erase_if(waiting, [this](const auto& figure) { return !figure || !figure->IsInLineAt(*this); });
    for (size_t index = 0; index < waiting.size(); ++index) waiting[index]->StepUpTo(LinePlace(index));
}

Ref<Object> TillAppearance::LinePlace(size_t index) const {
    return std::cmp_less(index, line->ChildCount()) ? line->Child(static_cast<int>(index)) : wait;
}

void TillAppearance::TapQueue() {
    if (!till->SaleTimer().Finished()) till->SaleTimer().Finish();
    RendererExtensions::Flash(queueModel);
    Port<ISound>().Play("tapQueue");
}

// The first pile stands for up to one order's worth, the second for two, and the last for all beyond.
void TillAppearance::ShowCash() {
    double perOrder = till->Money() > 0 ? till->MoneyPerOrder(0) : 1;
    int orders = till->Money() > 0 ? 1 : 0;
    while (orders < cash->ChildCount() && till->Money() >= perOrder * (orders + 1)) ++orders;
    for (const auto& pile : cash->Children()) pile->SetActive(pile->SiblingIndex() == orders - 1);
    // While the lesson on collecting runs, its hand points here, and every tap must count, even on an empty till.
    cashButton->GetObject()->Get<Collider>()->SetEnabled(orders > 0 || !Port<IOnboarding>().IsComplete("money"));
}

}  // namespace vestiq
