/*
 * Splits a bridge URL into its parts with one regular expression that must match the whole text.
 */
#include "services/wallet/bridge_url.h"

#include <regex>

namespace vestiq {

std::optional<BridgeUrl> BridgeUrl::Parse(const std::string& url) {
    // The host stops at '@', '?' or '#', so user information, or a query without a path, fails the
    // match.
    static const std::regex kForm(R"((?:https|wss)://([^/:?#@]+)(?::(\d+))?(/.*)?)");
    std::smatch part;
    if (!std::regex_match(url, part, kForm)) return std::nullopt;
    return BridgeUrl{.host = part[1],
                     .port = part[2].matched ? part[2].str() : "443",
                     .target = part[3].matched ? part[3].str() : "/"};
}

}  // namespace vestiq
