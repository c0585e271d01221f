/*
 * Filters, prefixes and forwards the lines of all ZPLogger objects, which share one verbosity
 * switch.
 */
#include "zentara/support/zp_logger.h"

#include "engine/core/shared.h"
#include "zentara/support/zentara_configs.h"

namespace vestiq {
namespace {

struct Verbosity {
    // The configuration gives the starting value; SetVerboseLogging replaces it.
    bool enabled = GetZentaraConfigs().baseConfig.verboseLogs;
};

}  // namespace

void ZPLogger::SetVerboseLogging(bool enabled) { Shared<Verbosity>().enabled = enabled; }

void ZPLogger::Write(vestiq::Log::Level level, fmt::string_view format, fmt::format_args args) const {
    // Leaving here also spares the formatting.
    if (!Shared<Verbosity>().enabled) return;
    // The tag "A" gives "[ZentaraSDK]|[A] text".
    std::string subTag = tag.empty() ? "" : fmt::format("|[{}]", tag);
    vestiq::Log::Write(level, fmt::format("[ZentaraSDK]{} {}", subTag, fmt::vformat(format, args)));
}

}  // namespace vestiq
