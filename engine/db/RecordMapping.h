#pragma once
// Fills plain records from result rows by column name. A record lists its
// columns once, as a table of names and members:
//
//   static constexpr auto Fields() {
//       return std::tuple{engine::Field{"Count", &Sample::Count}, ...};
//   }
//
// A column without a field is skipped; a field without a column keeps its
// default. Fields are int (32-bit), float (32-bit) or std::string.
#include <algorithm>
#include <array>
#include <cctype>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/db/Row.h"

namespace engine {

template <class T, class M>
struct Field {
    std::string_view name;
    M T::*member;
};
// Spelled out for clang, which deduces no aggregate's arguments before version 17.
template <class T, class M>
Field(std::string_view, M T::*) -> Field<T, M>;

template <class T>
concept Record = std::default_initializable<T> && requires { T::Fields(); };

namespace detail {

inline void ReadColumn(const Row& row, int column, int& out) { out = row.Int(column); }
inline void ReadColumn(const Row& row, int column, float& out) { out = row.Float(column); }
inline void ReadColumn(const Row& row, int column, std::string& out) { out = row.Text(column); }

// SQL names are case-insensitive, so the mapping is too.
inline bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

template <class T>
using ColumnSetter = void (*)(T&, const Row&, int);

template <class T, std::size_t I>
void SetField(T& record, const Row& row, int column) {
    constexpr auto field = std::get<I>(T::Fields());
    ReadColumn(row, column, record.*(field.member));
}

template <class T, std::size_t... I>
constexpr auto MakeFieldTable(std::index_sequence<I...>) {
    return std::array<std::pair<std::string_view, ColumnSetter<T>>, sizeof...(I)>{
        std::pair<std::string_view, ColumnSetter<T>>{std::get<I>(T::Fields()).name,
                                                     &SetField<T, I>}...};
}

template <class T>
constexpr auto kFieldTable =
    MakeFieldTable<T>(std::make_index_sequence<std::tuple_size_v<decltype(T::Fields())>>{});

}  // namespace detail

// Matches the columns of one result set to the fields of T once; then reads
// every row of that result set.
template <Record T>
class RecordReader {
public:
    explicit RecordReader(const Row& row) {
        setters_.reserve(static_cast<std::size_t>(row.ColumnCount()));
        for (int column = 0; column < row.ColumnCount(); ++column) {
            setters_.push_back(SetterFor(row.ColumnName(column)));
        }
    }

    T Read(const Row& row) const {
        T record{};
        for (std::size_t column = 0; column < setters_.size(); ++column) {
            if (setters_[column]) setters_[column](record, row, static_cast<int>(column));
        }
        return record;
    }

private:
    static detail::ColumnSetter<T> SetterFor(std::string_view columnName) {
        for (const auto& [name, setter] : detail::kFieldTable<T>) {
            if (detail::SameName(name, columnName)) return setter;
        }
        return nullptr;
    }

    std::vector<detail::ColumnSetter<T>> setters_;
};

}  // namespace engine
