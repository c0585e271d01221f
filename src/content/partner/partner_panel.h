#pragma once

#include "engine/scene/object.h"

namespace vestiq {

class ZentaraViewController;

// Builds the panel, its six screens and its popups under the controller's object, and hands them to it.
void BuildPartnerPanel(Ref<ZentaraViewController> view);

}  // namespace vestiq
