#pragma once

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vestiq {

// The remote services of tools/sandbox, running on loopback for as long as this exists.
class Sandbox {
public:
    using Json = nlohmann::ordered_json;

    // Any of "gamedata", "partner", "cloud", "chain" and "wallet".
    explicit Sandbox(const std::vector<std::string>& services);

    // Points the world's configuration at the services and provides an IHttp that trusts them.
    void Attach() const;
    Json Config() const { return greeting.at("config"); }
    std::string ConfigFile() const { return folder / "config.json"; }

    // As "127.0.0.1:port". The untrusted one gives the same answers under a certificate that nobody trusts.
    std::string Host() const { return greeting.at("host"); }
    std::string UntrustedHost() const { return greeting.at("untrustedHost"); }
    std::string Url(const std::string& path) const { return "https://" + Host() + path; }

    // Replaces or spoils the answers to the paths that start with `prefix`: {{"status", 500}, {"times", 2}},
    // {{"body", "text"}}, {{"hang", true}}... See tools/sandbox/support/site.js. Earlier overrides go first.
    void Override(const std::string& prefix, const Json& how) { Call("site.override", prefix, how); }
    void Restore() { Call("site.restore"); }

    // The HTTP requests so far, each {method, url, headers, hex}.
    Json Requests(const std::string& prefix) { return Call("site.requests", prefix); }
    // What the services have noted under a name, such as "login" or "events".
    Json Received(const std::string& name) { return Call("journal.read", name); }

    // Calls one of a service's controls, such as "partner.expireSessions".
    template <class... Args>
    Json Call(const std::string& control, const Args&... args) {
        Json arguments = Json::array();
        (arguments.push_back(args), ...);
        return Exchange({{"call", control}, {"args", arguments}});
    }

private:
    Json Exchange(const Json& call);

    ScratchFolder folder;
    ChildProcess process;
    Json greeting;
};

}  // namespace vestiq
