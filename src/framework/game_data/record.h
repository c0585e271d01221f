#pragma once

#include <algorithm>

#include "framework/game_data/game_data_object.h"

namespace vestiq {

// A reference to a game-data record. Reading through it gives the live copy's members, so it sees every patch.
template <class T>
class Record {
public:
    Record() = default;
    Record(std::shared_ptr<T> record) : record(std::move(record)) {}

    explicit operator bool() const { return record != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!live) live = BuiltIn().Get();
        if (!live) throw std::logic_error("the id " + Id() + " belongs to a record of another class");
        return *live;
    }

    // The record that this was set to, which for a built-in one no patch reaches.
    const T& BuiltIn() const {
        if (!record) throw std::logic_error("a missing " + TypeName(typeid(T)) + " was read");
        return *record;
    }

    const std::string& Id() const { return BuiltIn().Id(); }
    friend bool operator==(const Record& a, const Record& b) { return a && b ? a.Id() == b.Id() : !a && !b; }

    void Convert(const JsonArchive& json) {
        std::shared_ptr<GameDataObject> other = record;
        json.Reference(other);
        *this = std::dynamic_pointer_cast<T>(other);
        if (other && !record) json.Fail(other->Id() + " is not a " + TypeName(typeid(T)));
    }

private:
    std::shared_ptr<T> record;
    mutable std::shared_ptr<T> live;
};

// A document may name a record that does not exist, which leaves a gap in the list.
template <class T>
bool AllPresent(const std::vector<Record<T>>& records) {
    return std::ranges::count(records, Record<T>()) == 0;
}

}  // namespace vestiq
