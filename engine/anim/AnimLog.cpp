#include "engine/anim/AnimLog.h"

#include <cstdio>

namespace engine {

void AnimLog::WarnOnce(const std::string& message) {
    if (said_.insert(message).second) std::fprintf(stderr, "anim: %s\n", message.c_str());
}

}  // namespace engine
