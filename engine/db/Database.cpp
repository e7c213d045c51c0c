/*
 * Runs SQL on a single SQLite connection through a cache of prepared statements. Open connects,
 * proves that the file is a database and, for writable modes, sets up journaling. Run then takes a
 * statement through Prepare, Bind and stepping, handing each row to the visitor. Failures come
 * back as text, and those that point at the disk or file access also go to onStorageFailure. Close
 * finalizes the cache and must come before the connection is replaced, which is why Open starts
 * with it.
 */
#include "engine/db/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <tuple>

#include "engine/platform/DurableFile.h"

namespace engine {
namespace {

// How long SQLite retries on a lock held by another connection before the statement fails as busy.
constexpr int kBusyTimeoutMs = 3000;

int OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::ReadOnly: return SQLITE_OPEN_READONLY;
        case OpenMode::Inspect: return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // Without the create flag, a missing file is an error rather than a new empty database.
        case OpenMode::ReadWrite: return SQLITE_OPEN_READWRITE;
        case OpenMode::ReadWriteCreate: return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READONLY;
}

// A URI, so that SQLite can be told not to add a -shm file: without a log to
// read, the file is opened as immutable.
std::string InspectionUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        // These three have a meaning in a URI: an escape, the query and the fragment. "a#1.db"
        // without a log becomes "file:a%231.db?mode=ro&immutable=1".
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", c);
        } else {
            uri += static_cast<char>(c);
        }
    }
    std::error_code ec;
    const bool hasLog = std::filesystem::exists(path + "-wal", ec);
    // An immutable file is read without looking at its log, so commits still held in a -wal file
    // would be missed; with a log present, plain read-only is used.
    return uri + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
}

bool IsStorageFailure(int result) {
    // The low byte is the primary code, with extended codes adding detail above it:
    // SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, SQLITE_IOERR.
    switch (result & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

struct CheckLine {
    std::string quick_check;
    static constexpr auto Fields() { return std::tuple{Field{"quick_check", &CheckLine::quick_check}}; }
};

bool OnlySeparators(std::string_view text) {
    // Takes unsigned char because std::isspace is undefined for negative values. A trailing SQL
    // comment does not count as a separator.
    return std::ranges::all_of(text, [](unsigned char c) { return c == ';' || std::isspace(c); });
}

// Leaves a cached statement ready for its next use, bindings released.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementReset() {
        // Without the reset, a query the visitor left early would keep its read transaction open.
        // The bindings are cleared because text is bound by pointer to the caller's memory, which
        // may be gone after Run.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

Database::~Database() { Close(); }

bool Database::Open(const std::string& path, OpenMode mode, std::string& error) {
    Close();
    std::error_code ec;
    // A writable connection on a file that cannot be written would add its side
    // files and then fail; nothing is touched instead.
    if (mode == OpenMode::ReadWrite && std::filesystem::exists(path, ec) && !DurableFile::IsWritable(path)) {
        error = fmt::format("cannot open {}: file is read-only", path);
        return false;
    }
    const std::string name = mode == OpenMode::Inspect ? InspectionUri(path) : path;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(name.c_str(), &connection, OpenFlags(mode), nullptr) != SQLITE_OK) {
        error = fmt::format("cannot open {}: {}", path,
                            connection ? sqlite3_errmsg(connection) : "out of memory");
        // SQLite usually hands out a connection even when opening fails, and it must be closed;
        // closing null does nothing.
        sqlite3_close_v2(connection);
        return false;
    }
    connection_ = connection;
    // Set before the first statement, so that the check below also waits for a lock.
    sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
    // Reading the header is what tells a database from any other file, and it
    // writes nothing.
    std::string failure = ExecuteWithError("PRAGMA schema_version");
    const bool writable = mode == OpenMode::ReadWrite || mode == OpenMode::ReadWriteCreate;
    if (failure.empty() && writable) failure = ConfigureForWriting();
    if (!failure.empty()) {
        error = fmt::format("cannot open {}: {}", path, failure);
        Close();
        return false;
    }
    return true;
}

std::string Database::ConfigureForWriting() {
    // SQLite silently falls back to read-only on a write-protected file; every
    // later write would then be lost.
    if (sqlite3_db_readonly(connection_, "main") == 1) return "file is read-only";
    std::string failure = ExecuteWithError("PRAGMA journal_mode=WAL");
    // This setting belongs to the connection and not to the file, so it is made on each writable
    // open. In WAL mode, FULL syncs the log at each commit, so that a commit outlasts a power
    // loss.
    if (failure.empty()) failure = ExecuteWithError("PRAGMA synchronous=FULL");
    return failure;
}

std::string Database::QuickCheck() {
    const auto findings = Query<CheckLine>("PRAGMA quick_check");
    if (findings.empty()) return "the integrity check cannot run";
    if (findings.size() == 1 && findings.front().quick_check == "ok") return {};
    return findings.front().quick_check;
}

bool Database::CopyTo(const std::string& path, std::string& error) {
    // Writes a compacted copy, including commits still in the log. SQLite refuses a target that
    // already exists and is not empty.
    error = ExecuteWithError("VACUUM INTO ?", std::string_view(path));
    return error.empty();
}

void Database::Close() {
    // Statements go first: sqlite3_close_v2 keeps a connection alive while any remain. A second
    // call finds an empty cache and a null connection and does nothing. Do not call this from a
    // visitor, whose statement is still in use.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close_v2(connection_);
    connection_ = nullptr;
}

bool Database::Run(std::string_view sql, std::span<const Parameter> parameters,
                   const RowVisitor& visitor, std::string* error) {
    std::string failure;
    auto fail = [&](std::string text) {
        ++failedStatements_;
        if (error) *error = std::move(text);
        return false;
    };
    if (!connection_) return fail("database is not open");
    // The cached statement is shared, so a visitor must not run the same SQL text again while its
    // rows are being read.
    sqlite3_stmt* statement = Prepare(sql, failure);
    if (!statement) return fail(failure);
    StatementReset reset(statement);
    if (!Bind(statement, parameters, failure)) return fail(failure);
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE) return true;
        if (result != SQLITE_ROW) {
            // Copied before the callback and the reset, since later calls on the connection can
            // replace the message.
            std::string text = sqlite3_errmsg(connection_);
            if (IsStorageFailure(result) && onStorageFailure) onStorageFailure(text);
            return fail(std::move(text));
        }
        // Stopping early counts as success. The row's data lasts only until the next step, so a
        // visitor copies what it keeps.
        if (visitor && !visitor(Row(statement))) return true;
    }
}

