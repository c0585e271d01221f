/*
 * Shows a poster from the moment an advert begins until it ends, refreshing the countdown and the
 * progress bar while the screen is active.
 */
#include "tutorial_shop/adverts/advert_screen.h"

#include <cmath>

#include <fmt/core.h>

namespace vestiq {

void AdvertScreen::OnCreate() {
    adverts->began.Add(this, [this] { Show(); });
    adverts->ended.Add(this, [this] { screen->SetActive(false); });
    skip->onClick.Add(this, [this] { adverts->Skip(); });
}

void AdvertScreen::OnLateUpdate() {
    if (!screen->IsActive()) return;
    countdown->SetValue(fmt::format("Reward in {}", std::ceil(adverts->SecondsLeft())));
    progress->SetFillAmount(1 - adverts->SecondsLeft() / HouseAdverts::kSeconds);
}

void AdvertScreen::Show() {
    // With 3 posters, successive adverts show 0, 1, 2 and then 0 again; there must be at least
    // one.
    int turn = shown++ % posters->ChildCount();
    for (const auto& poster : posters->Children()) poster->SetActive(poster->SiblingIndex() == turn);
    screen->SetActive(true);
}

}  // namespace vestiq
