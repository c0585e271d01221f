/*
 * Answers questions about the machine through uname, the list of network interfaces and GIO, and
 * starts a separate program to open links. An installed-applications list or an opener named in
 * the configuration takes the place of the desktop's own, and both are looked up at the time of
 * the call.
 */
#include "services/device/desktop_device.h"

#include <algorithm>

#include <gio/gio.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "services/configuration/configuration.h"

namespace vestiq {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

IDevice& Device() { return Services::GetOr<IDevice, DesktopDevice>(); }

std::string DesktopDevice::Model() const { return fmt::format("Desktop {}", System().machine); }

std::string DesktopDevice::OperatingSystem() const { return fmt::format("{} {}", System().sysname, System().release); }

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // The mask keeps two bits, and only RUNNING without LOOPBACK equals IFF_RUNNING, so the
    // loopback interface does not count. A match tells that a link is up, not that the internet
    // answers.
    const ifaddrs* link = first;
    while (link && (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) link = link->ifa_next;
    bool found = link != nullptr;
    freeifaddrs(first);
    return found;
}

bool DesktopDevice::IsInstalled(const std::string& application) const {
    // A list that is set decides alone, even when it is empty. Without one, the text is taken as a
    // URL scheme.
    if (const auto& listed = GetConfiguration().installedApps) return std::ranges::count(*listed, application) > 0;
    g_autoptr(GAppInfo) handler = g_app_info_get_default_for_uri_scheme(application.c_str());
    return handler != nullptr;
}

// A URL may hold a key. So it is never logged, and neither is what the opener prints.
void DesktopDevice::OpenUrl(const std::string& url) {
    std::string opener = GetConfiguration().urlOpener.empty() ? "xdg-open" : GetConfiguration().urlOpener;
    std::string argument = url;
    // No shell takes part: the URL is one argument, so a character such as & needs no quoting. The
    // strings are local copies because argv wants pointers to writable characters.
    char* command[] = {opener.data(), argument.data(), nullptr};
    auto flags =
        static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    g_autoptr(GError) error = nullptr;
    if (!g_spawn_async(nullptr, command, nullptr, flags, nullptr, nullptr, nullptr, &error)) {
        Log::Warning("cannot open a link: {}", error->message);
    }
}

}  // namespace vestiq
