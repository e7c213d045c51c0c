#pragma once
// Number texts the way C# writes them: composite patterns such as "{0:F1}" and
// the formats of ToString: "F2", "N0", and custom ones built from 0 # . , % and
// literal characters ("0.0", "00", "#,0", "#,###"). Floats round as .NET Core
// 3.0+ does: standard formats round the exact binary value half away from zero,
// custom formats first keep 7 significant digits (15 for doubles).
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a composite pattern; text arguments are viewed, not copied,
// so an argument lives only for the call it is passed to.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string_view>;

    FormatArg(bool value) : value_(value) {}
    template <std::signed_integral T>
    FormatArg(T value) : value_(std::int64_t{value}) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : value_(std::uint64_t{value}) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string_view(value)) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

// C#'s value.ToString(format); the empty format is the general one.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

// C#'s string.Format. A placeholder whose index has no argument stays as written.
std::string CsFormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string CsFormat(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> packed{FormatArg(args)...};
    return CsFormatArgs(pattern, packed);
}

// "F<decimals>": fixed decimals from the exact value, half away from zero.
std::string FormatFixed(double value, int decimals);
// "#,0": thousands separated, "0" for zero.
std::string FormatGrouped(std::int64_t value);

}  // namespace engine
