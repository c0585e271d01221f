/*
 * Drives a world against its sandbox by stepping frames until something holds, and gathers logs
 * and JSON members as text.
 */
#include "support/network_test.h"

#include <thread>

namespace vestiq {

using namespace std::chrono_literals;

NetworkTest::NetworkTest(const std::vector<std::string>& services) : sandbox(services) { sandbox.Attach(); }

void NetworkTest::Await(const std::function<bool()>& condition) {
    // The condition is tried before the first step, so one that already holds costs no frame.
    for (auto deadline = std::chrono::steady_clock::now() + 60s; !condition(); Step()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

const std::string& NetworkTest::Logged() {
    for (auto level : {Log::Level::Info, Log::Level::Warning, Log::Level::Error}) {
        // Take hands over lines once, so they are added to those of earlier calls. Within a call
        // they are grouped by level, not by time.
        for (const std::string& line : wholeLog.Take(level)) logged += line + "\n";
    }
    return logged;
}

std::vector<std::string> Each(const Sandbox::Json& list, const std::string& member) {
    std::vector<std::string> texts;
    for (const auto& object : list) {
        const auto& value = object.at(member);
        texts.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return texts;
}

}  // namespace vestiq
