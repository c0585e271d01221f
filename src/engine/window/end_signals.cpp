/*
 * Turns the signals that ask the program to end into one atomic flag, which the handler only
 * raises and nothing here lowers again.
 */
#include "engine/window/end_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace vestiq {
namespace {

std::atomic<bool> toldToEnd = false;

}  // namespace

void CatchEndSignals() {
    struct sigaction action = {};
    action.sa_handler = [](int) { toldToEnd = true; };
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool WasToldToEnd() { return toldToEnd; }

}  // namespace vestiq
