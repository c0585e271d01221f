/*
 * Moves the collapsed widget to a banner's height, holding the move back until login.
 */
#include "zentara/widgets/zentara_collapsed_widget.h"

#include "zentara/zentara_controller.h"
#include "zentara/zentara_state.h"

namespace vestiq {

void ZentaraCollapsedWidget::OnCreate() {
    ZentaraWidgetBase::OnCreate();
    LayerEvents().liftZentaraUI.Add(this, [this](float bannerHeight) { OnLiftZentaraUI(bannerHeight); });
    ZentaraController::SubscribeToInit(this, [this] {
        // Empty when no lift was asked for, and the widget then stays where it is.
        if (deferredHeight) MovePositionY(*deferredHeight);
    });
}

void ZentaraCollapsedWidget::OnLiftZentaraUI(float bannerHeight) {
    // Of lifts to 50 and then 90 before login, only 90 is kept.
    if (LayerState().loggedIn)
        MovePositionY(bannerHeight);
    else
        deferredHeight = bannerHeight;
}

}  // namespace vestiq
