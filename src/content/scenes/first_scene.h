#pragma once

namespace vestiq {

// Builds all that lives as long as the game. On its first frame the business loads the save and a location.
void BuildFirstScene();

}  // namespace vestiq