sqlite3_stmt* Database::Prepare(std::string_view sql, std::string& error) {
    // The key is the exact text, and entries stay until Close. Pass changing values as parameters;
    // written into the SQL, each would add another statement.
    if (auto cached = statements_.find(sql); cached != statements_.end()) return cached->second;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, &tail) != SQLITE_OK) {
        error = sqlite3_errmsg(connection_);
        return nullptr;
    }
    // SQLite reports success with no statement for text that is blank or only a comment.
    if (!statement) {
        error = "empty statement";
        return nullptr;
    }
    // A second statement in the same text would otherwise be skipped unseen.
    if (!OnlySeparators(std::string_view(tail, sql.data() + sql.size()))) {
        // Not in the cache yet, so Close would not find it. "DELETE FROM a; DELETE FROM b" ends up
        // here, with the second DELETE as its tail.
        sqlite3_finalize(statement);
        error = "more than one statement in one text";
        return nullptr;
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
}

bool Database::Bind(sqlite3_stmt* statement, std::span<const Parameter> parameters,
                    std::string& error) {
    const int expected = sqlite3_bind_parameter_count(statement);
    // SQLite treats an unbound parameter as NULL, so a missing value would otherwise go unnoticed.
    if (expected != static_cast<int>(parameters.size())) {
        error = fmt::format("statement takes {} parameters, {} given", expected,
                            parameters.size());
        return false;
    }
    // SQLite numbers parameters from 1.
    for (int place = 1; const Parameter& parameter : parameters) {
        const int result = std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::same_as<V, int>) {
                    return sqlite3_bind_int(statement, place, value);
                } else if constexpr (std::same_as<V, float>) {
                    return sqlite3_bind_double(statement, place, static_cast<double>(value));
                } else {
                    // SQLITE_STATIC makes no copy: the text must stay in place until
                    // StatementReset clears the bindings at the end of Run.
                    return sqlite3_bind_text(statement, place, value.data(),
                                             static_cast<int>(value.size()), SQLITE_STATIC);
                }
            },
            parameter);
        if (result != SQLITE_OK) {
            error = sqlite3_errmsg(connection_);
            return false;
        }
        ++place;
    }
    return true;
}

}  // namespace engine
