#include "framework/game_data/game_data.h"

#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "services/configuration/configuration.h"
#include "services/files/files.h"
#include "services/http/http_call.h"

namespace vestiq {
namespace {

using Json = JsonArchive::Json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kMakerPrefix = "com.quillabyworks.";

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<GameDataObject>> objects;
    std::vector<std::shared_ptr<GameDataObject>> inOrder;
    Json patches = Json::object();
    // The entries of `patches` by id, so that a long document is not searched for each record.
    std::unordered_map<std::string, const Json*> entries;
    // The classes of the registered records, and the entries that name none of them: such an entry is looked at once,
    // however often it is named, until a record of a class not seen before is registered.
    std::unordered_set<std::string> types;
    std::unordered_set<std::string> unmade;
    bool ready = false;

    void SetPatches(Json document) {
        patches = std::move(document);
        entries.clear();
        unmade.clear();
        for (const auto& entry : patches.items()) entries.emplace(entry.key(), &entry.value());
    }

    const Json* Entry(const std::string& id) const {
        auto found = entries.find(id);
        return found != entries.end() ? found->second : nullptr;
    }
};

Registry& GetRegistry() { return Shared<Registry>(); }

std::string RequiredText(const Json& entry, const std::string& key, const std::string& id) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) throw std::runtime_error(id + " is new and has no " + key);
    return found->get<std::string>();
}

// A record that only the document knows starts as a copy of the first of its class.
std::shared_ptr<GameDataObject> CreateFromEntry(const std::string& id, const Json& entry) {
    std::string type = RequiredText(entry, "type", id);
    std::string name = RequiredText(entry, "name", id);
    if (!GetRegistry().types.contains(type)) return nullptr;
    auto model = std::ranges::find(GameData::All(), type, &GameDataObject::Type);
    std::shared_ptr<GameDataObject> record = (*model)->Copy();
    record->SetName(name);
    record->SetId(id);
    return GameData::Get(*record);
}

std::string GameKey() {
    std::string key = GetApplication().identifier;
    for (size_t at = 0; (at = key.find(kMakerPrefix, at)) != std::string::npos;) key.erase(at, kMakerPrefix.size());
    return key;
}

HttpRequest DownloadRequest() {
    const Application& application = GetApplication();
    return {.url = fmt::format("https://{}/Prod/gamedata?game={}&version={}/{}", GetConfiguration().gameDataHost,
                               GameKey(), application.version, application.isDebugBuild ? "debug" : "release")};
}

// Parsed first, so that a malformed answer never replaces a good cache.
void Accept(const std::string& text) {
    try {
        Json document = JsonArchive::ParseObject(text);
        Files().Write(GameData::kCache, text.starts_with(kByteOrderMark) ? text : std::string(kByteOrderMark) + text);
        GetRegistry().SetPatches(std::move(document));
        GameData::ApplyPatches();
    } catch (const std::exception& failure) {
        GameData::LogFailure("Error getting game data", failure, "the download");
    }
}

}  // namespace

std::shared_ptr<GameDataObject> GameData::Get(const GameDataObject& record, const std::string& id) {
    Registry& registry = GetRegistry();
    if (auto found = registry.objects.find(id); found != registry.objects.end()) return found->second;
    std::shared_ptr<GameDataObject> live = record.Copy();
    registry.objects[id] = live;
    registry.inOrder.push_back(live);
    if (registry.types.insert(live->Type()).second) registry.unmade.clear();
    if (const Json* entry = registry.Entry(id)) live->Patch(entry->dump());
    return live;
}

std::shared_ptr<GameDataObject> GameData::Get(const std::string& id) {
    Registry& registry = GetRegistry();
    if (auto found = registry.objects.find(id); found != registry.objects.end()) return found->second;
    const Json* entry = registry.unmade.contains(id) ? nullptr : registry.Entry(id);
    auto created = entry ? CreateFromEntry(id, *entry) : nullptr;
    if (entry && !created) registry.unmade.insert(id);
    return created;
}

const std::vector<std::shared_ptr<GameDataObject>>& GameData::All() { return GetRegistry().inOrder; }

bool GameData::Ready() { return GetRegistry().ready; }

void GameData::LoadCache() {
    try {
        std::optional<std::string> text = Files().Read(kCache);
        if (!text) return;
        GetRegistry().SetPatches(JsonArchive::ParseObject(*text));
        ApplyPatches();
    } catch (const std::exception& failure) {
        LogFailure("Error getting game data from cache", failure, kCache);
    }
}

// A record that an earlier entry brings into being is patched then, and not again here.
void GameData::ApplyPatches() {
    Registry& registry = GetRegistry();
    auto registered = registry.objects;
    for (const auto& entry : registry.patches.items()) {
        if (auto found = registered.find(entry.key()); found != registered.end()) {
            found->second->Patch(entry.value().dump());
        }
    }
}

void GameData::LogFailure(const std::string& heading, const std::exception& failure, const std::string& source) {
    const auto* located = dynamic_cast<const JsonError*>(&failure);
    Log::Error("{}", heading);
    Log::Error("{}", failure.what());
    Log::Error("at {}{}", source, located ? located->path : "");
}

void GameData::OnCreate() {
    GetObject()->KeepAcrossLoads();
    for (const auto& record : references) Get(*record);
    LoadCache();
    StartRoutine(GetGameData());
}

// With no service to ask, the records keep what the cache gave them, and nothing has gone wrong.
Routine GameData::GetGameData() {
    if (!GetConfiguration().gameDataHost.empty()) {
        HttpResponse response = co_await Fetch(DownloadRequest());
        if (response.Succeeded()) {
            Accept(response.body);
        } else {
            Log::Info("Unable to download game data");
        }
    }
    GetRegistry().ready = true;
    GetObject()->Destroy();
}

}  // namespace vestiq
