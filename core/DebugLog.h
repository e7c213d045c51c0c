#pragma once
// Debug lines are printed only in debug builds of the game data (Global::isDebug).
#include <cstdio>
#include <string_view>

#include "core/Global.h"

inline void DebugLog(std::string_view line) {
    if (Global::isDebug) std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
}

inline void ErrorLog(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
