/*
 * Plays against the services of a sandbox, whose peers answer in real time, so waits here go by
 * the wall clock and not by game time. The constructor fills in the options and the start hook,
 * which the launch then reads.
 */
#include "scenarios/partner_scenario.h"

#include "engine/core/services.h"
#include "support/hasty_sleeper.h"
#include "zentara/zentara_state.h"

namespace vestiq {

using namespace std::chrono_literals;

PartnerScenario::PartnerScenario(const std::vector<std::string>& services) : sandbox(services) {
    options.configuration = Configuration::Load(sandbox.ConfigFile());
    if (!options.configuration.installedApps) options.configuration.installedApps = {"io.metamask"};
    beforeStart = [] { Services::Provide<Sleeper>(std::make_shared<HastySleeper>()); };
}

void PartnerScenario::LaunchAndLogIn() {
    Launch();
    Await([] { return LayerState().isInitialized; }, "the login");
}

// Generous, because a busy machine running every test at once slows the sanitized game several times over.
void PartnerScenario::Await(const std::function<bool()>& done, const std::string& what) {
    // The condition is tested before the deadline, so one that holds already costs no frame, and
    // one that comes true during the last wait still passes.
    for (auto deadline = std::chrono::steady_clock::now() + 180s; !done(); driver->Wait(1.0 / 60)) {
        if (std::chrono::steady_clock::now() > deadline) Fail("waited in vain for " + what);
    }
}

PartnerScenario::Json PartnerScenario::Received(const std::string& name, size_t count) {
    // A count of 0 returns at once with whatever has been noted so far.
    Await([&] { return sandbox.Received(name).size() >= count; }, fmt::format("{} of \"{}\"", count, name));
    return sandbox.Received(name);
}

}  // namespace vestiq
