/*
 * Builds four popups in one hidden container under the panel. A shared helper lays each one out,
 * adds its popup component and wires its dismissal; the caller then adds a main button or hands
 * over a text. Only the two that the pages' buttons open are returned by name.
 */
#include "content/partner/partner_popups.h"

#include "content/partner/nft_looks.h"
#include "content/ui/dialog.h"
#include "zentara/panel/buttons.h"
#include "zentara/panel/popups.h"

namespace vestiq {

namespace {

constexpr char kWalletDownloadPage[] = "https://metamask.io/download/";

template <class T>
struct PopupParts {
    Ref<T> popup;
    Ref<Text> message;
    Ref<Object> buttons;
};

// It starts with one button, which closes it.
template <class T>
PopupParts<T> Popup(Ref<Object> parent, std::string_view title, const std::string& emoji, Color color,
                    std::string_view message, std::string_view dismissal) {
    DialogParts dialog = Dialog(parent, title, color, 440);
    Emblem(dialog.body, emoji, color);
    // Braced initialisers run from left to right, so the message is created before the buttons and
    // comes first in the body.
    PopupParts<T> parts{dialog.root->Add<T>(), Label(dialog.body, message, theme::Prose()), Columns(dialog.body, 1)};
    parts.popup->closeButton = dialog.close;
    // The dismissal and the background are wired here, while the dialog's own close button is left
    // to the popup. The handler holds its own copy of the popup reference, because parts is a
    // local variable.
    for (const auto& button : {PushButton(parts.buttons, dismissal, theme::grey, 60), dialog.background}) {
        button->onClick.Add(parts.popup, [popup = parts.popup] { popup->Close(); });
    }
    return parts;
}

Ref<Object> MainButton(Ref<Object> buttons, std::string_view text, Color color) {
    auto button = PushButton(buttons, text, color, 60)->GetObject();
    // The dismissal was made first, so the main button has to move to index 0 to come before it.
    button->SetSiblingIndex(0);
    return button;
}

}  // namespace

PartnerPopups BuildPartnerPopups(Ref<Object> panel) {
    auto container = Sheet("popups", panel);
    container->SetActive(false);

    auto browser = Popup<OpenYourBrowserPopup>(
        container, "Open your browser", "🌐", theme::blue,
        "Get a Zentara NFT on the web and link it to this wallet, then connect again.", "Got it");

    auto disconnect = Popup<DisconnectWalletPopup>(
        container, "Disconnect?", "🔌", theme::red,
        "Your NFTs keep their tokens, but earn no more until you connect again.", "Stay connected");
    MainButton(disconnect.buttons, "Yes, disconnect", theme::red)->Add<DisconnectWalletBehaviour>();

    auto noWallet =
        Popup<NoSupportedWalletPopup>(container, "No wallet found", "👛", theme::yellow,
                                      "Install MetaMask or Trust Wallet, then come back to connect it.", "Not now");
    auto link = MainButton(noWallet.buttons, "Get a wallet", theme::green)->Add<SendToUrlBehaviour>();
    link->urlToSendAndroid = link->urlToSendIOS = kWalletDownloadPage;

    auto error = Popup<ErrorPopup>(container, "Oh no!", "📡", theme::red, "", "OK");
    error.popup->errorDescription = error.message;

    // The order must follow the struct's fields. Both popups convert to the same base reference,
    // so swapping them would still compile and make each button open the other's popup.
    return {container, disconnect.popup, browser.popup};
}

}  // namespace vestiq
