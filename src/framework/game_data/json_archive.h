#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"
#include "engine/math/vectors.h"

namespace vestiq {

class GameDataObject;

// A value that could not be read, and where in its document it stands.
struct JsonError : std::runtime_error {
    JsonError(const std::string& message, std::string path) : std::runtime_error(message), path(std::move(path)) {}

    std::string path;
};

// One place in a JSON document that is being read or written. A class lists its members once, in
// `void Members(const JsonArchive& json)`, and that serves both ways.
class JsonArchive {
public:
    using Json = nlohmann::ordered_json;
    using FindRecord = std::function<std::shared_ptr<GameDataObject>(const std::string& id)>;
    using Visit = std::function<void(const JsonArchive&)>;
    using OnFault = std::function<void(const JsonError&)>;

    // Throws unless the text is one JSON object.
    static Json ParseObject(std::string_view text);
    static void Read(std::string_view text, const Visit& visit);
    static void Read(const Json& object, const FindRecord& findRecord, const Visit& visit);
    // Lenient: a member whose value is faulty keeps its default, and `onFault` hears of it, instead of the whole read
    // failing. The innermost member that fails is the one given up.
    static void ReadMending(std::string_view text, const OnFault& onFault, const Visit& visit);
    static std::string Write(const Visit& visit);

    // The same for a document that need not be an object, such as a list.
    template <class T>
    static void ReadValue(std::string_view text, T& value) {
        ReadAny(text, [&](const JsonArchive& json) { json.Replace(value); });
    }
    // The same, mending as ReadMending does; only a text that is no JSON throws.
    template <class T>
    static void ReadValueMending(std::string_view text, const OnFault& onFault, T& value) {
        ReadAny(text, [&](const JsonArchive& json) { json.Replace(value); }, &onFault);
    }
    template <class T>
    static std::string WriteValue(T value) {
        return Write([&](const JsonArchive& json) { json.Value(value); });
    }

    bool IsReading() const { return source != nullptr; }

    // Reading replaces the whole value, or leaves it alone when the key is absent or the value is faulty.
    template <class T>
    void Member(std::string_view key, T& value) const {
        if (auto child = Child(key)) Mending([&] { child->Replace(value); }, [] {});
    }

    // An enumeration that is written by name. `EnumNames(E)` lists the names; either form is read.
    template <class E>
    void NamedMember(std::string_view key, E& value) const {
        auto number = static_cast<size_t>(value);
        if (IsReading() || number >= std::size(EnumNames(value))) return Member(key, value);
        std::string name(EnumNames(value)[number]);
        Member(key, name);
    }

    // A reference to a record, which travels as the record's id.
    void Reference(std::shared_ptr<GameDataObject>& record) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    static Json Parse(std::string_view text);
    static void ReadAny(std::string_view text, const Visit& visit, const OnFault* onFault = nullptr);

    std::optional<JsonArchive> Child(std::string_view key) const;
    JsonArchive Element(size_t index) const;
    // A member or element of this one, still to be pointed at its value.
    JsonArchive Nested(std::string name) const;
    // The member at `index` of an object that is read, or a new member `key` of one that is written.
    JsonArchive Entry(size_t index, const std::string& key) const;
    bool IsNull() const;
    // A null that stands for an empty value.
    bool IsEmpty() const;
    // These two make the value an array or an object when writing, and say what it holds when reading.
    size_t BeginArray() const;
    std::vector<std::string> BeginObject() const;
    std::string Path() const;

    template <class T>
    void Replace(T& value) const {
        if (!IsReading()) return Value(value);
        T fresh{};
        Value(fresh);
        value = std::move(fresh);
    }

    void Value(bool& value) const;
    void Value(int& value) const;
    void Value(float& value) const;
    void Value(double& value) const;
    void Value(std::string& value) const;
    void Value(std::optional<std::string>& value) const;
    void Value(DateTime& value) const;
    void Value(Vec2& value) const;
    void Enum(int& number, std::span<const std::string_view> names) const;

    template <class E>
        requires std::is_enum_v<E>
    void Value(E& value) const {
        std::span<const std::string_view> names;
        if constexpr (requires { EnumNames(value); }) names = EnumNames(value);
        auto number = static_cast<int>(value);
        Enum(number, names);
        value = static_cast<E>(number);
    }

    template <class T>
        requires requires(T& value, const JsonArchive& json) { value.Members(json); }
    void Value(T& value) const {
        BeginObject();
        value.Members(*this);
    }

    // For a class that is not written as an object.
    template <class T>
        requires requires(T& value, const JsonArchive& json) { value.Convert(json); }
    void Value(T& value) const {
        value.Convert(*this);
    }

    // When mending, an element that cannot be read starts afresh, and the rest of the list stays.
    template <class T>
    void Value(std::vector<T>& list) const {
        if (size_t size = BeginArray(); IsReading()) list.resize(size);
        for (size_t i = 0; i < list.size(); ++i) {
            Mending([&] { Element(i).Value(list[i]); }, [&] { list[i] = T{}; });
        }
    }

    // Reads a part. When mending, a fault there is reported and `giveUp` undoes the part, instead of the whole read
    // failing.
    template <class Read, class GiveUp>
    void Mending(Read read, GiveUp giveUp) const {
        if (!onFault) return read();
        try {
            read();
        } catch (const JsonError& fault) {
            giveUp();
            (*onFault)(fault);
        }
    }

    // Member by member in the document's order, so that a map of any size takes one pass.
    template <class T>
    void Value(std::map<std::string, T>& map) const {
        std::vector<std::string> keys = BeginObject();
        if (!IsReading()) {
            for (auto& [key, value] : map) Entry(0, key).Value(value);
            return;
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            T& value = map[keys[i]];
            Mending([&] { Entry(i, keys[i]).Replace(value); }, [] {});
        }
    }

    const Json* source = nullptr;
    Json* target = nullptr;
    const FindRecord* findRecord = nullptr;
    const OnFault* onFault = nullptr;
    const JsonArchive* parent = nullptr;
    std::string name;
};

}  // namespace vestiq
