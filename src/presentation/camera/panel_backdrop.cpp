/*
 * Turns edge smoothing off in each late update while a full-screen restriction holds, unless the
 * map is open.
 */
#include "presentation/camera/panel_backdrop.h"

#include "engine/render/camera.h"
#include "simulation/business.h"
#include "simulation/restriction.h"

namespace vestiq {

void PanelBackdrop::OnLateUpdate() {
    bool covered = Restriction::Get(Restriction::FullScreenUI, Restriction::None);
    Get<Camera>()->smoothEdges = !covered || Singleton::Get<Business>()->IsMapOpen();
}

}  // namespace vestiq
