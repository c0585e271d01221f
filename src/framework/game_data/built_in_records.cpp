/*
 * Makes records from several documents in two passes: the first creates an object with an id and a
 * name for each entry, the second fills in the members. An entry can therefore refer to one that
 * comes later or stands in another document. All texts are parsed before either pass, so a
 * malformed one throws before any record is made.
 */
#include "framework/game_data/built_in_records.h"

#include <nlohmann/json.hpp>

namespace vestiq {

void BuiltInRecords::Load(const std::vector<std::string_view>& documents) {
    std::vector<JsonArchive::Json> parsed;
    parsed.reserve(documents.size());
    for (std::string_view text : documents) parsed.push_back(JsonArchive::ParseObject(text));
    for (const auto& document : parsed) {
        for (const auto& entry : document.items()) Create(entry.key(), entry.value());
    }
    for (const auto& document : parsed) {
        for (const auto& entry : document.items()) Fill(entry.key(), entry.value());
    }
}

void BuiltInRecords::Create(const std::string& id, const JsonArchive::Json& entry) {
    auto maker = makers.find(entry.value("type", ""));
    if (maker == makers.end()) throw std::logic_error("the class of the built-in record " + id + " is not declared");
    if (std::ranges::count(records, id, &GameDataObject::Id)) throw std::logic_error("two records have the id " + id);
    records.push_back(maker->second());
    records.back()->SetId(id);
    // An entry without a name goes by its id.
    records.back()->SetName(entry.value("name", id));
}

void BuiltInRecords::Fill(const std::string& id, const JsonArchive::Json& entry) const {
    try {
        JsonArchive::Read(
            entry, [this](const std::string& other) { return Find(other); },
            [&](const JsonArchive& json) { Find(id)->Members(json); });
    } catch (const JsonError& failure) {
        // The path starts with a slash, so a fault reads like "sword/levels/2: expected a number".
        throw std::logic_error(id + failure.path + ": " + failure.what());
    }
}

std::shared_ptr<GameDataObject> BuiltInRecords::Find(const std::string& id) const {
    auto found = std::ranges::find(records, id, &GameDataObject::Id);
    if (found == records.end()) throw std::logic_error("there is no built-in record " + id);
    return *found;
}

}  // namespace vestiq
