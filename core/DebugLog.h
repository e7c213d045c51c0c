#pragma once
// Debug lines are logged only in debug builds of the game data (Global::isDebug).
#include <string_view>

#include "core/Global.h"
#include "engine/platform/Log.h"

inline void DebugLog(std::string_view line) {
    if (Global::isDebug) engine::Log::Info(line);
}

inline void ErrorLog(std::string_view line) { engine::Log::Error(line); }
