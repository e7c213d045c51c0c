#pragma once
// One SQLite connection with typed statements. Parameters bind to the "?"
// places in order: int as a 32-bit integer, float as a 32-bit float value,
// texts as UTF-8. Statements are prepared once per SQL text and reused.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/db/RecordMapping.h"
#include "engine/db/Row.h"

struct sqlite3;

namespace engine {

enum class OpenMode {
    ReadOnly,
    ReadWrite,        // the file must exist
    ReadWriteCreate,  // an empty database is created when the file is missing
    // Read-only, and no side file is added: a write-ahead log is read only when
    // one is already there. For checking a file before anything may change it.
    Inspect,
};

using Parameter = std::variant<int, float, std::string_view>;

template <class A>
concept Bindable = std::same_as<A, int> || std::same_as<A, float> ||
                   std::convertible_to<const A&, std::string_view>;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Writable connections use a WAL journal with synchronous=FULL. A file
    // that is missing, unreadable, read-only (for a writable mode) or not a
    // database is reported in `error` and left as it is.
    bool Open(const std::string& path, OpenMode mode, std::string& error);
    void Close();
    bool IsOpen() const { return connection_ != nullptr; }

    // SQLite's quick integrity check; empty when the database is sound, else
    // its first finding.
    std::string QuickCheck();
    // A consistent copy of the whole database into a new file `path`.
    bool CopyTo(const std::string& path, std::string& error);

    // Called with SQLite's error text when a statement fails because the file
    // cannot be written (disk full, read-only, I/O error); the statement and any
    // transaction around it have then changed nothing.
    std::function<void(const std::string&)> onStorageFailure;

    template <Bindable... Args>
    void Execute(std::string_view sql, const Args&... args) {
        const std::array<Parameter, sizeof...(Args)> parameters{ToParameter(args)...};
        Run(sql, parameters, {}, nullptr);
    }

    // SQLite's error text, empty on success.
    template <Bindable... Args>
    std::string ExecuteWithError(std::string_view sql, const Args&... args) {
        const std::array<Parameter, sizeof...(Args)> parameters{ToParameter(args)...};
        std::string error;
        Run(sql, parameters, {}, &error);
        return error;
    }

    // All rows, or none at all when the statement fails.
    template <Record T, Bindable... Args>
    std::vector<T> Query(std::string_view sql, const Args&... args) {
        const std::array<Parameter, sizeof...(Args)> parameters{ToParameter(args)...};
        std::vector<T> records;
        std::optional<RecordReader<T>> reader;
        auto collect = [&](const Row& row) {
            if (!reader) reader.emplace(row);
            records.push_back(reader->Read(row));
            return true;
        };
        if (!Run(sql, parameters, collect, nullptr)) records.clear();
        return records;
    }

    template <Record T, Bindable... Args>
    std::optional<T> QueryFirst(std::string_view sql, const Args&... args) {
        const std::array<Parameter, sizeof...(Args)> parameters{ToParameter(args)...};
        std::optional<T> record;
        auto takeFirst = [&](const Row& row) {
            record = RecordReader<T>(row).Read(row);
            return false;
        };
        if (!Run(sql, parameters, takeFirst, nullptr)) record.reset();
        return record;
    }

private:
    friend class Transaction;

    // Returns false to stop reading rows.
    using RowVisitor = std::function<bool(const Row&)>;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    template <Bindable A>
    static Parameter ToParameter(const A& value) {
        if constexpr (std::same_as<A, int> || std::same_as<A, float>) {
            return value;
        } else {
            return std::string_view(value);
        }
    }

    // Any failure is counted, so that a transaction around it rolls back.
    bool Run(std::string_view sql, std::span<const Parameter> parameters,
             const RowVisitor& visitor, std::string* error);
    sqlite3_stmt* Prepare(std::string_view sql, std::string& error);
    bool Bind(sqlite3_stmt* statement, std::span<const Parameter> parameters,
              std::string& error);
    std::string ConfigureForWriting();

    sqlite3* connection_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements_;
    std::uint64_t failedStatements_ = 0;
    int transactionDepth_ = 0;
};

}  // namespace engine
