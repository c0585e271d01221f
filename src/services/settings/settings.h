#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace vestiq {

// The key-value store that holds the save. Changes last only once they are flushed. Engine thread only.
class ISettings {
public:
    virtual ~ISettings() = default;

    virtual bool Has(const std::string& key) const = 0;
    // The fallback also stands in for a value of the other kind.
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;

    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void Delete(const std::string& key) = 0;

    // Stores every change or none. A failure is logged, and the changes wait for the next flush.
    virtual bool Flush() = 0;
    // The same, but the writing may go on after it returns; the next flush waits for it first.
    virtual void StartFlush() { Flush(); }
};

// Settings that are never written anywhere.
class MemorySettings : public ISettings {
public:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value>;

    bool Has(const std::string& key) const override { return values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        return Get(key, fallback);
    }
    int GetInt(const std::string& key, int fallback = 0) const override { return Get(key, fallback); }

    void SetString(const std::string& key, std::string value) override { values[key] = std::move(value); }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void Delete(const std::string& key) override { values.erase(key); }
    bool Flush() override { return true; }

protected:
    Values values;

private:
    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
};

// The provided store or, when there is none, one in memory.
ISettings& Settings();

}  // namespace vestiq
