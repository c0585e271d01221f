#pragma once

#include "scenarios/scenario.h"
#include "support/sandbox.h"

namespace vestiq {

// The whole game against a sandbox of its own. The partner client's rounds and back-offs take no time.
class PartnerScenario : public Scenario {
protected:
    using Json = Sandbox::Json;

    explicit PartnerScenario(const std::vector<std::string>& services = {"partner", "cloud"});
    void TearDown() override { Kill(); }

    void LaunchAndLogIn();
    // Runs frames, leaving the peers time to answer, until the condition holds.
    void Await(const std::function<bool()>& done, const std::string& what);
    // What a service has noted under a name, once there are at least `count` entries.
    Json Received(const std::string& name, size_t count);

    Sandbox sandbox;
};

}  // namespace vestiq
