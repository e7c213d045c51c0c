/*
 * Turns numbers, flags and strings into text in the manner of .NET format strings, for single
 * values and for patterns with {index:format} items. Most numbers are printed by fmt and read back
 * into a Decimal, so rounding, grouping and layout work on decimal digits instead of binary
 * values. FormatNumber picks the route: the general form for an empty format, exact digits for F
 * and N, and otherwise a custom format, which MeasureCustom measures in full before CustomWriter
 * writes it. NaN and infinities are answered before that, as a Decimal cannot hold them.
 */
#include "engine/text/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

namespace engine {

namespace {

// Merges several lambdas into one callable, so std::visit can choose among them by the type of the
// held value.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for clang, which deduces no aggregate's arguments before version 17.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// value = 0.d1d2d3... x 10^scale, digits without leading or trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Digits "1234" with scale 2 mean 12.34; "5" with scale -2 means 0.005.
    int scale = 0;

    // Zero is held as no digits at all, a form TrimZeros restores after each change.
    bool IsZero() const { return digits.empty(); }
    // The digit at a position counted from the first significant one, '0' outside.
    char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

void TrimZeros(Decimal& number) {
    const std::size_t lead = number.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, lead);
    // Each leading zero dropped moves the first digit one place down: "0012" with scale 3 becomes
    // "12" with scale 1, still 1.2.
    number.scale -= static_cast<int>(lead);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Reads fmt's output of a magnitude: digits, an optional point, an optional exponent.
Decimal DecimalFromText(std::string_view text, bool negative) {
    Decimal number{negative, {}, 0};
    int pointAt = -1;
    int exponent = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            pointAt = static_cast<int>(number.digits.size());
        } else if (c == 'e') {
            std::size_t from = i + 1;
            // from_chars accepts a minus sign but stops at a plus.
            if (text[from] == '+') ++from;
            std::from_chars(text.data() + from, text.data() + text.size(), exponent);
            break;
        } else {
            number.digits += c;
        }
    }
    // Without a point all digits are integer digits. "1.5e-07" gives digits "15", a point after 1
    // digit and exponent -7, so scale -6.
    number.scale = (pointAt < 0 ? static_cast<int>(number.digits.size()) : pointAt) + exponent;
    TrimZeros(number);
    return number;
}

Decimal ExactDecimal(std::int64_t value) {
    // Negated as unsigned, because the lowest int64 value has no positive counterpart in its own
    // type.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    return DecimalFromText(fmt::format("{}", magnitude), value < 0);
}

Decimal ExactDecimal(std::uint64_t value) {
    return DecimalFromText(fmt::format("{}", value), false);
}

// A finite binary fraction m * 2^-k has exactly k decimals, so printing that many
// gives every digit of the stored value.
Decimal ExactDecimal(double value) {
    // Zero has no lowest set bit to count from. Negative zero loses its sign here too.
    if (value == 0.0) return Decimal{};
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    // The mantissa lies in [0.5, 1), so 53 more bits make it a whole number. For 0.75 that is 3 *
    // 2^51 with exponent 0: the lowest bit is 0 - 53 + 51 = -2, hence 2 decimals.
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int lowestBit = exponent - 53 + std::countr_zero(bits);
    const int decimals = std::max(0, -lowestBit);
    return DecimalFromText(fmt::format("{:.{}f}", std::fabs(value), decimals), std::signbit(value));
}

Decimal ExactDecimal(float value) {
    // Widening is exact, so the digits are those of the stored float: 0.1f starts 0.10000000149.
    return ExactDecimal(static_cast<double>(value));
}

// Shortest digits that read back as the same value.
template <std::floating_point T>
Decimal ShortestDecimal(T value) {
    return DecimalFromText(fmt::format("{}", std::fabs(value)), std::signbit(value));
}

// Keeps the first `keep` digits, rounding half away from zero on the exact digits.
void RoundDigits(Decimal& number, int keep) {
    // The value is then below a tenth of the last kept place, so it cannot round up: 0.04 to no
    // decimals has keep -1 and becomes zero.
    if (keep < 0) {
        number.digits.clear();
    } else if (keep < static_cast<int>(number.digits.size())) {
        const bool up = number.digits[keep] >= '5';
        number.digits.resize(keep);
        // Carries through nines by dropping them, as missing digits read as '0'. 9.96 kept to 2
        // digits goes from "99" to empty, then to "1" with scale 2, which is 10.
        if (up) {
            while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
            if (number.digits.empty()) {
                number.digits.push_back('1');
                ++number.scale;
            } else {
                ++number.digits.back();
            }
        }
    }
    TrimZeros(number);
}

