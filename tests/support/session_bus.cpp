/*
 * Starts a private D-Bus session inside a shell and points this process at it. The constructor
 * writes the configuration, starts sh under dbus-run-session, starts a keyring in it if asked, and
 * reads back the address that the shell prints. Later commands go through the same shell and so
 * reach the same bus.
 */
#include "support/session_bus.h"

#include <fstream>

namespace vestiq {
namespace {

// It has no service folders, so it starts no daemon by itself.
constexpr char kBusConfiguration[] = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

std::vector<std::string> Command(const ScratchFolder& home) {
    std::string folder = home.Path();
    std::string configuration = home / "bus.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command is used.
    std::ofstream(configuration) << kBusConfiguration;
    return {"env",
            "HOME=" + folder,
            "XDG_DATA_HOME=" + folder,
            "XDG_RUNTIME_DIR=" + folder,
            "dbus-run-session",
            "--config-file=" + configuration,
            "sh"};
}

}  // namespace

// The header declares home before shell, so the folder exists when Command writes to it and
// outlives the process.
SessionBus::SessionBus(Keyring keyring) : shell(Command(home)) {
    if (keyring == Keyring::Unlocked) {
        // The discarded output keeps the address the first line to read.
        shell.WriteLine(
            "printf word | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &");
        shell.WriteLine("gdbus wait --session --timeout 60 org.freedesktop.secrets");
    }
    shell.WriteLine("echo $DBUS_SESSION_BUS_ADDRESS");
    setenv("DBUS_SESSION_BUS_ADDRESS", shell.ReadLine().c_str(), 1);
}

// What runs later must not find the developer's own bus either.
SessionBus::~SessionBus() { setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1); }

void SessionBus::LockKeyring() {
    shell.WriteLine(
        "gdbus call --session -d org.freedesktop.secrets -o /org/freedesktop/secrets "
        "-m org.freedesktop.Secret.Service.Lock \"['/org/freedesktop/secrets/collection/login']\" 2>&1");
    // Waits for the answer; 2>&1 lets an error message end the wait too.
    shell.ReadLine();
}

}  // namespace vestiq
