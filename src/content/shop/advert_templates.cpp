/*
 * Registers a template for the whole advert side: the front, the rewarded advert service, the
 * house adverts and the screen that shows them. The screen is built from a fixed table of posters,
 * with a countdown and a skip button on top and a progress bar at the foot. AdvertScreen receives
 * these parts and drives them.
 */
#include "content/shop/advert_templates.h"

#include "content/ui/motion.h"
#include "content/ui/sprites.h"
#include "content/ui/widgets.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "framework/visuals/ui_pulse.h"
#include "simulation/restriction.h"
#include "tutorial_shop/adverts/advert_screen.h"
#include "tutorial_shop/adverts/advertising.h"
#include "tutorial_shop/adverts/rewarded_ad_service.h"

namespace vestiq {
namespace {

struct Poster {
    Color ground;
    const char* emoji;
    const char* headline;
    const char* line;
};

constexpr Poster kPosters[] = {
    {theme::teal, "🥐", "Willow Green Bakery", "Warm from the oven, gone by noon."},
    {theme::purple, "🦝", "Seen this face?", "Masked shoppers never pay. Tap them before they reach the door!"},
    {theme::blue, "🍦", "Two scoops, please", "The seaside is calling. Bring a spoon."},
    {theme::red, "🍎", "An apple a day", "keeps the tills ringing away."},
};

// A poster is a plain coloured ground that fills its parent, with a centred column of picture,
// headline and line on it. Posters therefore lie on top of each other, not side by side.
void AddPoster(Ref<Object> posters, const Poster& poster) {
    auto ground = Element::Create("poster", posters);
    Place(ground).Fill();
    ground->Add<Image>(nullptr, poster.ground);
    auto column = Column(ground, 18);
    Place(column).Width(460);
    column->Add<PopIn>(0.6f);
    auto stage = Element::Create("stage", column);
    Place(stage).Sized(280, 280);
    // The rays are twice as wide as their stage, 560 against 280, so they reach 140 past it on
    // each side without making the column any larger.
    auto rays = Symbol(stage, sprites::Sunburst(), 560, theme::white.WithAlpha(0.5f))->GetObject();
    Place(rays).At(anchor::centre);
    rays->Add<Spin>(20);
    Icon(stage, poster.emoji, 170)->GetObject()->Add<UIPulse>()->maxScale = 1.1f;
    Label(column, poster.headline, theme::Bright(42));
    Label(column, poster.line, theme::Prose(25, anchor::centre, theme::white));
}

void AddScreen(Ref<Object> root, Ref<HouseAdverts> adverts) {
    auto canvas = Canvas::OnScreen("Advert", root, theme::layer::system);
    // The component sits on the canvas and not on the screen below it, so it stays active while
    // the screen is hidden.
    auto view = canvas->Add<AdvertScreen>();
    view->adverts = adverts;
    view->screen = Element::Create("screen", canvas);
    view->screen->SetActive(false);
    Place(view->screen).Fill();
    view->screen->Add<PointerTrigger>();
    view->screen->Add<Restriction>()->flags = Restriction::FullScreenUI;
    view->posters = Element::Create("posters", view->screen);
    Place(view->posters).Fill();
    // Posters are added in the table's order, so the child at an index matches the table's row at
    // that index.
    for (const Poster& poster : kPosters) AddPoster(view->posters, poster);

    auto top = Row(view->screen);
    Place(top).Across(1, theme::margin, -theme::margin);
    view->countdown = Label(Pill(top, theme::night, 46), "", theme::Bright(20));
    Spacer(top);
    view->skip = PushButton(top, "Skip", theme::grey, 50);
    Place(view->skip).Width(110);

    auto bottom = Column(view->screen, 10);
    Place(bottom).Across(0, theme::margin, theme::margin);
    Label(bottom, "Advert", theme::Bright(18));
    view->progress = Bar(bottom, theme::yellow, 16, theme::night.WithAlpha(0.35f));
}

Ref<Object> AdvertisingTemplate(Ref<Object> parent) {
    auto root = Object::Create("advertising", parent);
    root->Add<Advertising>();
    auto service = root->Add<RewardedAdService>();
    service->androidGameId = "house-android";
    service->iosGameId = "house-ios";
    // HouseAdverts is added to the root in the argument itself, and the screen gets the reference
    // to it.
    AddScreen(root, root->Add<HouseAdverts>());
    return root;
}

}  // namespace

void RegisterAdvertising() { Resources::Register("advertising", AdvertisingTemplate); }

}  // namespace vestiq
