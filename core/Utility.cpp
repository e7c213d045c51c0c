/*
 * Turns stored date texts into DateTime values and compares two of them by day. The optional
 * overload hands a present text to the string one, so both share its fallbacks.
 */
#include "core/Utility.h"

#include "core/DebugLog.h"

namespace {

constexpr const char* kLongAgo = "1900-01-01 00:00:00";

}  // namespace

engine::DateTime Utility::ReturnDate(const std::string& date) {
    if (date.empty()) {
        std::fputs("DateTime empty error!!\n", stderr);
        // Dereferenced unchecked, so kLongAgo must stay in a form Parse accepts.
        return *engine::DateTime::Parse(kLongAgo);
    }
    const auto parsed = engine::DateTime::Parse(date);
    if (!parsed) {
        ErrorLog("DateTime parse error: " + date);
        return engine::DateTime::MinValue();
    }
    return *parsed;
}

engine::DateTime Utility::ReturnDate(const std::optional<std::string>& date) {
    return date ? ReturnDate(*date) : engine::DateTime::MinValue();
}

bool Utility::IsNewDay(engine::DateTime stored, engine::DateTime today) {
    // 23:59 one day against 00:01 the next gives true, though only two minutes passed.
    return today.Date() > stored.Date();
}
