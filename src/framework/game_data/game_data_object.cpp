#include "framework/game_data/game_data_object.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/game_data/game_data.h"

namespace vestiq {

// The entry is read into a draft, so that nothing sees half of it and refused values can be taken back.
void GameDataObject::Patch(const std::string& json) {
    std::string label = fmt::format("{} ({})", name, TypeName(typeid(*this)));
    std::shared_ptr<GameDataObject> draft = Copy();
    try {
        draft->ReadEntry(JsonArchive::ParseObject(json));
    } catch (const std::exception& failure) {
        GameData::LogFailure("Error patching game data: " + label, failure, Id());
    }
    SwapWith(*draft);
    try {
        // One record's limits may rest on another's values.
        for (const auto& record : GameData::All()) record->Check();
    } catch (const std::exception& failure) {
        SwapWith(*draft);
        Log::Error("Refused game data for {}: {}", label, failure.what());
    }
}

// Key by key, so that a failure keeps what stands before it in the entry.
void GameDataObject::ReadEntry(const JsonArchive::Json& entry) {
    JsonArchive::FindRecord findRecord = [](const std::string& id) { return GameData::Get(id); };
    for (const auto& member : entry.items()) {
        if (member.key() == "id" && member.value().is_string()) SetId(member.value().get<std::string>());
        JsonArchive::Json alone;
        alone[member.key()] = member.value();
        JsonArchive::Read(alone, findRecord, [this](const JsonArchive& json) { Members(json); });
    }
}

std::string GameDataObject::Export() const {
    std::string text = JsonArchive::Write([this](const JsonArchive& json) {
        std::pair<const char*, std::string> head[] = {{"id", Id()}, {"type", Type()}, {"name", name}};
        for (auto& [key, value] : head) json.Member(key, value);
        Copy()->Members(json);
    });
    Log::Info("{}", text);
    return text;
}

void GameDataObject::Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::shared_ptr<GameDataObject> GameDataObject::LiveCopy() const { return GameData::Get(*this); }

}  // namespace vestiq
