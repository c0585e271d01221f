#pragma once

#include <optional>
#include <string>

namespace vestiq {

// Where a wallet session meets its bridge. Only TLS will do: `https://` or `wss://`, then a host, a port if not 443,
// and a path.
struct BridgeUrl {
    std::string host;
    std::string port;
    std::string target;

    // Nothing for a URL that is not of that form.
    static std::optional<BridgeUrl> Parse(const std::string& url);
};

}  // namespace vestiq
