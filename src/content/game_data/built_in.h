#pragma once

#include "framework/game_data/built_in_records.h"

namespace vestiq {

// The records of assets/gamedata, with their icons, colours and other members that are in no document.
// A new class of record is declared in built_in.cpp.
const BuiltInRecords& BuiltIns();

template <class T>
Record<T> BuiltIn(const std::string& id) {
    return BuiltIns().Get<T>(id);
}

// Registers the resource "gamedata", which Business::BeforeFirstScene instantiates.
void RegisterGameData();

}  // namespace vestiq
