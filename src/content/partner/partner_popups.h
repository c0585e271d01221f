#pragma once

#include "content/ui/widgets.h"

namespace vestiq {

class PopupBaseBehaviour;

struct PartnerPopups {
    Ref<Object> container;
    // The two that a button opens.
    Ref<PopupBaseBehaviour> disconnect;
    Ref<PopupBaseBehaviour> browser;
};

PartnerPopups BuildPartnerPopups(Ref<Object> panel);

}  // namespace vestiq
