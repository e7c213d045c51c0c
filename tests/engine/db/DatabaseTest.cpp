/*
 * Checks how engine::Database maps rows to plain structs, binds values, refuses statements, and
 * opens and inspects files, using real SQLite files in temporary directories. Queries name a
 * record type whose static Fields() pairs column names with members, and rows come back as a list
 * or an optional first row. The tests ignore what Execute returns and learn of failures through
 * ExecuteWithError, Commit or onStorageFailure. Each TempDir is declared before the databases
 * inside it, so connections close before their directory is removed.
 */
#include "engine/db/Database.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/db/Transaction.h"
#include "tests/engine/db/TempDatabase.h"

namespace {

// Untouched starts at 7 so that a field no column filled can be told from one that was read:
// without such a column it stays 7, while a stored 9 replaces it.
struct Sample {
    int Count = 0;
    float Ratio = 0.0f;
    std::string Label;
    int Untouched = 7;

    static constexpr auto Fields() {
        using engine::Field;
        // Each string is the name of the column that fills the member beside it. Matching ignores
        // case, as a column selected as label still fills Label.
        return std::tuple{Field{"Count", &Sample::Count}, Field{"Ratio", &Sample::Ratio},
                          Field{"Label", &Sample::Label}, Field{"Untouched", &Sample::Untouched}};
    }
};

struct Text {
    std::string Value;
    static constexpr auto Fields() { return std::tuple{engine::Field{"Value", &Text::Value}}; }
};

struct Number {
    int Value = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"Value", &Number::Value}}; }
};

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(db.Open(dir.File("test.db"), engine::OpenMode::ReadWriteCreate, error)) << error;
        ExecuteAll(db, {"CREATE TABLE Samples (Count INTEGER, Ratio NUMERIC, Label TEXT, Extra TEXT)"});
    }

    int RowCount() {
        return db.QueryFirst<Number>("SELECT COUNT(*) AS Value FROM Samples")->Value;
    }

    TempDir dir;
    engine::Database db;
};

TEST_F(DatabaseTest, FillsRecordsByColumnName) {
    // A float widens to SQLite's double and narrows back without loss, so 0.1f can be compared for
    // equality below.
    db.Execute("INSERT INTO Samples (Count, Ratio, Label, Extra) VALUES (?, ?, ?, ?)", 3, 0.1f,
               std::string("전설"), "ignored");
    // Columns in another order than the fields, one extra, one field missing.
    const auto rows = db.Query<Sample>("SELECT Extra, label, Ratio, Count FROM Samples");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_EQ(rows[0].Ratio, 0.1f);
    EXPECT_EQ(rows[0].Label, "전설");
    EXPECT_EQ(rows[0].Untouched, 7);
}

TEST_F(DatabaseTest, NullReadsAsZeroAndEmpty) {
    db.Execute("INSERT INTO Samples (Extra) VALUES (?)", "only extra");
    const auto row = db.QueryFirst<Sample>("SELECT * FROM Samples");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Count, 0);
    EXPECT_EQ(row->Ratio, 0.0f);
    EXPECT_EQ(row->Label, "");
}

TEST_F(DatabaseTest, BindsIntsAsIntegersFloatsAsRealsTextsAsText) {
    // INT_MIN tests the low end of the range, 12.5 has a fraction and so stays a real in the
    // NUMERIC column, and the string 7 must not turn into a number.
    db.Execute("INSERT INTO Samples (Count, Ratio, Label) VALUES (?, ?, ?)", INT_MIN, 12.5f, "7");
    EXPECT_EQ(db.QueryFirst<Text>("SELECT typeof(Count) || typeof(Ratio) || typeof(Label) AS Value "
                                  "FROM Samples")->Value,
              "integerrealtext");
    EXPECT_EQ(db.QueryFirst<Sample>("SELECT * FROM Samples")->Count, INT_MIN);
    // A whole float in a NUMERIC column is kept as an integer and still reads back.
    db.Execute("UPDATE Samples SET Ratio = ?", 3.0f);
    EXPECT_EQ(db.QueryFirst<Sample>("SELECT * FROM Samples")->Ratio, 3.0f);
}

