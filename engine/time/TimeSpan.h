/*
 * Holds one signed count of seconds and derives the components from it on request, so equal
 * lengths compare equal however they were built.
 */
#pragma once
// A signed span of whole seconds. Components truncate toward zero, so a
// negative span has negative components.
#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    // Parts need not be in range: 90 minutes read back as 1 hour 30 minutes. Days widen to 64 bits
    // first, so the products do not overflow int.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : totalSeconds_(((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) {
        TimeSpan span;
        span.totalSeconds_ = seconds;
        return span;
    }

    constexpr int Days() const { return static_cast<int>(totalSeconds_ / kSecondsPerDay); }
    constexpr int Hours() const { return static_cast<int>(totalSeconds_ / kSecondsPerHour % 24); }
    // A span of -90 seconds gives -1 here and -30 from Seconds.
    constexpr int Minutes() const { return static_cast<int>(totalSeconds_ / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(totalSeconds_ % 60); }

    constexpr std::int64_t TotalSeconds() const { return totalSeconds_; }
    constexpr double TotalHours() const { return static_cast<double>(totalSeconds_) / kSecondsPerHour; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t kSecondsPerHour = 3600;
    static constexpr std::int64_t kSecondsPerDay = 86400;

    std::int64_t totalSeconds_ = 0;
};

}  // namespace engine
