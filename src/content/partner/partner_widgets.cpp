/*
 * Builds the partner layer's parts outside the panel: a button at the top right, a balance chip at
 * the bottom right and a reward toast. The two widgets share a canvas with a WidgetSwitch, which
 * opens and closes both at once for the game. What they show is left to behaviours on their
 * objects, which follow the wallet and the selected NFT.
 */
#include "content/partner/partner_widgets.h"

#include "content/partner/nft_looks.h"
#include "content/ui/motion.h"
#include "engine/core/services.h"
#include "simulation/ports/screens.h"
#include "zentara/panel/buttons.h"
#include "zentara/panel/reward_behaviour.h"
#include "zentara/panel/selected_nft_views.h"
#include "zentara/panel/visibility.h"
#include "zentara/widgets/zentara_collapsed_widget.h"

namespace vestiq {

namespace {

// Lets the game clear the widgets away for the map and the shop.
class WidgetSwitch : public Component, public ITopSideWidget {
public:
    void Open() override {
        for (const auto& widget : widgets) {
            // An empty reference is skipped, so the other widgets still get the call.
            if (widget) widget->Open();
        }
    }

    void Close() override {
        for (const auto& widget : widgets) {
            if (widget) widget->Close();
        }
    }

    std::vector<Ref<ZentaraWidgetBase>> widgets;

private:
    // Binding under the interface lets the game open and close the widgets without knowing their
    // types.
    void OnCreate() override { Services::Bind<ITopSideWidget>(this); }
};

void ReportOpening(Ref<Object> button, const std::string& source) {
    auto report = button->Add<CustomUIEvent>();
    report->eventName = "Panel_Opened";
    report->customEventParameters = {{"source", source}};
}

// It names the player's next step.
void Caption(Ref<Object> face) {
    TextStyle style = theme::Bright(16);
    Label(face, "Connect", style)->GetObject()->Add<DeactivateUponWalletConnect>();
    // The wallet switches this column as a whole, and the NFT selection chooses between the two
    // labels in it. With no wallet only "Connect" applies, whatever the selection is.
    auto connected = Column(face, 0);
    connected->Add<ActivateUponWalletConnect>();
    Label(connected, "Pick NFT", style)->GetObject()->Add<DeactivateUponNftSelection>();
    Label(connected, "Rewards", style)->GetObject()->Add<ActivateUponNftSelection>();
}

Ref<ZentaraWidgetBase> TopSideWidget(Ref<Object> parent) {
    auto widget = Sheet("top side", parent)->Add<ZentaraTopSideWidget>();
    widget->face = Named(Column(widget->GetObject(), 2, {4, 7, 4, 3}), "open");
    Place(widget->face).At(anchor::topRight, {-14, -78}).Sized(92, 94);
    AsButton(widget->face, theme::purple);
    widget->face->Add<PopIn>();
    widget->face->Add<OpenParvelPanelUncollapsed>();
    ReportOpening(widget->face, "top_side_widget");
    SelectedPortrait(widget->face, 54, theme::purple);
    Caption(widget->face);
    return widget;
}

Ref<ZentaraWidgetBase> CollapsedWidget(Ref<Object> parent) {
    auto widget = Sheet("collapsed", parent)->Add<ZentaraCollapsedWidget>();
    widget->face = Sheet("container", widget->GetObject());
    // The widget gets the sheet twice: as the face, and as a pointer to its placement, which is
    // good only while the sheet exists.
    widget->container = &Place(widget->face);

    auto chip = Named(Row(widget->face, 6, {10, 0, 14, 0}), "balance");
    Place(chip).At(anchor::bottomRight, {-14, 116}).Height(theme::touchSize).AtMost(170, theme::touchSize);
    AsButton(chip, theme::purple, 20, 4);
    chip->Add<ActivateUponNftSelection>();
    chip->Add<UncollapseBehaviour>();
    ReportOpening(chip, "collapsed_widget");
    Icon(chip, kTokenEmoji, 26);
    Label(chip, "", theme::Bright(20))->GetObject()->Add<NftBalanceBehaviour>();
    return widget;
}

}  // namespace

Ref<Object> PartnerWidgets(Ref<Object> parent) {
    auto canvas = Canvas::OnScreen("widgets", parent, theme::layer::partnerWidgets);
    auto corner = Sheet("corner", canvas);
    // The balance hangs from the canvas and not from the corner. The corner is what the caller
    // gets back, so hiding it takes away the top button and leaves the balance alone.
    canvas->Add<WidgetSwitch>()->widgets = {TopSideWidget(corner), CollapsedWidget(canvas)};
    return corner;
}

Ref<Object> RewardToast(Ref<Object> parent) {
    // One layer above the panel, so a reward shows even while the panel is open.
    auto canvas = Canvas::OnScreen("reward", parent, theme::layer::partnerPanel + 1);
    auto pill = Pill(canvas, theme::purple, 64);
    Place(pill).At(anchor::top, {0, -222}).Pivot(anchor::centre).AtMost(theme::dialogWidth, 64);
    pill->Add<PopIn>(0.4f);
    Icon(pill, kTokenEmoji, 38);

    auto toast = canvas->Add<RewardBehaviour>();
    toast->rewardAmountText = Label(pill, "", theme::Bright(26));
    toast->group = pill->Add<CanvasGroup>();
    // The toast lies over other controls, so it must let taps through to them.
    toast->group->catchesTaps = false;
    toast->duration = 5;
    Twinkle(pill);
    return canvas;
}

}  // namespace vestiq
