/*
 * Builds the reward panel in one go and hands its parts to the view controller. Six pages share
 * one dialog body, and each starts hidden, so a page shows only once it is switched on. The popups
 * come before the pages, because several pages hold buttons that open them. Buttons act through
 * behaviours added to their objects, and labels that start empty are filled by components such as
 * SelectedNftUpdater.
 */
#include "content/partner/partner_panel.h"

#include "content/partner/nft_looks.h"
#include "content/partner/partner_popups.h"
#include "content/ui/controls.h"
#include "content/ui/dialog.h"
#include "simulation/restriction.h"
#include "zentara/panel/buttons.h"
#include "zentara/panel/nft_images_view.h"
#include "zentara/panel/selected_nft_views.h"
#include "zentara/panel/zentara_view_controller.h"

namespace vestiq {

namespace {

Ref<Object> Page(Ref<Object> body, std::string name) {
    auto screen = Named(Column(body, 14), std::move(name));
    screen->SetActive(false);
    return screen;
}

void Headline(Ref<Object> screen, const std::string& emoji, std::string_view title, std::string_view text = "") {
    Emblem(screen, emoji, theme::purple);
    Label(screen, title, theme::Ink(27, anchor::centre));
    if (!text.empty()) Label(screen, text, theme::Prose(20, anchor::centre, theme::softInk));
}

// The behaviour goes on the button's own object and is returned, so that a caller can set its
// fields, as DisconnectButton does with popupToOpen.
template <class Behaviour>
Ref<Behaviour> Action(Ref<Object> parent, std::string_view text, Color color, float height = theme::buttonHeight) {
    return PushButton(parent, text, color, height)->GetObject()->Add<Behaviour>();
}

// This button only opens the popup that asks. The button that carries DisconnectWalletBehaviour is
// inside that popup.
void DisconnectButton(Ref<Object> parent, const PartnerPopups& popups, float height) {
    Action<PopupOpenerBehaviour>(parent, "Disconnect", theme::grey, height)->popupToOpen = popups.disconnect;
}

// The address line starts empty and is left to the WalletAddressBehaviour on the label's own
// object.
void WalletCard(Ref<Object> screen, const PartnerPopups& popups) {
    auto card = Card(screen);
    auto row = Row(card, 8);
    Icon(row, "👛", 30);
    Place(Label(row, "Your wallet")).Grow();
    DisconnectButton(row, popups, theme::touchSize);
    Label(card, "", theme::Soft(16, anchor::centre))->GetObject()->Add<WalletAddressBehaviour>();
}

void Step(Ref<Object> card, const std::string& emoji, std::string_view text) {
    auto row = Row(card);
    IconTile(row, emoji, 48, theme::card);
    Place(Label(row, text)).Grow();
}

Ref<Object> NotConnected(Ref<Object> body) {
    auto screen = Page(body, "not connected");
    Headline(screen, kTokenEmoji, "Earn tokens as you play");
    auto steps = Card(screen, theme::inset, 10);
    Step(steps, "👛", "Link your wallet");
    Step(steps, "🎭", "Pick one of your NFTs");
    Step(steps, "🏪", "Grow your stores to earn");
    Action<ConnectWalletBehaviour>(screen, "Connect wallet", theme::green);
    return screen;
}

Ref<Object> NoNftSelected(Ref<Object> body, const PartnerPopups& popups) {
    auto screen = Page(body, "no selection");
    Headline(screen, "🎭", "Who is playing today?", "The NFT you pick collects the tokens that your stores earn.");
    Action<NftSelectionPanelBehaviour>(screen, "Select an NFT", theme::green);
    WalletCard(screen, popups);
    return screen;
}

Ref<Object> NotPolygonChain(Ref<Object> body, const PartnerPopups& popups) {
    auto screen = Page(body, "wrong chain");
    Headline(screen, "🔗", "Wrong network", "Switch your wallet to the Polygon network, then connect it again.");
    Action<ConnectWalletBehaviour>(screen, "Connect again", theme::green);
    DisconnectButton(screen, popups, 56);
    return screen;
}

Ref<Object> HasNoNft(Ref<Object> body, const PartnerPopups& popups) {
    auto screen = Page(body, "no nfts");
    Headline(screen, "🔍", "No NFTs here yet", "You need a Zentara NFT to earn tokens.");
    Action<PopupOpenerBehaviour>(screen, "How to get one", theme::blue)->popupToOpen = popups.browser;
    WalletCard(screen, popups);
    return screen;
}

Ref<Object> NftSelected(Ref<Object> body, const PartnerPopups& popups) {
    auto screen = Page(body, "selection");
    auto top = Row(screen);
    SelectedPortrait(top, 200, theme::card);
    auto figures = Place(Column(top, 10)).Grow().GetObject();
    // One updater on the page serves both cards: it gets the balance label from the first, and the
    // title and value of the window from the second. As the title is handed over too, the text
    // given to it below is only what it starts with.
    auto updater = screen->Add<SelectedNftUpdater>();

    auto tokens = Card(figures, theme::inset, 0, {16, 10});
    Label(tokens, "Tokens", theme::Ink(17));
    auto amount = Row(tokens, 8);
    Icon(amount, kTokenEmoji, 32);
    updater->balance = Label(amount, "", theme::Ink(32, anchor::left, theme::gain));
    // Two components share this label: the updater holds a reference to it, and
    // NftBalanceBehaviour sits on its object.
    Place(updater->balance).Grow().GetObject()->Add<NftBalanceBehaviour>();

    auto window = Card(figures, theme::inset, 0, {16, 10});
    updater->windowTitle = Label(window, "Reward window", theme::Ink(17));
    updater->windowValue = Label(window, "", theme::Ink(28));

    Label(screen, "Grow your stores while the reward window is open to earn tokens.",
          theme::Prose(19, anchor::centre, theme::softInk));
    Action<NftSelectionPanelBehaviour>(screen, "Change NFT", theme::blue);
    WalletCard(screen, popups);
    return screen;
}

Ref<NftImagesView> NftList(Ref<Object> body) {
    auto screen = Page(body, "list");
    Label(screen, "Your NFTs", theme::Ink(27, anchor::centre));
    auto list = screen->Add<NftImagesView>();
    // The function itself is stored, not a finished tile, so the view can build as many tiles as
    // it needs.
    list->tile = NftTile;
    // Tiles go three to a row inside the scrolling part, so the heading above and the Done button
    // below stay where they are.
    list->tileParent = Columns(Scrolling(screen, 500).rows, 3, 10);
    Action<CloseNftPanelBehaviour>(screen, "Done", theme::green);
    return list;
}

}  // namespace

void BuildPartnerPanel(Ref<ZentaraViewController> view) {
    auto container = Sheet("container", Canvas::OnScreen("partner", view->GetObject(), theme::layer::partnerPanel));
    DialogParts dialog = Dialog(container, "Zentara Rewards", theme::purple);
    // The restriction sits on the same object that the controller gets as its panel, so it is
    // active only while the panel is.
    Named(dialog.root, "panel")->Add<Restriction>()->flags = Restriction::FullScreenUI;
    // The close button and the background both collapse the panel.
    for (const auto& button : {dialog.close, dialog.background}) button->GetObject()->Add<CollapseBehaviour>();
    // This has to come before the pages, which take their popup references from the struct. The
    // popups hang from the dialog's root and not from its body, which keeps them out of the pages.
    PartnerPopups popups = BuildPartnerPopups(dialog.root);

    view->panel = dialog.root;
    // This is a plain pointer to the container's placement, so it is good only for as long as the
    // container exists.
    view->parentContainer = &Place(container);
    view->popupsContainer = popups.container;
    view->nftImagesView = NftList(dialog.body);
    // The list is the one page that comes back as its view, as the controller needs both the view
    // and the object it sits on.
    view->nftsListPanel = view->nftImagesView->GetObject();
    view->unCollapsedNotConnected = NotConnected(dialog.body);
    view->unCollapsedConnectedNoNftSelected = NoNftSelected(dialog.body, popups);
    view->unCollapsedConnectedNotPolygonChain = NotPolygonChain(dialog.body, popups);
    view->unCollapsedConnectedNftSelected = NftSelected(dialog.body, popups);
    view->unCollapsedConnectedHasNoNft = HasNoNft(dialog.body, popups);
}

}  // namespace vestiq
