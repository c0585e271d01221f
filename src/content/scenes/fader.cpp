/*
 * Builds a full-screen cover with an emblem and a spinner, and gives its canvas group and spinner
 * to the level loader.
 */
#include "content/scenes/fader.h"

#include "content/ui/widgets.h"
#include "presentation/loading/async_level_loader.h"

namespace vestiq {

void AddLevelLoader(Ref<Object> business) {
    // The cover has no parent, so it stands apart from the business's object, which holds only the
    // loader.
    auto cover = Canvas::OnScreen("Fader", nullptr, theme::layer::fader);
    cover->Add<Image>(nullptr, theme::night);
    cover->Add<PointerTrigger>();

    auto emblem = Column(cover, 16);
    IconTile(emblem, "🏪", 140, theme::ink);
    Label(emblem, "Vestiq", theme::Bright(56));
    auto spinner = Symbol(cover, sprites::Spinner(), 56, theme::yellow);
    Place(spinner).At(anchor::centre, {0, -190});

    auto loader = business->Add<AsyncLevelLoader>();
    loader->fader = cover->Add<CanvasGroup>();
    loader->spinner = spinner->GetObject();
}

}  // namespace vestiq
