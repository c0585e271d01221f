#pragma once

#include "presentation/map/store_button.h"
#include "simulation/business.h"

namespace vestiq {

// Every store in one list. It lies inside the map screen, and is put away with it.
class StoresMenu : public Component {
public:
    // Its first child is the template of the entries.
    Ref<Object> container;

private:
    void OnEnable() override { StoreButton::List(container, Singleton::Get<Business>()->Stores()); }
    void OnDisable() override { GetObject()->SetActive(false); }
};

}  // namespace vestiq
