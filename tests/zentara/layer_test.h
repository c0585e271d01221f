#pragma once

#include <map>

#include "services/secrets/secrets.h"
#include "support/network_test.h"
#include "zentara/zentara_state.h"

namespace vestiq {

// Protected storage that answers at once.
class FakeSecrets : public ISecrets {
public:
    std::future<std::optional<std::string>> Read(std::string name) override;
    std::future<bool> Store(std::string name, std::string value) override;
    std::future<void> Delete(std::string name) override;

    std::map<std::string, std::string> values;
    bool lasting = true;
};

// The partner layer without its panel, against the sandbox, with its log on.
class LayerTest : public NetworkTest {
protected:
    explicit LayerTest(const std::vector<std::string>& services = {"partner", "cloud"});

    void Launch();
    void LaunchAndLogIn();
    // The partner events that have arrived, once there are at least `count`.
    Json Events(size_t count);
    bool HasLogged(const std::string& text) { return Logged().find(text) != std::string::npos; }

    // Collects the first argument of each raise.
    template <class First, class... Rest>
    std::shared_ptr<std::vector<First>> Record(Event<First, Rest...>& event) {
        auto seen = std::make_shared<std::vector<First>>();
        event.Add(&listener, [seen](First first, Rest...) { seen->push_back(first); });
        return seen;
    }

    std::shared_ptr<FakeSecrets> secrets = std::make_shared<FakeSecrets>();
    Tracked listener;
};

}  // namespace vestiq
