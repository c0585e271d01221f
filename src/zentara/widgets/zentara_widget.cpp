/*
 * Turns the game's requests to the partner's widgets into layer events for whoever has subscribed
 * to them; without an initialized platform client a request is logged and not kept for later.
 */
#include "zentara/widgets/zentara_widget.h"

#include "platform_client/tolvar_platform_client.h"
#include "zentara/support/zp_logger.h"
#include "zentara/zentara_events.h"

namespace vestiq {

namespace {

template <class T>
void RaiseIfReady(const Event<T>& event, T value) {
    if (GetPlatformClient().Initialized())
        event.Raise(value);
    else
        ZPLogger("ZentaraWidget").Log("Tolvar Platform not initialized yet.");
}

}  // namespace

void ZentaraWidget::EnableTopSideWidget() { RaiseIfReady(LayerEvents().changeTopSideWidgetStatus, true); }

void ZentaraWidget::DisableTopSideWidget() { RaiseIfReady(LayerEvents().changeTopSideWidgetStatus, false); }

void ZentaraWidget::AdjustHeightForBanner(float bannerHeight) {
    // The 0 that ResetZentaraUI passes takes this way too, so a reset made too early is lost like
    // a lift.
    RaiseIfReady(LayerEvents().liftZentaraUI, bannerHeight);
}

}  // namespace vestiq
