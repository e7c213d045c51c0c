/*
 * Launches the real binary on missing, broken, outdated and write-protected saves and checks the
 * exit code, the message and the files left on disk. The fixture gives each test its own save
 * folder and helpers to launch, edit and read it. Most tests follow the same path: prepare a save,
 * launch once or several times, then compare bytes, rows or backup names. Faults in file
 * operations come from crash_trial, while the tests at the end use real file permissions and run
 * only as root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/db/Database.h"
#include "tests/support/CrashTrial.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using crash_trial::Quote;

// Source for prepared saves. Tests copy it first and change the copy, so the shared data folder
// stays as it is.
const std::string kTemplate = std::string(DUSKHOLLOW_DATA_DIR) + "/save_template.db";

struct Launch {
    int exitCode;
    std::string errors;
};

struct CoinRow {
    int Coin = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"Coin", &CoinRow::Coin}}; }
};

class SaveSafetyLaunchTest : public ::testing::Test {
protected:
    // The text in runAs is put directly before the quoted binary, so it must end with a space when
    // it is not empty. Each run overwrites stderr.txt, which is why its content is returned by
    // value with the exit code.
    Launch Run(const std::string& arguments, const std::string& dataDir = DUSKHOLLOW_DATA_DIR,
               const std::string& runAs = "") {
        const std::string errFile = scratch / "stderr.txt";
        const std::string command = runAs + Quote(DUSKHOLLOW_BINARY) + " --headless --save-dir " +
                                    Quote(saveDir.path()) + " --data-dir " + Quote(dataDir) + " " + arguments +
                                    " >/dev/null 2>" + errFile;
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), ReadFileBytes(errFile)};
    }
    // Pins the clock to nine o'clock on the given day, because backup names follow the game's date
    // and not the machine's.
    Launch LaunchOn(const std::string& day) { return Run("--frames 10 --seed 1 --now '" + day + " 09:00:00'"); }

    std::string Save() const { return saveDir / "save.db"; }

    // Changes a save between launches. The first failing statement ends the helper, so later ones
    // are not applied on top of a half-made state.
    void Edit(const std::string& path, const std::vector<std::string>& statements) {
        engine::Database db;
        std::string error;
        ASSERT_TRUE(db.Open(path, engine::OpenMode::ReadWrite, error)) << error;
        for (const std::string& sql : statements) ASSERT_EQ(db.ExecuteWithError(sql), "") << sql;
    }

    // Gives -1 both when the file cannot be opened and when the row is missing, so neither can be
    // taken for the amount a test has stored.
    int StoredCoin(const std::string& path) {
        engine::Database db;
        std::string error;
        if (!db.Open(path, engine::OpenMode::Inspect, error)) return -1;
        const auto row = db.QueryFirst<CoinRow>("SELECT Coin FROM Goods WHERE rowid = 1");
        return row ? row->Coin : -1;
    }

    // Directory order is unspecified, so the names are sorted; with year, month and day in that
    // order, this also sorts them by age. The backups folder must exist, or the iterator throws.
    std::vector<std::string> BackupNames() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saveDir / "backups")) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    // Scripts, dumps and error output go here and not into saveDir, where they would mix with the
    // files the tests look for.
    TempDir scratch;
    TempDir saveDir;
};

// Whether the scene dump lists the object at `path` as active.
bool DumpShowsActive(const std::string& dump, const std::string& path) {
    // Works on the text, not on parsed JSON, so the space after the colon matters. The closing
    // quote in the pattern keeps a longer path with the same beginning from matching.
    const size_t at = dump.find("\"path\": \"" + path + "\"");
    if (at == std::string::npos) return false;
    // Looks only from the path up to the next closing brace, so the active field must follow the
    // path with no nested object between them. Otherwise a neighbour's flag could be read.
    const size_t end = dump.find('}', at);
    return dump.substr(at, end - at).find("\"active\": true") != std::string::npos;
}

// A save as a player or a failing disk may leave it; each must be refused with one
// line and left exactly as it was, with no file added beside it.
struct RefusedSave {
    const char* name;
    void (*make)(const std::string& path);
    const char* problem;
};

// Failures read with the case's name, not its bytes.
void PrintTo(const RefusedSave& value, std::ostream* out) { *out << value.name; }

void Empty(const std::string& path) { WriteFileBytes(path, ""); }
void OneByte(const std::string& path) { WriteFileBytes(path, "S"); }

// Makes a well-formed database that lacks needed rows. The target must not exist yet, since
// copy_file refuses to overwrite. SQLite keeps WAL mode in the file itself, so the game meets the
// chosen mode when it opens the save.
void TemplateWithout(const std::string& path, const char* journalMode, const char* table) {
    fs::copy_file(kTemplate, path);
    engine::Database db;
    std::string error;
    ASSERT_TRUE(db.Open(path, engine::OpenMode::ReadWrite, error)) << error;
    ASSERT_EQ(db.ExecuteWithError(std::string("DELETE FROM ") + table), "");
    ASSERT_EQ(db.ExecuteWithError(std::string("PRAGMA journal_mode=") + journalMode), "");
}
void RollbackJournalWithoutGoods(const std::string& path) { TemplateWithout(path, "DELETE", "Goods"); }
void WalWithoutGoods(const std::string& path) { TemplateWithout(path, "WAL", "Goods"); }

// Garbage over the pages after the first: the header still reads as a database.
void Damaged(const std::string& path) {
    TemplateWithout(path, "DELETE", "Inventory");
    std::string bytes = ReadFileBytes(path);
    // Makes sure there is data past the overwritten range, so the fill stays inside the file and
    // does not reach its end.
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Overwrites bytes 4096 to 12287 and leaves the first 4096 alone. The file keeps its length,
    // so neither a size check nor the header gives the damage away.
    std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x7f');
    WriteFileBytes(path, bytes);
}

class RefusedSaveTest : public SaveSafetyLaunchTest, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(RefusedSaveTest, IsNamedInOneLineAndLeftExactlyAsItWas) {
    GetParam().make(Save());
    // Read after the save is prepared and before the launch, so the comparison covers only what
    // the game did.
    const std::string before = ReadFileBytes(Save());
    const Launch launch = Run("--frames 5");
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find(Save()), std::string::npos) << launch.errors;
    EXPECT_NE(launch.errors.find(GetParam().problem), std::string::npos) << launch.errors;
    // One newline means one line of output: a second message or a trace after the refusal would
    // fail here.
    EXPECT_EQ(std::ranges::count(launch.errors, '\n'), 1) << launch.errors;
    EXPECT_EQ(ReadFileBytes(Save()), before);
    // SQLite can create these two files merely by opening a WAL database, so a refused save must
    // be examined without leaving them behind.
    EXPECT_FALSE(fs::exists(Save() + "-wal"));
    EXPECT_FALSE(fs::exists(Save() + "-shm"));
    EXPECT_FALSE(fs::exists(saveDir / "backups"));
}

// Both journal modes are tried with the same missing row, because the check has to read either
// kind and leave no trace. The two shortest files must be reported with their exact size.
INSTANTIATE_TEST_SUITE_P(Saves, RefusedSaveTest,
                         ::testing::Values(RefusedSave{"ZeroBytes", Empty, "not a database (0 bytes)"},
                                           RefusedSave{"OneByte", OneByte, "not a database (1 bytes)"},
                                           RefusedSave{"RollbackJournal", RollbackJournalWithoutGoods, "Goods row 1"},
                                           RefusedSave{"WriteAheadLog", WalWithoutGoods, "Goods row 1"},
                                           RefusedSave{"Damaged", Damaged, "damaged"}),
                         [](const ::testing::TestParamInfo<RefusedSave>& info) {
                             return std::string(info.param.name);
                         });

// Builds a data folder of links to the real data with only the template replaced. The template is
// left out of the links because the broken copy needs that name free.
TEST_F(SaveSafetyLaunchTest, ABrokenTemplateIsNotCopiedAndTheFixedDataThenWorks) {
    const std::string data = scratch / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(DUSKHOLLOW_DATA_DIR)) {
        if (entry.path().filename() != "save_template.db")
            fs::create_symlink(entry.path(), data + "/" + entry.path().filename().string());
    }
    TemplateWithout(data + "/save_template.db", "DELETE", "EXPData");
    const Launch broken = Run("--frames 5", data);
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.errors.find("save template is missing EXPData row 1"), std::string::npos) << broken.errors;
    // The template has to be checked before it is copied; a copy left here would make the next
    // launch start from a broken save.
    EXPECT_FALSE(fs::exists(Save()));

    // The broken template is removed first, as copy_file does not replace an existing file. The
    // second launch uses the same save folder, so it also shows that the refusal left nothing in
    // the way.
    fs::remove(data + "/save_template.db");
    fs::copy_file(kTemplate, data + "/save_template.db");
    const Launch fixed = Run("--frames 5", data);
    EXPECT_EQ(fixed.exitCode, 0) << fixed.errors;
    EXPECT_TRUE(fs::exists(Save()));
}

// The error is injected at the first operation and not made with permissions, which root would
// pass by, so this test gives the same result for each user.
TEST_F(SaveSafetyLaunchTest, AnUnwritableSaveFolderIsReportedWithTheSystemsReason) {
    const std::string folder = saveDir / "new";
    const crash_trial::Outcome launch =
        crash_trial::RunBinary(folder, "--frames 5", {.killAt = 0, .failAt = 1, .errnoName = "EACCES"}, scratch);
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find(folder), std::string::npos) << launch.errors;
    EXPECT_NE(launch.errors.find("Permission denied"), std::string::npos) << launch.errors;
    // "Success" is the system's text for error number 0. It would appear if the number were read
    // after another call had reset it.
    EXPECT_EQ(launch.errors.find("Success"), std::string::npos) << launch.errors;
    EXPECT_FALSE(fs::exists(folder + "/save.db"));
}

// Eight launches fall on seven different days, since the second day comes twice and must give one
// backup. Of the seven, the first two are dropped. Skipped days do not count: the last five
// backups are kept, not the last five calendar days.
TEST_F(SaveSafetyLaunchTest, OneBackupADayKeepingTheLastFive) {
    for (const char* day : {"2026-03-01", "2026-03-02", "2026-03-02", "2026-03-04", "2026-03-05", "2026-03-06",
                            "2026-03-09", "2026-03-10"}) {
        const Launch launch = LaunchOn(day);
        ASSERT_EQ(launch.exitCode, 0) << day << launch.errors;
    }
    EXPECT_EQ(BackupNames(), (std::vector<std::string>{"save-2026-03-04.db", "save-2026-03-05.db", "save-2026-03-06.db",
                                                       "save-2026-03-09.db", "save-2026-03-10.db"}));
    // The query itself is trivial; what matters is that the newest backup opens and shows no
    // damage.
    EXPECT_EQ(crash_trial::Inspect(saveDir / "backups/save-2026-03-10.db", "SELECT 1 AS state").damage, "");
}

// The backup is taken before the launch writes: a save brought by an update is kept as it was.
TEST_F(SaveSafetyLaunchTest, TheBackupIsTakenBeforeAnyMigration) {
    fs::copy_file(kTemplate, Save());
    // Dropping a column turns the template's copy into a save from before that column existed.
    Edit(Save(), {"ALTER TABLE Login DROP COLUMN LastLoginDay"});
    ASSERT_EQ(LaunchOn("2026-03-01").exitCode, 0);
    engine::Database backup;
    std::string error;
    ASSERT_TRUE(backup.Open(saveDir / "backups/save-2026-03-01.db", engine::OpenMode::Inspect, error)) << error;
    // The query has to fail: an empty error would mean the backup already had the column and was
    // taken too late.
    EXPECT_NE(backup.ExecuteWithError("SELECT LastLoginDay FROM Login"), "");
    // Joining the count with an empty string turns it into text, the form in which the state is
    // compared.
    EXPECT_EQ(crash_trial::Inspect(saveDir / "backups/save-2026-03-01.db",
                                   "SELECT count(*) || '' AS state FROM InGameCharStat")
                  .state,
              "0")
        << "the rows seeded at start-up are not in it either";
}

// The first day creates the save, and the second day's launch backs it up with 4321 coins. After
// that the Goods row is deleted, so the third day is refused. That day adds no backup, which
// leaves the second day's as the newest, and restoring must bring the 4321 back.
TEST_F(SaveSafetyLaunchTest, ARefusedSaveNamesTheNewestBackupWhichRestoreBackupPutsInPlace) {
    ASSERT_EQ(LaunchOn("2026-03-01").exitCode, 0);
    Edit(Save(), {"UPDATE Goods SET Coin = 4321"});
    ASSERT_EQ(LaunchOn("2026-03-02").exitCode, 0);
    Edit(Save(), {"DELETE FROM Goods"});
    // Kept to show later that the file moved aside is the bad save byte for byte.
    const std::string broken = ReadFileBytes(Save());

    const Launch refused = LaunchOn("2026-03-03");
    EXPECT_EQ(refused.exitCode, 1);
    const std::string newest = saveDir / "backups/save-2026-03-02.db";
    EXPECT_NE(refused.errors.find(newest), std::string::npos) << refused.errors;
    EXPECT_NE(refused.errors.find("--restore-backup"), std::string::npos) << refused.errors;

    const Launch restored = Run("--restore-backup --frames 10 --seed 1 --now '2026-03-03 09:00:00'");
    EXPECT_EQ(restored.exitCode, 0) << restored.errors;
    EXPECT_EQ(StoredCoin(Save()), 4321);
    // The name carries the date and time given to the restoring launch, so the fixed clock makes
    // it predictable.
    EXPECT_EQ(ReadFileBytes(Save() + ".broken-20260303-090000"), broken) << "the bad save is kept aside";
}

TEST_F(SaveSafetyLaunchTest, RestoreBackupWithoutABackupChangesNothing) {
    ASSERT_EQ(LaunchOn("2026-03-01").exitCode, 0);
    // The first launch may have left a backup, so the folder is removed to be certain there is
    // nothing to restore.
    fs::remove_all(saveDir / "backups");
    const std::string before = ReadFileBytes(Save());
    const Launch launch = Run("--restore-backup --frames 5");
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find("no backup"), std::string::npos) << launch.errors;
    EXPECT_EQ(ReadFileBytes(Save()), before);
}

// No frames follow the screenshot line, so the picture must be finished before the game leaves at
// the end of the script.
TEST_F(SaveSafetyLaunchTest, AScreenshotOnTheScriptsLastLineIsWritten) {
    const std::string shot = scratch / "last.png";
    WriteFileBytes(scratch / "shot.txt", "frames 3\nscreenshot " + shot + "\n");
    const Launch launch = Run("--script " + Quote(scratch / "shot.txt"));
    EXPECT_EQ(launch.exitCode, 0) << launch.errors;
    EXPECT_TRUE(fs::exists(shot));
}

// The folder in the path is never created, so writing fails. Frames follow the command here, and
// the run must still end with 1.
TEST_F(SaveSafetyLaunchTest, AFailingScriptScreenshotIsNamed) {
    const std::string shot = scratch / "missing-folder/shot.png";
    WriteFileBytes(scratch / "shot.txt", "frames 3\nscreenshot " + shot + "\nframes 3\n");
    const Launch launch = Run("--script " + Quote(scratch / "shot.txt"));
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find("cannot write the screenshot " + shot), std::string::npos) << launch.errors;
}

// The folder fills up while the lobby is open: the player is told, the game goes on,
// the stored settings stay, and a later launch writes the change. The disk fills at
// the latest operation that still refuses the toggle (the lobby's own writes and
// those at exit vary in number).
TEST_F(SaveSafetyLaunchTest, ADiskFullWriteShowsTheAlertAndKeepsTheSave) {
    // Creates the save and this day's backup first, so that the counted run does not include the
    // work of a first launch.
    ASSERT_EQ(LaunchOn("2026-03-01").exitCode, 0);
    const std::string played = scratch / "played";
    // Each attempt below starts from this copy, because a failed run may already have changed the
    // folder.
    crash_trial::CopyFolder(saveDir.path(), played);
    const std::string open = "wait 1\npress Lobby/SafeArea/Settings\nframes 2\n";
    WriteFileBytes(scratch / "open.txt", open);
    const std::string arguments = "--scene 1 --seed 1 --now '2026-03-01 09:00:00' --script ";
    // A run without a fault and without the toggle: its number of operations tells where the
    // search has to begin.
    const crash_trial::Outcome counted =
        crash_trial::RunBinary(saveDir.path(), arguments + Quote(scratch / "open.txt"), {}, scratch);
    ASSERT_EQ(counted.exitCode, 0) << counted.errors;

    const std::string dump = scratch / "dump.json";
    const std::string bgm = "SELECT BGM || '' AS state FROM GameSetting WHERE rowid = 1";
    WriteFileBytes(scratch / "toggle.txt", open + "press Popups/Setting/Window/Bgm\nframes 3\ndump " + dump + "\n");
    crash_trial::Outcome full;
    // Searches backwards from one past the counted run. With 40 operations counted it tries 41,
    // 40, 39 and so on down to 2, and stops at the first run whose stored BGM is still 1. Starting
    // late lets the lobby's own writes through and hits the toggle.
    for (long failAt = counted.operations + 1; failAt > 1; --failAt) {
        crash_trial::CopyFolder(played, saveDir.path());
        full = crash_trial::RunBinary(saveDir.path(), arguments + Quote(scratch / "toggle.txt"),
                                      {.killAt = 0, .failAt = failAt, .errnoName = "ENOSPC"}, scratch);
        // A 0 here means the toggle reached the disk before the fault, so the fault must come
        // earlier. The checks below use the run that ended the loop.
        if (crash_trial::Inspect(Save(), bgm).state == "1") break;
    }
    EXPECT_EQ(full.exitCode, 0) << full.errors;
    EXPECT_NE(full.errors.find("the save could not be written"), std::string::npos) << full.errors;
    const std::string scene = ReadFileBytes(dump);
    EXPECT_TRUE(DumpShowsActive(scene, "Popups/Alert")) << "the lobby's own popup";
    // The alert's text is searched as plain UTF-8, so the dump must write it unescaped.
    EXPECT_NE(scene.find("저장 실패"), std::string::npos);
    EXPECT_EQ(crash_trial::Inspect(Save(), bgm).state, "1");

    // Starts from the folder the failed run left, not from a new copy. BGM is still 1 there, so
    // the same press turns it to 0, and this time it must be stored.
    const crash_trial::Outcome later =
        crash_trial::RunBinary(saveDir.path(), arguments + Quote(scratch / "toggle.txt"), {}, scratch);
    EXPECT_EQ(later.exitCode, 0) << later.errors;
    const crash_trial::SaveView view = crash_trial::Inspect(Save(), bgm);
    EXPECT_EQ(view.damage, "");
    EXPECT_EQ(view.state, "0");
}

}  // namespace

namespace {

// Real permissions need a user the files do not belong to; as root the test drops to
// nobody through setpriv.
class PermissionTest : public SaveSafetyLaunchTest {
protected:
    // Skipping in SetUp keeps the test body from running. Without root there is no way to change
    // to another user, and root itself ignores the permissions under test.
    void SetUp() override {
        if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "needs root and setpriv to act as another user";
        }
        // Both folders are opened to everyone first, so that a later refusal comes from the one
        // permission the test takes away.
        fs::permissions(scratch.path(), fs::perms::all);
        fs::permissions(saveDir.path(), fs::perms::all);
    }
    // The shell opens the stderr file before setpriv changes the user, so the output is captured
    // whatever the new user may write. Clearing the groups stops root's extra groups from giving
    // access.
    Launch RunAsNobody(const std::string& arguments) {
        return Run("--frames 5 " + arguments, DUSKHOLLOW_DATA_DIR,
                   "setpriv --reuid=65534 --regid=65534 --clear-groups ");
    }
};

TEST_F(PermissionTest, AWriteProtectedSaveIsRefusedWithoutFilesBesideIt) {
    ASSERT_EQ(LaunchOn("2026-03-01").exitCode, 0);
    // Only the file loses its write permission; the folder stays writable, so files beside the
    // save could be created and their absence means something.
    fs::permissions(Save(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = ReadFileBytes(Save());
    const Launch launch = RunAsNobody("");
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find(Save() + ": file is read-only"), std::string::npos) << launch.errors;
    EXPECT_EQ(ReadFileBytes(Save()), before);
    EXPECT_FALSE(fs::exists(Save() + "-wal"));
    EXPECT_FALSE(fs::exists(Save() + "-shm"));
    // The second launch uses the machine's date, so a backup taken by it would appear as another
    // name in this list.
    EXPECT_EQ(BackupNames(), std::vector<std::string>{"save-2026-03-01.db"}) << "no backup of a refused save";
}

TEST_F(PermissionTest, AFolderThatCannotBeWrittenIsNamedWithTheReason) {
    // Others may list and enter the folder but not write to it. The game can therefore look for a
    // save, finds none, and fails only when it has to create one.
    fs::permissions(saveDir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const Launch launch = RunAsNobody("");
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find(saveDir.path()), std::string::npos) << launch.errors;
    EXPECT_NE(launch.errors.find("Permission denied"), std::string::npos) << launch.errors;
    EXPECT_EQ(launch.errors.find("Success"), std::string::npos) << launch.errors;
    EXPECT_FALSE(fs::exists(Save()));
}

}  // namespace