TEST_F(DatabaseTest, FirstRowOrNone) {
    EXPECT_FALSE(db.QueryFirst<Sample>("SELECT * FROM Samples"));
    db.Execute("INSERT INTO Samples (Count) VALUES (?)", 1);
    db.Execute("INSERT INTO Samples (Count) VALUES (?)", 2);
    EXPECT_EQ(db.QueryFirst<Sample>("SELECT * FROM Samples ORDER BY Count DESC")->Count, 2);
    EXPECT_EQ(db.Query<Sample>("SELECT * FROM Samples WHERE Count = ?", 5).size(), 0u);
}

// Each text is run with a single bound value. The first has two placeholders for it, and running
// it anyway would store NULL in Ratio; the second hides a DELETE behind an INSERT; the third names
// a table that does not exist.
TEST_F(DatabaseTest, RejectsStatementsThatWouldRunOtherwiseThanWritten) {
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"INSERT INTO Samples (Count, Ratio) VALUES (?, ?)", "parameters"},
        {"INSERT INTO Samples (Count) VALUES (1); DELETE FROM Samples", "more than one statement"},
        {"INSERT INTO Missing VALUES (1)", "no such table"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(db.ExecuteWithError(c.sql, 1).find(c.expected), std::string::npos) << c.sql;
    }
    // Zero rows also shows that the INSERT leading the two-statement text was not run before the
    // rest was refused.
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(db.Query<Sample>("SELECT * FROM Missing").empty());
    EXPECT_EQ(db.ExecuteWithError("INSERT INTO Samples (Count) VALUES (?);  ", 1), "");
}

// The same SELECT text runs before and after the ALTER. A column-to-field mapping kept from the
// first run would miss the new column and leave Untouched at 7 instead of 9.
TEST_F(DatabaseTest, CachedSelectAllSeesAddedColumns) {
    db.Execute("INSERT INTO Samples (Count) VALUES (?)", 1);
    EXPECT_EQ(db.QueryFirst<Sample>("SELECT * FROM Samples")->Untouched, 7);
    db.Execute("ALTER TABLE Samples ADD COLUMN Untouched INTEGER");
    db.Execute("UPDATE Samples SET Untouched = ?", 9);
    EXPECT_EQ(db.QueryFirst<Sample>("SELECT * FROM Samples")->Untouched, 9);
}

TEST_F(DatabaseTest, WritableConnectionUsesWalWithFullSync) {
    EXPECT_EQ(db.QueryFirst<Text>("SELECT journal_mode AS Value FROM pragma_journal_mode")->Value, "wal");
    EXPECT_EQ(db.QueryFirst<Number>("SELECT synchronous AS Value FROM pragma_synchronous")->Value, 2);
}

