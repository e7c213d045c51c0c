#include "engine/db/Row.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

int Row::ColumnCount() const { return sqlite3_column_count(statement_); }

std::string_view Row::ColumnName(int column) const {
    const char* name = sqlite3_column_name(statement_, column);
    return name ? std::string_view(name) : std::string_view();
}

// Values written by another program (or a newer version) may not fit; they stop
// at the ends of the range instead of wrapping.
int Row::Int(int column) const {
    const std::int64_t value = sqlite3_column_int64(statement_, column);
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

float Row::Float(int column) const {
    const double value = sqlite3_column_double(statement_, column);
    if (std::isnan(value)) return 0.0f;
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::string Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace engine
