#pragma once

#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "framework/game_data/game_data_id.h"
#include "framework/game_data/json_archive.h"

namespace vestiq {

// Base of every balancing record. Derive from GameDataObjectOf, and hold a record through Record<T>.
class GameDataObject {
public:
    virtual ~GameDataObject() = default;

    const std::string& Id() const { return gameDataId.Value(); }
    void SetId(std::string id) { gameDataId.SetValue(std::move(id)); }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The qualified name by which a document names the record's class.
    virtual std::string Type() const = 0;

    // Sets the members that one entry of a document names. A failure is logged and keeps the members set before it;
    // values that fail a Check are refused whole.
    void Patch(const std::string& json);
    // Logs the record as an entry of a document, and returns that text.
    std::string Export() const;

    // Lists the members that travel in the document.
    virtual void Members(const JsonArchive& json) = 0;
    // Calls Require for each thing that the game counts on.
    virtual void Check() const {}

    virtual std::shared_ptr<GameDataObject> Copy() const = 0;

protected:
    static void Require(bool holds, const char* otherwise);
    std::shared_ptr<GameDataObject> LiveCopy() const;

private:
    virtual void SwapWith(GameDataObject& other) = 0;
    void ReadEntry(const JsonArchive::Json& entry);

    GameDataId gameDataId;
    std::string name;
};

template <class T>
class GameDataObjectOf : public GameDataObject {
public:
    static std::string QualifiedName() { return "Vestiq." + TypeName(typeid(T)); }

    // The live copy, which has every patch applied; null when a record of another class took the id first.
    std::shared_ptr<T> Get() const { return std::dynamic_pointer_cast<T>(LiveCopy()); }

    std::string Type() const final { return QualifiedName(); }
    std::shared_ptr<GameDataObject> Copy() const final { return std::make_shared<T>(static_cast<const T&>(*this)); }

private:
    void SwapWith(GameDataObject& other) final { std::swap(static_cast<T&>(*this), static_cast<T&>(other)); }
};

}  // namespace vestiq
