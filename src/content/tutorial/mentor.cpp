#include "content/tutorial/mentor.h"

#include "content/ui/motion.h"
#include "content/ui/sprites.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/stack.h"
#include "framework/state/future.h"
#include "framework/visuals/ui_focus.h"
#include "framework/visuals/ui_pulse.h"
#include "presentation/sound/button_sound.h"
#include "simulation/restriction.h"

namespace vestiq {
namespace {

constexpr const char* kPortrait = "👵";
constexpr float kCardWidth = 512;
constexpr float kRibbonSeconds = 3.5f;
// Above the list of a dropdown, which unfolds over everything else.
constexpr int kOverUnfoldedLists = 10001;
constexpr float kHandSize = 64;
// About as long as a player takes to see something new and hold back a tap.
constexpr double kUnseenSeconds = 0.4;

void Portrait(Ref<Object> row, float size) {
    auto rim = Symbol(row, sprites::Disc(size), size, theme::teal)->GetObject();
    Icon(Symbol(rim, sprites::Disc(size - 8), size - 8, Color::Hex(0xCFF3EC))->GetObject(), kPortrait, size * 0.72f);
}

// A card with a rim, so that it stands out against the pale floor of a store.
Ref<Object> Rimmed(Ref<Object> parent, float height, Color rim = theme::teal) {
    auto card = Named(Backed(Column(parent, 0, 4), rim, theme::dialogRadius), "card");
    Place(card).At(anchor::bottom, {0, height}).Width(kCardWidth);
    card->Add<PopIn>(0.85f);
    return card;
}

// Shows a button on the card for as long as the control that it stands for is active.
class ShowsButton : public Component {
public:
    Ref<Object> button;

private:
    void OnEnable() override { button->SetActive(true); }
    void OnDisable() override { button->SetActive(false); }
};

class FollowsControl : public Component {
    void OnLateUpdate() override {
        if (Restriction::Get(Restriction::FullScreenUI, Restriction::None)) return GetObject()->SetActive(false);
        Get<UIFocus>()->UpdateTrackedRect();
    }
};

// A card that has only just come up has not been seen yet, and a tap already on its way is for what the player saw
// beneath it: the card lets taps through until it has been up a moment and no finger that came down before then is
// still on the screen.
class TakesTapsOnceSeen : public Component {
    void OnEnable() override {
        shownAt = Time::RealNow();
        Get<CanvasGroup>()->catchesTaps = false;
    }

    void OnUpdate() override {
        if (Time::RealNow() - shownAt >= kUnseenSeconds && !GetInput().PointerIsHeld())
            Get<CanvasGroup>()->catchesTaps = true;
    }

    double shownAt = 0;
};

class GoesAway : public Component {
    void OnEnable() override {
        Future(this, kRibbonSeconds, [this] { GetObject()->SetActive(false); }, true);
    }
};

}  // namespace

MentorParts Mentor(Ref<Object> canvas, float height) {
    auto panel = Element::Create("mentor", canvas);
    panel->SetActive(false);
    Place(panel).Fill();
    panel->Add<CanvasGroup>();
    panel->Add<TakesTapsOnceSeen>();
    auto card = Rimmed(panel, height);
    card->Add<PointerTrigger>();
    auto row = Backed(Row(card, 14, {14, 14, 18, 12}), theme::card, theme::dialogRadius - 4);
    Portrait(row, 96);
    auto words = Column(row, 2);
    Place(words).Grow();
    Label(words, "Hazel", theme::Ink(20, anchor::left, theme::teal));
    return {panel, card, Label(words, "", theme::Prose(20, anchor::left))};
}

Ref<Button> ContinueControl(const MentorParts& mentor, std::string_view label) {
    auto button = Named(Pill(mentor.card, theme::green, 50), "button");
    button->SetActive(false);
    Place(button).At(anchor::topRight, {-18, 26}).AtLeast(150, 0);
    Label(button, label, theme::Bright(22));
    Symbol(button, sprites::TriangleRight(), 16);
    button->Add<UIPulse>();

    auto cover = Element::Create("continue", mentor.panel);
    Place(cover).Fill();
    cover->Add<ShowsButton>()->button = button;
    cover->Add<ButtonSound>();
    return cover->Add<Button>();
}

Ref<Object> Hint(Ref<Object> canvas, std::string_view text) {
    auto card = Named(Rimmed(canvas, kAboveButtons), "hint");
    card->SetActive(false);
    auto row = Backed(Row(card, 12, {10, 8, 16, 8}), theme::card, theme::dialogRadius - 4);
    Portrait(row, 64);
    Place(Label(row, text, theme::Prose(19, anchor::left))).Grow();
    return card;
}

void Spotlight(Ref<Object> panel, Ref<Object> control) {
    auto shade = Element::Create("spotlight", panel);
    shade->SetSiblingIndex(0);
    Place(shade).Fill();
    auto focus = shade->Add<UIFocus>();
    focus->SetColor(theme::night.WithAlpha(0.55f));
    focus->trackObject = control;
    shade->Add<FollowsControl>();
}

Ref<Text> Celebration(Ref<Object> canvas, const std::string& emoji, std::string_view headline, std::string_view line) {
    Confetti(canvas, 70, 1000);
    auto ribbon = Named(Rimmed(canvas, kAboveButtons, theme::yellow), "ribbon");
    ribbon->Add<GoesAway>();
    ribbon->Add<Restriction>()->flags = Restriction::OnboardingStep;
    auto row = Backed(Row(ribbon, 16, {18, 12}), theme::card, theme::dialogRadius - 4);
    Prize(row, emoji, 64, theme::yellow);
    auto words = Column(row, 2);
    Place(words).Grow();
    Label(words, headline, theme::Ink(28));
    return Label(words, line, theme::Prose(18, anchor::left, theme::softInk));
}

Ref<HandOverControl> ControlHand(Ref<Object> lesson) {
    auto canvas = Canvas::OnScreen("hand", lesson, kOverUnfoldedLists);
    auto hand = canvas->Add<HandOverControl>();
    hand->hand = Icon(canvas, "👇", kHandSize)->GetObject();
    hand->hand->SetActive(false);
    return hand;
}

Ref<Object> DraggingHand(Ref<Object> parent) {
    auto hand = Icon(parent, "👆", 92)->GetObject();
    Place(hand).At(anchor::centre, {-130, 0});
    return hand;
}

}  // namespace vestiq