// A zero result carries no sign, even from a negative value.
std::string SignOf(const Decimal& number) {
    return number.negative && !number.IsZero() ? "-" : "";
}

std::string GroupThousands(const std::string& integer) {
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the
        // 2 and one before the 5.
        if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ',';
        grouped += integer[i];
    }
    return grouped;
}

std::string FixedText(Decimal number, int decimals, bool grouped) {
    // `scale` digits stand before the point, so this keeps the wanted decimals. It may raise the
    // scale by a carry, so the scale is read for the layout after this.
    RoundDigits(number, number.scale + decimals);
    std::string integer(1, '0');
    if (number.scale > 0) integer.resize(number.scale);
    for (int i = 0; i < number.scale; ++i) integer[i] = number.DigitAt(i);
    std::string text = SignOf(number) + (grouped ? GroupThousands(integer) : integer);
    if (decimals > 0) text += '.';
    // Below 0.1 the first indexes are negative and give the zeros after the point: 0.005 has scale
    // -2, so three decimals read indexes -2, -1 and 0.
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.scale + i);
    return text;
}

// .NET's general layout: scientific once the exponent passes the type's precision
// or the value is below 0.0001.
std::string GeneralText(const Decimal& number, int precision) {
    if (number.IsZero()) return "0";
    const int digitCount = static_cast<int>(number.digits.size());
    // 0.0001 has scale -3 and stays plain; 0.00001 has -4 and becomes 1E-05. For a double, 1E+15
    // has scale 16, past 15. A number with more digits than the precision stays plain as long as
    // they reach the point.
    const bool scientific = number.scale > std::max(digitCount, precision) || number.scale < -3;
    const int pointAt = scientific ? 1 : number.scale;
    std::string text = SignOf(number);
    if (pointAt <= 0) text += '0';
    for (int i = 0; i < pointAt; ++i) text += number.DigitAt(i);
    if (pointAt < digitCount) {
        text += '.';
        for (int i = pointAt; i < digitCount; ++i) text += number.DigitAt(i);
    }
    if (scientific) {
        // Scale counts from 0.d1d2, the written form from d1.d2, one power of ten lower.
        const int exponent = number.scale - 1;
        text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    return text;
}

// What a custom format asks for, measured as .NET measures it.
struct CustomLayout {
    int placeholders = 0;     // '0' and '#'
    int integerPlaces = 0;    // placeholders before the point
    int forcedInteger = 0;    // integer places from the first '0' on, always written
    int forcedDecimals = 0;   // decimal places up to the last '0', always written
    bool grouped = false;
    int scaleShift = 0;       // +2 per '%', -3 per comma right before the point
};

// Commas between integer placeholders ask for grouping; a run of them right
// before the point (or the end) divides by a thousand each instead.
struct Commas {
    int at = -1;
    int run = 0;
    bool between = false;

    void Note(int placeholdersBefore) {
        if (at == placeholdersBefore) {
            ++run;
            return;
        }
        // An earlier run that placeholders have since followed must stand between digits.
        between = between || at >= 0;
        at = placeholdersBefore;
        run = 1;
    }
};

CustomLayout MeasureCustom(std::string_view format) {
    CustomLayout layout;
    int pointAt = -1;
    int firstZero = -1;
    int lastZero = 0;
    Commas commas;
    for (const char c : format) {
        // Taken before the count goes up, so it is the number of placeholders in front of the
        // first '0'. "#00.0#" gives 3 integer places, 2 of them forced, and 1 forced decimal.
        if (c == '0' && firstZero < 0) firstZero = layout.placeholders;
        if (c == '0') lastZero = layout.placeholders + 1;
        if (c == '0' || c == '#') ++layout.placeholders;
        if (c == '.' && pointAt < 0) pointAt = layout.placeholders;
        // Commas ahead of the first placeholder or after the point have no effect.
        if (c == ',' && layout.placeholders > 0 && pointAt < 0) commas.Note(layout.placeholders);
        if (c == '%') layout.scaleShift += 2;
    }
    layout.integerPlaces = pointAt < 0 ? layout.placeholders : pointAt;
    // The last run scales if no integer placeholder follows it. "#,##0,," both groups and shifts
    // by -6, so 1234567890 is written as 1,235.
    const bool scaling = commas.at >= 0 && commas.at == layout.integerPlaces;
    layout.grouped = commas.between || (commas.at >= 0 && !scaling);
    if (scaling) layout.scaleShift -= 3 * commas.run;
    if (firstZero >= 0 && firstZero < layout.integerPlaces) {
        layout.forcedInteger = layout.integerPlaces - firstZero;
    }
    layout.forcedDecimals = std::max(0, lastZero - layout.integerPlaces);
    return layout;
}

// Walks the format as .NET does: `place` counts down the digit positions, 1 being
// the units, 0 the point, negative the decimals.
class CustomWriter {
public:
    // A positive excess counts integer digits the format has no place for, a negative one places
    // the number has no digit for: 5 in "000" has excess -2. Both arguments are kept by reference
    // and must outlive the writer.
    CustomWriter(const Decimal& number, const CustomLayout& layout)
        : number_(number),
          layout_(layout),
          place_(std::max(number.scale, layout.integerPlaces)),
          excess_(number.scale - layout.integerPlaces) {}

    std::string Write(std::string_view format) {
        text_ = SignOf(number_);
        for (const char c : format) {
            // The point counts too, for formats with no integer placeholder: 12.5 in ".00" must
            // write its 12 before the point.
            if (excess_ > 0 && (c == '0' || c == '#' || c == '.')) WriteExcessDigits();
            switch (c) {
                case '0':
                case '#':
                    WritePlaceholder();
                    break;
                case '.':
                    WritePoint();
                    break;
                // MeasureCustom has already turned commas into grouping or scaling.
                case ',':
                    break;
                default:
                    text_ += c;
                    break;
            }
        }
        return text_;
    }

private:
    bool DigitsLeft() const { return next_ < static_cast<int>(number_.digits.size()); }
    // Trailing zeros are not stored, so 1200 supplies "12" and the rest comes from here.
    char TakeDigit() { return DigitsLeft() ? number_.digits[next_++] : '0'; }

    // Integer digits beyond the format's places all go before its first placeholder.
    void WriteExcessDigits() {
        for (; excess_ > 0; --excess_, --place_) WriteDigit(TakeDigit());
    }

    void WritePlaceholder() {
        // Places above the first digit. '#' leaves them blank, but zeros after the point always
        // pass this test, as place_ is then 0 or less: 0.005 in "#.###" gives ".005".
        if (excess_ < 0) {
            ++excess_;
            if (place_ <= layout_.forcedInteger) WriteDigit('0');
        } else if (DigitsLeft()) {
            WriteDigit(TakeDigit());
        } else if (place_ > -layout_.forcedDecimals) {
            WriteDigit('0');
        }
        --place_;
    }

    void WriteDigit(char digit) {
        text_ += digit;
        // Place 4 is the thousands digit, so the comma follows places 4, 7 and so on, and none
        // falls after the units or among the decimals.
        if (layout_.grouped && place_ > 1 && (place_ - 1) % 3 == 0) text_ += ',';
    }

    void WritePoint() {
        if (place_ != 0 || pointWritten_) return;
        // Optional decimals bring a point only if digits remain: 5 in "0.##" is written "5".
        const bool decimalsToShow = layout_.integerPlaces < layout_.placeholders && DigitsLeft();
        if (layout_.forcedDecimals > 0 || decimalsToShow) {
            text_ += '.';
            pointWritten_ = true;
        }
    }

    const Decimal& number_;
    const CustomLayout& layout_;
    int place_;
    int excess_;
    int next_ = 0;
    bool pointWritten_ = false;
    std::string text_;
};

std::string CustomText(Decimal number, std::string_view format) {
    const CustomLayout layout = MeasureCustom(format);
    // Zero must keep scale 0. Shifted by 2 for "0%", it would seem to have an excess integer digit
    // and come out as "00%".
    if (!number.IsZero()) {
        number.scale += layout.scaleShift;
        // Rounds after the shift, to the decimals of the format: 0.1256 in "0.0%" has scale 2,
        // keeps 3 digits and gives "12.6%".
        RoundDigits(number, number.scale + layout.placeholders - layout.integerPlaces);
    }
    return CustomWriter(number, layout).Write(format);
}

// Significant digits .NET keeps for a float type: the general form turns scientific
// past them, and custom formats round to them first.
template <typename T>
constexpr int kPrecision = std::is_same_v<T, float> ? 7 : 15;

template <typename T>
Decimal CustomDecimal(T value) {
    Decimal number = ExactDecimal(value);
    // Cuts off the tail of the binary value, so 0.1f counts as 0.1 before the format's own
    // rounding.
    if constexpr (std::is_floating_point_v<T>) RoundDigits(number, kPrecision<T>);
    return number;
}

template <typename T>
std::string GeneralNumber(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        return GeneralText(ShortestDecimal(value), kPrecision<T>);
    } else {
        return fmt::format("{}", value);
    }
}

