#pragma once

#include <optional>
#include <set>

#include "simulation/save/persistence.h"

namespace vestiq {

class Store;

inline constexpr const char* kSaveKey = "save";
inline constexpr const char* kOnboardingKey = "onboarding";

// What loading the stored save had to mend. Faults are noted as they are found, while the save is read and while the
// game applies it, and reported once: one error line for each damaged member, with how many places it is damaged in.
// At the first fault the whole text is kept aside, once, before any of it is used.
class SaveMends {
public:
    struct Fault {
        std::string path;
        std::string why;
    };

    void Note(std::string path, std::string why);
    // The save held more than the game has room for, and was cut down to fit.
    void NoteTrimmed();
    // Whether the member at `path`, anything inside it or anything that holds it is already noted.
    bool Noted(std::string_view path) const;
    // For the parts of the game that check what the save holds against their records.
    OnMend Reporter() {
        return [this](std::string path, std::string why) { Note(std::move(path), std::move(why)); };
    }
    // The lines, if anything was mended.
    void Report();

private:
    void KeepText();

    std::vector<Fault> faults;
    std::set<std::string, std::less<>> paths;
    bool trimmed = false;
    std::string kept;
};

// The save in the settings store, checked and ready to be applied to `stores`; nothing when there is none to use.
// One that cannot be used is kept aside, with one error line; what had to be mended is noted in `mends`.
std::optional<BusinessPersistence> ReadStoredSave(const std::vector<Ref<Store>>& stores, SaveMends& mends);

// Copies a stored text to a key that holds nothing else, such as "save_kept_1", and returns that key.
std::string KeepAside(const std::string& key);

}  // namespace vestiq
