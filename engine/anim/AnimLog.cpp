/*
 * Passes a warning on only when its exact text is new.
 */
#include "engine/anim/AnimLog.h"

#include "engine/platform/Log.h"

namespace engine {

void AnimLog::WarnOnce(const std::string& message) {
    if (said_.insert(message).second) Log::Warn("anim: " + message);
}

}  // namespace engine
