/*
 * Notes the light's own intensity once, then writes either that or zero in each late update.
 */
#include "presentation/store/store_light.h"

#include "engine/render/light.h"
#include "simulation/business.h"

namespace vestiq {

// Read before an update can write zero, or the light could not come back.
void StoreLight::OnCreate() { intensity = Get<Light>()->intensity; }

void StoreLight::OnLateUpdate() { Get<Light>()->intensity = Singleton::Get<Business>()->IsMapOpen() ? 0 : intensity; }

}  // namespace vestiq
