#pragma once
// The current result row of a running statement. Valid only while the row is
// being visited; values are converted the way the records need them.
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    int ColumnCount() const;
    std::string_view ColumnName(int column) const;

    // NULL reads as 0 or as an empty text; numbers outside the 32-bit range
    // saturate.
    int Int(int column) const;
    float Float(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* statement_;
};

}  // namespace engine
