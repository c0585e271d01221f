#pragma once

namespace vestiq {

// How the game can make room among the partner's widgets. Calls made before the platform client is up are dropped.
class ZentaraWidget {
public:
    static void EnableTopSideWidget();
    static void DisableTopSideWidget();
    static void AdjustHeightForBanner(float bannerHeight);
    static void ResetZentaraUI() { AdjustHeightForBanner(0); }
};

}  // namespace vestiq
