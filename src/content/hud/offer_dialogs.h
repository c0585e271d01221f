#pragma once

#include "presentation/dialogs/video_offers.h"
#include "presentation/dialogs/welcome_back_ui.h"

namespace vestiq {

// The dialogs that offer something for a video.
Ref<MarketingMenu> MarketingDialog(Ref<Object> parent);
Ref<RevenueBoostMenu> RevenueBoostDialog(Ref<Object> parent);
Ref<AccountantMenu> AccountantDialog(Ref<Object> parent);
Ref<ManagerBoostMenu> ManagerBoostDialog(Ref<Object> parent);
Ref<WelcomeBackUI> WelcomeBackDialog(Ref<Object> parent);

}  // namespace vestiq
