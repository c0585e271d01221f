/*
 * Builds a dialog as a tree: a root with the veil and its button, a card on it, and in the card a
 * header over a body. The caller keeps the returned parts and passes them on: Emblem fills the
 * body, HideOnDismiss wires the ways out, and Stepping puts arrows around the title.
 */
#include "content/ui/dialog.h"

#include "content/ui/motion.h"
#include "presentation/sound/button_sound.h"

namespace vestiq {
namespace {

constexpr float kHeaderHeight = 72;
// Keeps the title clear of the close button, and in the middle.
constexpr float kHeaderSide = 68;

Ref<Button> Arrow(Ref<Object> row, std::string name, const SpriteRef& sprite) {
    auto arrow = Element::Create(std::move(name), row);
    Place(arrow).Sized(theme::touchSize, theme::touchSize);
    Symbol(arrow, sprite, 24);
    arrow->Add<ButtonSound>();
    return arrow->Add<Button>();
}

}  // namespace

DialogParts Dialog(Ref<Object> parent, std::string_view title, Color color, float width) {
    DialogParts dialog;
    dialog.root = Element::Create(std::string(title), parent);
    // Hidden before the animations are added, so that they play when the dialog is shown and not
    // while it is built.
    dialog.root->SetActive(false);
    Place(dialog.root).Fill();
    dialog.root->Add<Image>(nullptr, theme::veil);
    // FadeIn writes its alpha to this group, so the object must have one.
    dialog.root->Add<CanvasGroup>();
    dialog.root->Add<FadeIn>();
    dialog.background = dialog.root->Add<Button>();

    dialog.card = Named(Column(dialog.root, 0), "card");
    Place(dialog.card).Width(width);
    // Takes the taps on the card, which would otherwise reach the veil's button behind it.
    dialog.card->Add<PointerTrigger>();
    dialog.card->Add<PopIn>();

    dialog.header = Named(Row(dialog.card, 0, {kHeaderSide, 0}), "header");
    Place(dialog.header).Height(kHeaderHeight);
    dialog.header->Add<Image>(sprites::RoundedAbove(theme::dialogRadius), color);
    dialog.title = Label(dialog.header, title, theme::Bright(30));
    // On a red header a red button would be lost, so it turns to ink there.
    dialog.close =
        SymbolButton(dialog.header, "close", sprites::Cross(), color == theme::red ? theme::ink : theme::red);
    Place(dialog.close).At(anchor::right, {-14, 0});

    dialog.body = Named(Column(dialog.card, 14, theme::margin), "body");
    dialog.body->Add<Image>(sprites::RoundedBelow(theme::dialogRadius), theme::card);
    return dialog;
}

Ref<Image> Emblem(Ref<Object> body, const std::string& emoji, Color rays) {
    auto icon = Prize(body, emoji, 92, rays.WithAlpha(0.6f));
    Place(icon->GetObject()->Parent()).Height(138);
    return icon;
}

void HideOnDismiss(const DialogParts& dialog) {
    for (const auto& button : {dialog.close, dialog.background}) {
        // The handler keeps its own copy of the root, since `dialog` may be gone by the time of a
        // click.
        button->onClick.Add(dialog.root, [root = dialog.root] { root->SetActive(false); });
    }
}

Steppers Stepping(Ref<Text> title, float titleWidth) {
    Place(title).Width(titleWidth);
    auto row = title->GetObject()->Parent();
    Steppers arrows{Arrow(row, "previous", sprites::ChevronLeft()), Arrow(row, "next", sprites::ChevronRight())};
    // Both arrows were added after the title. With the title at 0, the first arrow takes 0 and
    // moves it to 1, ahead of the other arrow.
    arrows.previous->GetObject()->SetSiblingIndex(title->GetObject()->SiblingIndex());
    return arrows;
}

}  // namespace vestiq
