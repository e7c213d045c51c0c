#include "engine/db/Row.h"

#include <sqlite3.h>

namespace engine {

int Row::ColumnCount() const { return sqlite3_column_count(statement_); }

std::string_view Row::ColumnName(int column) const {
    const char* name = sqlite3_column_name(statement_, column);
    return name ? std::string_view(name) : std::string_view();
}

int Row::Int(int column) const { return sqlite3_column_int(statement_, column); }

float Row::Float(int column) const {
    return static_cast<float>(sqlite3_column_double(statement_, column));
}

std::string Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace engine
