/*
 * Carries members between objects and JSON through one visit function, which serves both
 * directions: values come from `source` when reading and go to `target` when writing. Text is
 * first built into a document, a root archive points at it, and Child, Element and Entry give
 * archives one step further in. An archive owns neither its document nor its parent, so it must
 * not outlive them. Faults are thrown with the path that leads to them.
 */
#include "framework/game_data/json_archive.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "framework/game_data/game_data_object.h"

namespace vestiq {
namespace {

using Json = JsonArchive::Json;
using MemberList = std::vector<std::pair<const std::string, Json>>;

// Copying a document recurses, so one that nests without end must not get that far.
constexpr int kDeepestNesting = 32;
// An object with more members than this finds a repeated key by its index rather than by a search.
constexpr size_t kIndexedMembers = 16;

// The object type is a vector of pairs underneath. Appending to that directly skips the search for
// an equal key, so whoever appends must know that the key is new.
MemberList& MembersOf(Json& object) { return object.get_ref<Json::object_t&>(); }
const MemberList& MembersOf(const Json& object) { return object.get_ref<const Json::object_t&>(); }

// Builds a document as the parser reads it, in time that grows with its length alone. Nesting is counted as it opens,
// and a key that an object repeats replaces its value in the place where it first stood.
class DocumentBuilder {
public:
    Json document;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(size_t /*size*/) { return Open(Json::object()); }
    bool start_array(size_t /*size*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        // The slot stays valid until the value arrives, as nothing is added to this object in
        // between.
        slot = &Slot(open.back(), std::move(name));
        return true;
    }
    bool parse_error(size_t /*at*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        // Throwing here, rather than returning false, is why Parse need not look at the parser's
        // result.
        throw std::runtime_error(error.what());
    }

private:
    struct Container {
        // Points into the parent container, which cannot grow, and so cannot move this value,
        // while this one is open.
        Json* value;
        std::unordered_map<std::string, size_t> index;
    };

    // For {"a":[1]} the object becomes the document, the key sets the slot, the array fills that
    // slot, and 1 is appended to the array.
    Json& Place(Json&& value) {
        if (open.empty()) return document = std::move(value);
        Json& parent = *open.back().value;
        if (parent.is_array()) return parent.get_ref<Json::array_t&>().emplace_back(std::move(value));
        return *slot = std::move(value);
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json&& value) {
        // Checked before the new container is placed: 32 levels pass and the 33rd throws.
        if (open.size() >= kDeepestNesting) throw std::runtime_error("the document is nested too deeply");
        open.push_back({&Place(std::move(value)), {}});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    static Json& Slot(Container& object, std::string&& name) {
        MemberList& members = MembersOf(*object.value);
        if (members.size() < kIndexedMembers) {
            auto found = std::ranges::find(members, name, &MemberList::value_type::first);
            if (found != members.end()) return found->second;
        } else {
            // The index is built once, when a key arrives at an object that already has 16
            // members, and is kept up by the line that adds each later key.
            if (object.index.empty()) {
                for (size_t i = 0; i < members.size(); ++i) object.index.emplace(members[i].first, i);
            }
            // The present size is the position the new member takes when it is appended below. The
            // name is copied here, because that append moves it away.
            auto [found, added] = object.index.emplace(name, members.size());
            if (!added) return members[found->second].second;
        }
        return members.emplace_back(std::move(name), nullptr).second;
    }

    std::vector<Container> open;
    Json* slot = nullptr;
};

}  // namespace

JsonArchive::Json JsonArchive::Parse(std::string_view text) {
    DocumentBuilder builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.document);
}

JsonArchive::Json JsonArchive::ParseObject(std::string_view text) {
    Json document = Parse(text);
    if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
    return document;
}

// No way to find records is passed on, so this suits only documents without references to records
// by id.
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

void JsonArchive::ReadAny(std::string_view text, const Visit& visit, const OnFault* onFault) {
    // Parsed outside Mending, so text that is not JSON throws even when faults are to be mended.
    Json document = Parse(text);
    JsonArchive root;
    root.source = &document;
    root.onFault = onFault;
    root.Mending([&] { visit(root); }, [] {});
}

std::string JsonArchive::Write(const Visit& visit) {
    Json document = Json::object();
    JsonArchive root;
    root.target = &document;
    visit(root);
    // Bytes that are not valid UTF-8 become replacement characters; by default dump would throw on
    // them.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Anything but a text reads as no record. An empty pointer writes nothing, which leaves the null
// that Child put there.
void JsonArchive::Reference(std::shared_ptr<GameDataObject>& record) const {
    if (IsReading()) {
        record = source->is_string() ? (*findRecord)(source->get<std::string>()) : nullptr;
    } else if (record) {
        *target = record->Id();
    }
}

void JsonArchive::Fail(const std::string& message) const { throw JsonError(message, Path()); }

// Put together only when asked for, from the root down: element 2 of the member "levels" gives
// "/levels/2", and the root itself adds nothing.
std::string JsonArchive::Path() const { return parent ? parent->Path() + "/" + name : ""; }

JsonArchive JsonArchive::Nested(std::string name) const {
    JsonArchive nested;
    nested.findRecord = findRecord;
    nested.onFault = onFault;
    // The nested archive keeps this address, so the parent must stay where it is while the nested
    // one is in use.
    nested.parent = this;
    nested.name = std::move(name);
    return nested;
}

std::optional<JsonArchive> JsonArchive::Child(std::string_view key) const {
    JsonArchive child = Nested(std::string(key));
    if (IsReading()) {
        auto found = source->find(child.name);
        if (found == source->end()) return std::nullopt;
        child.source = &*found;
    } else {
        // Creates the member as null if it is new. Finish writing one child before asking for the
        // next, as a new member can move the others in memory.
        child.target = &(*target)[child.name];
    }
    return child;
}

// When reading, the index must be below the count from BeginArray, as it is not checked here. When
// writing, an index just past the end makes the array grow by one.
JsonArchive JsonArchive::Element(size_t index) const {
    JsonArchive element = Nested(std::to_string(index));
    element.source = source ? &(*source)[index] : nullptr;
    element.target = target ? &(*target)[index] : nullptr;
    return element;
}

// Reading goes by position, in the order of the keys from BeginObject, and the key serves only the
// path. Writing appends without a search, so each key may be given only once.
JsonArchive JsonArchive::Entry(size_t index, const std::string& key) const {
    JsonArchive entry = Nested(key);
    if (IsReading()) {
        entry.source = &MembersOf(*source).at(index).second;
    } else {
        entry.target = &MembersOf(*target).emplace_back(key, nullptr).second;
    }
    return entry;
}

bool JsonArchive::IsNull() const { return IsReading() && source->is_null(); }

// Game data writes null for an empty list or text. A save never does, so when it is mended a null there is damage.
bool JsonArchive::IsEmpty() const { return IsNull() && !onFault; }

size_t JsonArchive::BeginArray() const {
    if (!IsReading()) {
        *target = Json::array();
        return 0;
    }
    if (!source->is_array() && !IsEmpty()) Fail("expected an array");
    // The size of a null is 0, so an accepted null reads as an empty list.
    return source->size();
}

std::vector<std::string> JsonArchive::BeginObject() const {
    std::vector<std::string> keys;
    if (!IsReading()) {
        *target = Json::object();
    } else if (source->is_object()) {
        for (const auto& member : source->items()) keys.push_back(member.key());
    } else if (!IsEmpty()) {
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
    // Comes before the cast, which is undefined for a number out of range. A double holds every
    // 32-bit whole number exactly, so 5.0 is read as 5, while 2.5 and 3000000000 are refused.
    bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || number != std::floor(number)) Fail("expected a 32-bit whole number");
    value = static_cast<int>(number);
}

void JsonArchive::Value(float& value) const {
    // Starts from the present value, so that the same call writes it or replaces it. The check on
    // size refuses 1e39, which a double can hold and a float cannot.
    double number = value;
    Value(number);
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = static_cast<float>(number);
}

void JsonArchive::Value(std::string& value) const {
    if (!IsReading()) return void(*target = value);
    if (!source->is_string() && !IsEmpty()) Fail("expected a text");
    value = IsEmpty() ? "" : source->get<std::string>();
}

void JsonArchive::Value(std::optional<std::string>& value) const {
    // A null leaves an empty optional empty, and an empty one writes nothing.
    if (IsReading() && !IsNull()) value.emplace();
    if (value) Value(*value);
}

void JsonArchive::Value(DateTime& value) const {
    std::string text = IsReading() ? "" : ToIsoText(value);
    Value(text);
    if (!IsReading()) return;
    std::optional<DateTime> date = ParseIsoText(text);
    if (!date) Fail("expected a date");
    // Set only once the text has proved to be a date, so a fault leaves the old value.
    value = *date;
}

void JsonArchive::Value(Vec2& value) const {
    BeginObject();
    Member("x", value.x);
    Member("y", value.y);
}

// Written as a number, but read from a number or a name. A name stands for its position: with Low,
// Mid and High, "High" gives 2.
void JsonArchive::Enum(int& number, std::span<const std::string_view> names) const {
    if (!IsReading() || !source->is_string()) return Value(number);
    auto found = std::ranges::find(names, source->get<std::string>());
    if (found == names.end()) Fail("unknown name " + source->dump());
    number = static_cast<int>(found - names.begin());
}

}  // namespace vestiq