struct StandardFormat {
    char letter;  // 'G' for the empty format, else 'F' or 'N'
    int decimals;
};

// The standard formats in use: empty, F<n> and N<n> (two decimals without n).
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{'G', 0};
    // Clearing this bit makes an ASCII letter upper case, so "f2" works like "F2".
    const char letter = static_cast<char>(format[0] & ~0x20);
    if ((letter != 'F' && letter != 'N') || format.size() > 3) return std::nullopt;
    if (format.size() == 1) return StandardFormat{letter, 2};
    int decimals = 0;
    const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    // All text after the letter must be the number; anything else is handled as a custom format.
    if (error != std::errc{} || end != format.data() + format.size()) return std::nullopt;
    return StandardFormat{letter, decimals};
}

template <typename T>
std::optional<std::string> NonFiniteText(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    }
    return std::nullopt;
}

template <typename T>
std::string FormatNumber(T value, std::string_view format) {
    // Must come before the Decimal conversions, which need finite values.
    if (auto text = NonFiniteText(value)) return *text;
    const auto standard = ParseStandard(format);
    if (!standard) return CustomText(CustomDecimal(value), format);
    if (standard->letter == 'G') return GeneralNumber(value);
    return FixedText(ExactDecimal(value), standard->decimals, standard->letter == 'N');
}

