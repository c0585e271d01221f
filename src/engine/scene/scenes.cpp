/*
 * Keeps the builders of scenes by name and swaps the loaded scene, either at once or when the next
 * frame's Begin stage picks up a waiting request.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace vestiq {
namespace {

struct SceneList : Tracked {
    SceneList() {
        GetWorld().On(World::Stage::Begin).Add(this, [this] {
            // The request is emptied before loading, so one that the builder makes itself survives
            // until the following frame.
            if (auto name = std::exchange(requested, {})) Scenes::Load(*name);
        });
    }

    std::map<std::string, std::function<void()>> builders;
    std::optional<std::string> requested;
    std::string current;
};

}  // namespace

void Scenes::Register(std::string name, std::function<void()> builder) {
    Shared<SceneList>().builders[std::move(name)] = std::move(builder);
}

bool Scenes::Has(const std::string& name) { return Shared<SceneList>().builders.contains(name); }

void Scenes::Load(const std::string& name) {
    if (!Has(name)) return Log::Error("there is no scene named {}", name);
    GetWorld().ClearScene();
    // Set before the builder runs, so that the builder already sees its own scene as Current().
    Shared<SceneList>().current = name;
    GetWorld().BuildWhole(Shared<SceneList>().builders[name]);
}

void Scenes::LoadAsync(std::string name) { Shared<SceneList>().requested = std::move(name); }

bool Scenes::IsLoading() { return Shared<SceneList>().requested.has_value(); }

const std::string& Scenes::Current() { return Shared<SceneList>().current; }

}  // namespace vestiq