// The three scopes end a transaction differently: destroyed without Commit, committed after a
// failed statement, and committed after success. Only the last keeps its row, so the count goes 0,
// 0, 1.
TEST_F(DatabaseTest, UncommittedOrFailedTransactionLeavesNothing) {
    {
        engine::Transaction transaction(db);
        ASSERT_TRUE(transaction.IsActive());
        db.Execute("INSERT INTO Samples (Count) VALUES (?)", 1);
    }
    EXPECT_EQ(RowCount(), 0);
    {
        engine::Transaction transaction(db);
        db.Execute("INSERT INTO Samples (Count) VALUES (?)", 1);
        // The INSERT before this one succeeded, yet this failure must make Commit return false and
        // take that row back too.
        db.Execute("INSERT INTO Missing VALUES (?)", 2);
        EXPECT_FALSE(transaction.Commit());
    }
    EXPECT_EQ(RowCount(), 0);
    {
        engine::Transaction transaction(db);
        db.Execute("INSERT INTO Samples (Count) VALUES (?)", 1);
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(RowCount(), 1);
}

// The inner object joins the transaction already open. Leaving its scope without Commit dooms the
// whole, so the outer Commit returns false and both rows, 1 and 2, are gone.
TEST_F(DatabaseTest, InnerTransactionJoinsOuter) {
    engine::Transaction outer(db);
    db.Execute("INSERT INTO Samples (Count) VALUES (?)", 1);
    {
        engine::Transaction inner(db);
        ASSERT_TRUE(inner.IsActive());
        db.Execute("INSERT INTO Samples (Count) VALUES (?)", 2);
    }
    EXPECT_FALSE(outer.Commit());
    EXPECT_EQ(RowCount(), 0);
    engine::Transaction again(db);
    EXPECT_TRUE(again.IsActive());
}

TEST(DatabaseOpen, NotADatabaseIsReportedAndLeftByteIdentical) {
    TempDir dir;
    const std::string path = dir.File("precious.db");
    const std::string garbage(4096, '\x5a');
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file is closed before Open reads it.
    std::ofstream(path, std::ios::binary) << garbage;
    // ReadWriteCreate is among the modes because permission to create must not become permission
    // to replace a file already there.
    for (const auto mode : {engine::OpenMode::ReadWrite, engine::OpenMode::ReadWriteCreate,
                            engine::OpenMode::ReadOnly}) {
        engine::Database db;
        std::string error;
        EXPECT_FALSE(db.Open(path, mode, error));
        EXPECT_NE(error.find("file is not a database"), std::string::npos) << error;
        EXPECT_FALSE(db.IsOpen());
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

TEST(DatabaseOpen, MissingFileIsReportedAndNotCreated) {
    TempDir dir;
    const std::string path = dir.File("absent.db");
    for (const auto mode : {engine::OpenMode::ReadWrite, engine::OpenMode::ReadOnly}) {
        engine::Database db;
        std::string error;
        EXPECT_FALSE(db.Open(path, mode, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DatabaseOpen, ReadOnlyConnectionRefusesWrites) {
    TempDir dir;
    const std::string path = dir.File("data.db");
    CreateDatabase(path, {"CREATE TABLE T (Value INTEGER)"});
    engine::Database db;
    std::string error;
    ASSERT_TRUE(db.Open(path, engine::OpenMode::ReadOnly, error)) << error;
    EXPECT_NE(db.ExecuteWithError("INSERT INTO T VALUES (?)", 1).find("readonly"), std::string::npos);
}

}  // namespace

namespace {

struct StoredNumber {
    const char* name;
    const char* sql;  // the value as another program may have stored it
    int asInt;
    float asFloat;
};

// Failures read with the case's name, not its bytes.
void PrintTo(const StoredNumber& value, std::ostream* out) { *out << value.name; }

class SaturatingReadTest : public ::testing::TestWithParam<StoredNumber> {};

TEST_P(SaturatingReadTest, NumbersOutsideThe32BitRangeStopAtItsEnds) {
    TempDir dir;
    CreateDatabase(dir.File("n.db"), {"CREATE TABLE Samples (Count INTEGER, Ratio NUMERIC, Label TEXT)"});
    engine::Database db;
    std::string error;
    ASSERT_TRUE(db.Open(dir.File("n.db"), engine::OpenMode::ReadWrite, error)) << error;
    const StoredNumber& stored = GetParam();
    // The literal is pasted into the text because values such as 1e300 fit neither an int nor a
    // float parameter. Filling both columns tests the integer and the float conversion with one
    // row.
    ASSERT_EQ(db.ExecuteWithError(std::string("INSERT INTO Samples VALUES (") + stored.sql + ", " + stored.sql + ", 'x')"),
              "");
    const Sample row = *db.QueryFirst<Sample>("SELECT * FROM Samples");
    EXPECT_EQ(row.Count, stored.asInt);
    EXPECT_EQ(row.Ratio, stored.asFloat);
}

// 2147483648 is one more than INT_MAX, so Count stops at INT_MAX while Ratio holds the number
// exactly. 1e300 lies beyond the largest float, about 3.4e38, so Ratio stops there instead of
// becoming infinite. The value -12 shows that numbers in range pass unchanged. The last argument
// makes the case's name part of the test's name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Values, SaturatingReadTest,
    ::testing::Values(StoredNumber{"JustAboveInt", "2147483648", INT_MAX, 2147483648.0f},
                      StoredNumber{"FiveBillion", "5000000000", INT_MAX, 5000000000.0f},
                      StoredNumber{"JustBelowInt", "-2147483649", INT_MIN, -2147483649.0f},
                      StoredNumber{"Largest64Bit", "9223372036854775807", INT_MAX, 9223372036854775807.0f},
                      StoredNumber{"HugeReal", "1e300", INT_MAX, std::numeric_limits<float>::max()},
                      StoredNumber{"HugeNegativeReal", "-1e300", INT_MIN, -std::numeric_limits<float>::max()},
                      StoredNumber{"InRange", "-12", -12, -12.0f}),
    [](const ::testing::TestParamInfo<StoredNumber>& info) { return std::string(info.param.name); });

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Reading a WAL database normally creates -wal and -shm files beside it. Inspect must read the
// data, run the check and refuse writes without leaving either behind.
TEST(DatabaseInspect, ReadsAWalSaveWithoutAddingSideFiles) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    CreateDatabase(path, {"CREATE TABLE T (Value INTEGER)", "INSERT INTO T VALUES (5)"});
    // Closing the last connection folds the log into the main file and deletes it. Were a log
    // still here, the final checks would prove nothing.
    ASSERT_FALSE(Exists(path + "-wal"));
    engine::Database db;
    std::string error;
    ASSERT_TRUE(db.Open(path, engine::OpenMode::Inspect, error)) << error;
    EXPECT_EQ(db.QueryFirst<Number>("SELECT Value FROM T")->Value, 5);
    EXPECT_EQ(db.QuickCheck(), "");
    EXPECT_NE(db.ExecuteWithError("INSERT INTO T VALUES (?)", 1).find("readonly"), std::string::npos);
    db.Close();
    EXPECT_FALSE(Exists(path + "-wal"));
    EXPECT_FALSE(Exists(path + "-shm"));
}

// The writer stays open, because closing it would merge the log into the main file. Its row
// therefore sits in the -wal file, and a reader that looked at the main file alone would miss the
// 9.
TEST(DatabaseInspect, SeesRowsStillInTheLogOfAKilledWriter) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    CreateDatabase(path, {"CREATE TABLE T (Value INTEGER)"});
    engine::Database writer;
    std::string error;
    ASSERT_TRUE(writer.Open(path, engine::OpenMode::ReadWrite, error)) << error;
    writer.Execute("INSERT INTO T VALUES (?)", 9);
    ASSERT_TRUE(Exists(path + "-wal"));
    engine::Database reader;
    ASSERT_TRUE(reader.Open(path, engine::OpenMode::Inspect, error)) << error;
    EXPECT_EQ(reader.QueryFirst<Number>("SELECT Value FROM T")->Value, 9);
}

TEST(DatabaseInspect, QuickCheckNamesADamagedFile) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    CreateDatabase(path, {"CREATE TABLE T (Value INTEGER, Name TEXT)", "CREATE INDEX TName ON T (Name)",
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO T SELECT i, printf('row %d', i) FROM n"});
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // With 4096-byte pages, a file larger than 8192 bytes has at least 12288, which is where the
    // loop below stops.
    ASSERT_GT(bytes.size(), 8192u);
    // The first 4096 bytes stay intact because they hold the file header: Open must still succeed,
    // so that the damage is left for QuickCheck to find.
    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\x7f';  // the table's first pages
    std::ofstream(path, std::ios::binary) << bytes;
    engine::Database db;
    std::string error;
    ASSERT_TRUE(db.Open(path, engine::OpenMode::Inspect, error)) << error;
    EXPECT_NE(db.QuickCheck(), "");
}

TEST(DatabaseStorageFailure, AFailedWriteIsReportedAndChangesNothing) {
    TempDir dir;
    const std::string path = dir.File("save.db");
    CreateDatabase(path, {"CREATE TABLE T (Value INTEGER)", "INSERT INTO T VALUES (1)"});
    engine::Database db;
    std::string error;
    ASSERT_TRUE(db.Open(path, engine::OpenMode::ReadWrite, error)) << error;
    std::vector<std::string> reported;
    db.onStorageFailure = [&](const std::string& text) { reported.push_back(text); };
    db.Execute("PRAGMA query_only = 1");  // as a folder turned read-only
    {
        engine::Transaction transaction(db);
        db.Execute("UPDATE T SET Value = ?", 2);
        EXPECT_FALSE(transaction.Commit());
    }
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(db.QueryFirst<Number>("SELECT Value FROM T")->Value, 1);
    // The count is remembered, not assumed to be one, as the failing write may be reported more
    // than once. The unknown column below must leave it unchanged.
    const size_t failures = reported.size();
    EXPECT_NE(db.ExecuteWithError("SELECT nothing FROM T"), "");
    EXPECT_EQ(reported.size(), failures) << "a statement error is not a storage failure";
}

}  // namespace
