/*
 * Gives a test a uniquely named directory that lasts as long as its TempDir object, and fills
 * databases by running SQL statements in order.
 */
#pragma once
// Database files for tests: a private temporary directory, removed afterwards,
// and databases built from SQL statements.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/db/Database.h"

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskhollow-XXXXXX").string();
        // mkdtemp swaps the X's for a unique suffix. If it fails, path_ stays empty and the
        // destructor removes nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same directory when destroyed, perhaps while the other is still in
    // use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void ExecuteAll(engine::Database& database, std::initializer_list<std::string_view> statements) {
    for (const std::string_view sql : statements) {
        // A fatal assertion returns from this function alone: later statements are skipped, but
        // the caller runs on.
        ASSERT_EQ(database.ExecuteWithError(sql), "") << sql;
    }
}

inline void CreateDatabase(const std::string& path, std::initializer_list<std::string_view> statements) {
    engine::Database database;
    std::string error;
    ASSERT_TRUE(database.Open(path, engine::OpenMode::ReadWriteCreate, error)) << error;
    ExecuteAll(database, statements);
}
