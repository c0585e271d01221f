#pragma once

#include "framework/game_data/record.h"

namespace vestiq {

// The records that the game ships with, made from documents of the same form as the downloaded one.
class BuiltInRecords {
public:
    // Names the classes that the documents use.
    template <class... T>
    void Declare() {
        ((makers[T::QualifiedName()] = [] { return std::make_shared<T>(); }), ...);
    }

    // An entry may refer to a record of any of the documents. Throws on the first fault.
    void Load(const std::vector<std::string_view>& documents);

    // For setting the members that are in no document. Throws when there is no such record.
    template <class T>
    std::shared_ptr<T> Get(const std::string& id) const {
        if (auto record = std::dynamic_pointer_cast<T>(Find(id))) return record;
        throw std::logic_error(id + " is not a " + TypeName(typeid(T)));
    }

    template <class T>
    std::vector<Record<T>> AllOf() const {
        std::vector<Record<T>> found;
        for (const auto& record : records) {
            if (auto typed = std::dynamic_pointer_cast<T>(record)) found.emplace_back(std::move(typed));
        }
        return found;
    }

    const std::vector<std::shared_ptr<GameDataObject>>& All() const { return records; }

private:
    void Create(const std::string& id, const JsonArchive::Json& entry);
    void Fill(const std::string& id, const JsonArchive::Json& entry) const;
    std::shared_ptr<GameDataObject> Find(const std::string& id) const;

    std::map<std::string, std::function<std::shared_ptr<GameDataObject>()>> makers;
    std::vector<std::shared_ptr<GameDataObject>> records;
};

}  // namespace vestiq
