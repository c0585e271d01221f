#pragma once

#include <exception>

#include "engine/scene/object.h"
#include "framework/game_data/game_data_object.h"

namespace vestiq {

// The registry of live records. The component registers the built-in ones, patches them from the cached document and
// then from the downloaded one, and goes away; the registry stays.
class GameData : public Component {
public:
    static constexpr const char* kCache = "gamedata.json";

    std::vector<std::shared_ptr<GameDataObject>> references;

    // The live copy of a record, registered and patched first if there is none.
    static std::shared_ptr<GameDataObject> Get(const GameDataObject& record) { return Get(record, record.Id()); }
    static std::shared_ptr<GameDataObject> Get(const GameDataObject& record, const std::string& id);
    // The live copy of an id, made from its entry in the document if need be. Null for an unknown id; the caller says
    // so.
    static std::shared_ptr<GameDataObject> Get(const std::string& id);

    // Every live copy, in the order of registration.
    static const std::vector<std::shared_ptr<GameDataObject>>& All();
    template <class T>
    static std::vector<std::shared_ptr<const T>> AllOf() {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& record : All()) {
            if (auto typed = std::dynamic_pointer_cast<const T>(record)) found.push_back(std::move(typed));
        }
        return found;
    }

    // Whether the download has ended, well or badly.
    static bool Ready();

    static void LoadCache();
    static void ApplyPatches();

    // Three error lines: what failed, why, and where in `source`.
    static void LogFailure(const std::string& heading, const std::exception& failure, const std::string& source);

private:
    void OnCreate() override;
    Routine GetGameData();
};

}  // namespace vestiq