std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArg> args) {
    const std::size_t colon = item.find(':');
    const std::string_view indexText = item.substr(0, colon);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // A missing, malformed or out-of-range index gives no value, and the caller then keeps the
    // placeholder as text.
    if (indexText.empty() || error != std::errc{} || end != indexText.data() + indexText.size() ||
        index >= args.size()) {
        return std::nullopt;
    }
    const std::string_view format = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    return FormatValue(args[index], format);
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view format) {
    // Flags and strings ignore the format; on an equal match their plain lambdas win over the
    // generic one.
    return std::visit(Overloaded{[](bool flag) { return std::string(flag ? "True" : "False"); },
                                 [](std::string_view text) { return std::string(text); },
                                 [format](auto number) { return FormatNumber(number, format); }},
                      value.value());
}

std::string CsFormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Tested before placeholders, so "{{0}}" comes out as the text "{0}".
        if ((c == '{' || c == '}') && doubled) {
            text += c;
            i += 2;
            continue;
        }
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        // A lone '}' or a '{' that is never closed is copied as it stands.
        if (close == std::string_view::npos) {
            text += c;
            ++i;
            continue;
        }
        const std::string_view placeholder = pattern.substr(i, close - i + 1);
        const auto formatted = FormatItem(placeholder.substr(1, placeholder.size() - 2), args);
        text += formatted ? *formatted : std::string(placeholder);
        i = close + 1;
    }
    return text;
}

std::string FormatFixed(double value, int decimals) {
    if (auto text = NonFiniteText(value)) return *text;
    return FixedText(ExactDecimal(value), std::max(decimals, 0), false);
}

std::string FormatGrouped(std::int64_t value) {
    return FixedText(ExactDecimal(value), 0, true);
}

}  // namespace engine
