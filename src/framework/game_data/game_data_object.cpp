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

namespace {

// One line for each member that names ids the game data does not know, however many it names.
void ReportUnknown(const std::vector<std::string>& unknown, const std::string& at) {
    if (unknown.size() == 1) Log::Error("Cannot find GameDataObject with id {}", unknown[0]);
    if (unknown.size() > 1)
        Log::Error("Cannot find GameDataObject with id {} and {} more, at {}", unknown[0], unknown.size() - 1, at);
}

}  // namespace

// Key by key, so that a failure keeps what stands before it in the entry.
void GameDataObject::ReadEntry(const JsonArchive::Json& entry) {
    std::vector<std::string> unknown;
    JsonArchive::FindRecord findRecord = [&unknown](const std::string& id) {
        auto found = GameData::Get(id);
        if (!found) unknown.push_back(id);
        return found;
    };
    for (const auto& member : entry.items()) {
        if (member.key() == "id" && member.value().is_string()) SetId(member.value().get<std::string>());
        JsonArchive::Json alone;
        alone[member.key()] = member.value();
        unknown.clear();
        try {
            JsonArchive::Read(alone, findRecord, [this](const JsonArchive& json) { Members(json); });
        } catch (const std::exception&) {
            ReportUnknown(unknown, Id() + "/" + member.key());
            throw;
        }
        ReportUnknown(unknown, Id() + "/" + member.key());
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
