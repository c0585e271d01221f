#pragma once

#include <optional>

#include "simulation/save/persistence.h"

namespace vestiq {

class Store;

inline constexpr const char* kSaveKey = "save";
inline constexpr const char* kOnboardingKey = "onboarding";

// The save in the settings store, checked and ready to be applied to `stores`; nothing when there is none to use.
// One that cannot be used, or that had to be cut down to fit, is first kept aside, with one error line.
std::optional<BusinessPersistence> ReadStoredSave(const std::vector<Ref<Store>>& stores);

// Copies a stored text to a key that holds nothing else, such as "save_kept_1", and returns that key.
std::string KeepAside(const std::string& key);

}  // namespace vestiq
