#pragma once

#include <optional>

#include "engine/ui/layout/element.h"
#include "zentara/widgets/zentara_widget_base.h"

namespace vestiq {

// What is left of the panel at the foot of the screen. It keeps above a banner.
class ZentaraCollapsedWidget : public ZentaraWidgetBase {
public:
    Ref<Element> container;

private:
    void OnCreate() override;
    void OnLiftZentaraUI(float bannerHeight);
    void MovePositionY(float bannerHeight) { container->offset.y = bannerHeight; }

    // The last lift asked for before the login.
    std::optional<float> deferredHeight;
};

}  // namespace vestiq
