#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/bitmap.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vestiq {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// Throws when a minute or two are not enough.
void WaitUntil(const std::function<bool()>& done, const std::string& what);
std::string ReadFile(const std::filesystem::path& path);

// One of our programs, with a home folder of its own and no way to the developer's desktop.
class Program {
public:
    // `command` may begin with NAME=VALUE words for the environment.
    Program(const ScratchFolder& home, const Words& command);

    // What it has written to standard error so far.
    std::string Log() const { return ReadFile(logs / "log"); }
    void WaitForLog(const std::string& text) const;

    // Sends the driver a command, which must succeed with no error line, and gives the answer.
    Json Ask(const std::string& command);
    // The point at which the driver reaches the target whose path ends so, as "X Y".
    std::string Where(const std::string& path);
    Bitmap Picture();

private:
    ScratchFolder logs;

public:
    ChildProcess process;
};

class ProgramTest : public testing::Test {
protected:
    ProgramTest();

    // The driver on the home's data folder, with a small screen.
    Program Drive(const Words& flags = {}) const;
    // Stores a new game whose tutorial is over, after `change` has had its say on the save.
    void StoreGame(const std::function<void(Json&)>& change = {}) const;
    Json StoredSave() const { return Stored("save"); }
    // A key of the stored settings, read as JSON; null when there is none.
    Json Stored(const std::string& key) const;

    ScratchFolder home;
    const std::string data = home / ".local/share/vestiq";
};

}  // namespace vestiq
