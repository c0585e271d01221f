#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "presentation/map/map_location.h"

namespace vestiq {

class CurrencyText;
class MapCamera;
class Store;
class StoreUnlockUI;

// The map screen: one location is selected at a time, and its stores are listed.
class MapUI : public Component {
public:
    Ref<MapCamera> mapCamera;
    std::vector<Ref<MapLocation>> mapLocations;
    Ref<Text> title;
    Ref<Text> money;
    Ref<SpriteGraphic> moneyIcon;
    Ref<CurrencyText> gems;
    // Its first child is the template of the entries.
    Ref<Object> container;
    Ref<Object> unlockHint;
    Ref<Text> unlockHintText;
    Ref<StoreUnlockUI> unlockUI;
    // The heads-up display, whose children are hidden while the map is shown.
    Ref<Object> gameUI;
    std::vector<Ref<Object>> shopButtons;
    Ref<Object> close;

    const Record<LocationDataObject>& Location() const { return location; }
    void SetLocation(Record<LocationDataObject> value);
    void Left() { Step(-1); }
    void Right() { Step(1); }
    void Refresh();

    // Says why a store cannot be unlocked yet.
    void UnlockHint(Ref<Store> store);
    void ShowUnlockUI(Ref<Store> store);

    // The player cannot choose another location meanwhile.
    static bool IsLedByTutorial();

    // The camera and the markers are awake before it asks for them.
    int Order() const override { return 1; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Step(int by);
    void ShowGameUI(bool shown) const;
    void StopPulsing();

    Record<LocationDataObject> location;
    Ref<Object> pulsing;
};

}  // namespace vestiq
