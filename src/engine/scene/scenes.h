#pragma once

#include <functional>
#include <string>

namespace vestiq {

// Scenes by name. Loading one destroys every object that is not kept across loads and runs the scene's builder.
class Scenes {
public:
    static void Register(std::string name, std::function<void()> builder);
    static bool Has(const std::string& name);

    // Loads at once. Not from inside a frame.
    static void Load(const std::string& name);
    // Loads at the start of the next frame, so that this one can still draw a cover. A later request takes the place
    // of one that is waiting. An unknown name is logged, and the loaded scene stays.
    static void LoadAsync(std::string name);
    static bool IsLoading();

    static const std::string& Current();
};

}  // namespace vestiq
