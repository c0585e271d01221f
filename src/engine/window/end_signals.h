#pragma once

namespace vestiq {

// From here on SIGTERM, SIGINT and SIGHUP only interrupt a waiting read and set the flag below, so that the game can
// save first. A peer that hangs up no longer ends the program either.
void CatchEndSignals();
bool WasToldToEnd();

}  // namespace vestiq
