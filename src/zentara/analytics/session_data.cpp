/*
 * Marks a session with the server's clock and an id derived from it.
 */
#include "zentara/analytics/session_data.h"

#include "engine/core/random.h"
#include "platform_client/tolvar_platform_client.h"
#include "zentara/support/zp_logger.h"

namespace vestiq {

// The id is computed from sessionStartTime, which must therefore be declared before it.
SessionData::SessionData()
    : sessionStartTime(GetPlatformClient().ServerMilliseconds()), id(sessionStartTime * 10000 + Random().Index(9999)) {
    kLayerLog.Log("New Session Created With Id:{}:SessionStartTime:{}", id, sessionStartTime);
}

}  // namespace vestiq
