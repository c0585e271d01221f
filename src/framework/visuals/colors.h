#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "framework/singleton.h"

namespace vestiq {

class NamedColor;

// Palettes of named colours. The one in use colours the fog, the camera's background and every NamedColor.
class Colors : public Singleton {
public:
    struct NameColorPair {
        std::string name;
        Color color;
    };
    struct ColorList {
        std::vector<NameColorPair> colors;
    };

    std::vector<ColorList> colors;

    // Wraps around the palettes.
    int Index() const { return index; }
    void SetIndex(int value);
    void Cycle() { SetIndex(index + 1); }

    std::optional<Color> Get(std::string_view name) const;
    void Refresh();

    void Add(Ref<NamedColor> object) { objects.push_back(object); }
    void Remove(Ref<NamedColor> object) { std::erase(objects, object); }

private:
    void OnStart() override { Refresh(); }

    int index = 0;
    std::vector<Ref<NamedColor>> objects;
};

}  // namespace vestiq
