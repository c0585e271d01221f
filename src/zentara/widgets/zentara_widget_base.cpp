/*
 * Ties a widget's visibility and life to the partner layer's start and its remote switch.
 */
#include "zentara/widgets/zentara_widget_base.h"

#include "zentara/remote/zentara_remote_controller.h"
#include "zentara/zentara_controller.h"
#include "zentara/zentara_state.h"

namespace vestiq {

void ZentaraWidgetBase::OnCreate() {
    if (!IsLayerOn()) {
        GetObject()->Destroy();
        return;
    }
    // Hidden before subscribing, because SubscribeToInit runs its action at once when the layer
    // has already started; hiding afterwards would undo it.
    face->SetActive(false);
    ZentaraController::SubscribeToInit(this, [this] { face->SetActive(true); });
    ZentaraRemoteController::SubscribeToInit(this, [this] {
        if (!ZentaraRemoteController::IsZentaraActive()) GetObject()->Destroy();
    });
}

}  // namespace vestiq
