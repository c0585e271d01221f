#include "framework/game_data/json_archive.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/game_data/game_data_object.h"

namespace vestiq {
namespace {

// Copying a document recurses, so one that nests without end must not get that far.
constexpr int kDeepestNesting = 32;

}  // namespace

JsonArchive::Json JsonArchive::Parse(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("the document is nested too deeply");
        return true;
    });
}

JsonArchive::Json JsonArchive::ParseObject(std::string_view text) {
    Json document = Parse(text);
    if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
    return document;
}

void JsonArchive::Read(std::string_view text, const Visit& visit) { Read(ParseObject(text), {}, visit); }

void JsonArchive::Read(const Json& object, const FindRecord& findRecord, const Visit& visit) {
    JsonArchive root;
    root.source = &object;
    root.findRecord = &findRecord;
    if (!object.is_object()) root.Fail("expected an object");
    visit(root);
}

void JsonArchive::ReadMending(std::string_view text, const OnFault& onFault, const Visit& visit) {
    Json document = ParseObject(text);
    JsonArchive root;
    root.source = &document;
    root.onFault = &onFault;
    visit(root);
}

void JsonArchive::ReadAny(std::string_view text, const Visit& visit) {
    Json document = Parse(text);
    JsonArchive root;
    root.source = &document;
    visit(root);
}

std::string JsonArchive::Write(const Visit& visit) {
    Json document = Json::object();
    JsonArchive root;
    root.target = &document;
    visit(root);
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonArchive::Reference(std::shared_ptr<GameDataObject>& record) const {
    if (IsReading()) {
        record = source->is_string() ? (*findRecord)(source->get<std::string>()) : nullptr;
    } else if (record) {
        *target = record->Id();
    }
}

void JsonArchive::Fail(const std::string& message) const { throw JsonError(message, Path()); }

std::string JsonArchive::Path() const { return parent ? parent->Path() + "/" + name : ""; }

std::optional<JsonArchive> JsonArchive::Child(std::string_view key) const {
    JsonArchive child;
    child.findRecord = findRecord;
    child.onFault = onFault;
    child.parent = this;
    child.name = key;
    if (IsReading()) {
        auto found = source->find(child.name);
        if (found == source->end()) return std::nullopt;
        child.source = &*found;
    } else {
        child.target = &(*target)[child.name];
    }
    return child;
}

JsonArchive JsonArchive::Element(size_t index) const {
    JsonArchive element;
    element.findRecord = findRecord;
    element.onFault = onFault;
    element.parent = this;
    element.name = std::to_string(index);
    element.source = source ? &(*source)[index] : nullptr;
    element.target = target ? &(*target)[index] : nullptr;
    return element;
}

bool JsonArchive::IsNull() const { return IsReading() && source->is_null(); }

size_t JsonArchive::BeginArray() const {
    if (!IsReading()) {
        *target = Json::array();
        return 0;
    }
    if (!source->is_array() && !IsNull()) Fail("expected an array");
    return source->size();
}

std::vector<std::string> JsonArchive::BeginObject() const {
    std::vector<std::string> keys;
    if (!IsReading()) {
        *target = Json::object();
    } else if (source->is_object()) {
        for (const auto& member : source->items()) keys.push_back(member.key());
    } else if (!IsNull()) {
        Fail("expected an object");
    }
    return keys;
}

void JsonArchive::Value(bool& value) const {
    if (!IsReading()) return void(*target = value);
    if (!source->is_boolean()) Fail("expected true or false");
    value = source->get<bool>();
}

void JsonArchive::Value(double& value) const {
    if (!IsReading()) return void(*target = value);
    if (!source->is_number()) Fail("expected a number");
    value = source->get<double>();
}

void JsonArchive::Value(int& value) const {
    if (!IsReading()) return void(*target = value);
    double number = 0;
    Value(number);
    bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || number != std::floor(number)) Fail("expected a 32-bit whole number");
    value = static_cast<int>(number);
}

void JsonArchive::Value(float& value) const {
    double number = value;
    Value(number);
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = static_cast<float>(number);
}

void JsonArchive::Value(std::string& value) const {
    if (!IsReading()) return void(*target = value);
    if (!source->is_string() && !IsNull()) Fail("expected a text");
    value = IsNull() ? "" : source->get<std::string>();
}

void JsonArchive::Value(std::optional<std::string>& value) const {
    if (IsReading() && !IsNull()) value.emplace();
    if (value) Value(*value);
}

void JsonArchive::Value(DateTime& value) const {
    std::string text = IsReading() ? "" : ToIsoText(value);
    Value(text);
    if (!IsReading()) return;
    std::optional<DateTime> date = ParseIsoText(text);
    if (!date) Fail("expected a date");
    value = *date;
}

void JsonArchive::Value(Vec2& value) const {
    BeginObject();
    Member("x", value.x);
    Member("y", value.y);
}

void JsonArchive::Enum(int& number, std::span<const std::string_view> names) const {
    if (!IsReading() || !source->is_string()) return Value(number);
    auto found = std::ranges::find(names, source->get<std::string>());
    if (found == names.end()) Fail("unknown name " + source->dump());
    number = static_cast<int>(found - names.begin());
}

}  // namespace vestiq
