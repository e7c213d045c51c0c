/*
 * Decides at launch whether the game data and the save are fit to use, creates a missing save from
 * the template, and keeps or restores dated backups. Prepare runs the steps in order: game data,
 * save creation, save check, write check, backup. The hero ids read from the game data flow into
 * CheckSaveFile, which demands equipment rows for each of them. RestoreBackup is a separate path
 * that reuses the same checks on the newest backup. A failed step ends the chain with its message
 * in the error string, except that a failed daily backup is only logged.
 */
#include "core/GameFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/DebugLog.h"
#include "engine/db/Database.h"
#include "engine/platform/DurableFile.h"
#include "engine/time/Clock.h"

namespace fs = std::filesystem;

namespace {

// The length is given because the closing zero byte belongs to the header; without it the view
// would end at that zero and hold 15 bytes.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
// The smallest page SQLite writes; anything shorter holds no tables.
constexpr std::uintmax_t kSmallestDatabase = 512;
// Backup names look like "save-2026-12-23.db". The year-first date makes text order equal date
// order, which sorting and pruning rely on.
constexpr std::string_view kBackupPrefix = "save-";
constexpr std::string_view kBackupSuffix = ".db";

// Statements read through this type name their result "AS n" to match the field.
struct CountRow {
    int n = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"n", &CountRow::n}}; }
};

struct HeroRow {
    int Idx = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"Idx", &HeroRow::Idx}}; }
};

// -1 when the statement cannot run (missing table or column).
int Count(engine::Database& db, std::string_view sql) {
    auto row = db.QueryFirst<CountRow>(sql);
    // A count gives a row even for an empty table, so no row means the statement failed. As -1 is
    // below each atLeast used here, a missing table fails the check just as missing rows do.
    return row ? row->n : -1;
}

// Met when the number from countSql is at least atLeast; otherwise "what" completes the error
// message.
struct RowRequirement {
    std::string_view what;
    std::string_view countSql;
    int atLeast;
};

// The entry comparing SkillDesc with Skills yields 1 or 0 instead of a count: 39 descriptions for
// 40 skills give 0 and fail. It compares totals, not matching Idx values.
constexpr RowRequirement kGameDataRequirements[] = {
    {"PlayerChar rows", "SELECT count(*) AS n FROM PlayerChar", 1},
    {"EnemiesChar rows", "SELECT count(*) AS n FROM EnemiesChar", 1},
    {"Adrenaline rows", "SELECT count(*) AS n FROM Adrenaline", 1},
    {"Skills rows", "SELECT count(*) AS n FROM Skills", 1},
    {"SkillDesc rows", "SELECT count(*) AS n FROM SkillDesc", 1},
    {"a SkillDesc row for every Skills row",
     "SELECT (SELECT count(*) FROM SkillDesc) >= (SELECT count(*) FROM Skills) AS n", 1},
    {"the SkillDesc row with Idx 0", "SELECT count(*) AS n FROM SkillDesc WHERE Idx = 0", 1},
};

// Rows the program reads but never creates; they come from the template.
constexpr RowRequirement kSaveRequirements[] = {
    {"GameSetting row 1", "SELECT count(*) AS n FROM GameSetting WHERE rowid = 1", 1},
    {"Goods row 1", "SELECT count(*) AS n FROM Goods WHERE rowid = 1", 1},
    {"Login row 1", "SELECT count(*) AS n FROM Login WHERE rowid = 1", 1},
    {"EXPData row 1", "SELECT count(*) AS n FROM EXPData WHERE rowid = 1", 1},
    {"EggInven rows for grades 0 to 5",
     "SELECT count(DISTINCT Grade) AS n FROM EggInven WHERE Grade BETWEEN 0 AND 5", 6},
    {"Incubator rows 1 to 3", "SELECT count(*) AS n FROM Incubator WHERE rowid BETWEEN 1 AND 3", 3},
    {"Quest rows", "SELECT count(*) AS n FROM Quest", 1},
};

bool CheckRows(engine::Database& db, const std::string& path, std::string_view problemPrefix,
               std::span<const RowRequirement> requirements, std::string& error) {
    for (const RowRequirement& requirement : requirements) {
        // Stops at the first unmet requirement, so the error names one problem, such as "save is
        // missing Goods row 1" after the path.
        if (Count(db, requirement.countSql) < requirement.atLeast) {
            error = path + ": " + std::string(problemPrefix) + std::string(requirement.what);
            return false;
        }
    }
    return true;
}

// Read from the bytes alone, so that a file SQLite would take for an empty
// database (or would start to rewrite) is refused before it is opened.
bool LooksLikeDatabase(const std::string& path, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        error = path + ": cannot be read (" + ec.message() + ")";
        return false;
    }
    // Filled with zeros first, so a short or failed read leaves bytes that cannot equal the magic.
    std::string header(kSqliteMagic.size(), '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), static_cast<std::streamsize>(header.size()));
    if (size < kSmallestDatabase || header != kSqliteMagic) {
        error = path + ": file is not a database (" + std::to_string(size) + " bytes)";
        return false;
    }
    return true;
}

// The shape every save (and the template it starts from) must have. Opened so
// that nothing is written, whatever the outcome.
bool CheckSaveFile(const std::string& path, const std::vector<int>& heroIds, std::string_view what,
                   std::string& error) {
    if (!LooksLikeDatabase(path, error)) return false;
    engine::Database db;
    if (!db.Open(path, engine::OpenMode::Inspect, error)) return false;
    // An empty result from QuickCheck counts as undamaged.
    if (const std::string damage = db.QuickCheck(); !damage.empty()) {
        error = path + ": " + std::string(what) + " is damaged (" + damage + ")";
        return false;
    }
    if (!CheckRows(db, path, std::string(what) + " is missing ", kSaveRequirements, error)) return false;
    for (const int hero : heroIds) {
        // DISTINCT counts slots, not rows: two rows for slot 3 count once, so 8 is reached only
        // when slots 0 to 7 are all present.
        auto slots = db.QueryFirst<CountRow>(
            "SELECT count(DISTINCT EquipSlot) AS n FROM EquipData WHERE CharIdx = ? AND EquipSlot BETWEEN 0 AND 7",
            hero);
        if (!slots || slots->n < 8) {
            error = path + ": " + std::string(what) + " is missing the eight EquipData rows of hero " +
                    std::to_string(hero);
            return false;
        }
    }
    return true;
}

bool CheckWritable(const std::string& path, std::string& error) {
    if (engine::DurableFile::IsWritable(path)) return true;
    error = path + ": file is read-only";
    return false;
}

// The first ten characters of "2026-12-23 12:00:00" are the date.
std::string Today() { return engine::Clock::Now().ToString().substr(0, 10); }

// "2026-12-23 12:00:00" as "20261223-120000", for names of moved files.
std::string Stamp() {
    std::string stamp;
    for (const char c : engine::Clock::Now().ToString()) {
        if (c == ' ') {
            stamp += '-';
        } else if (c != ':' && c != '-') {
            stamp += c;
        }
    }
    return stamp;
}

// The length must be 5 + 10 + 3 = 18, which shuts out ".partial" leftovers. The ten characters in
// the middle are not checked to be a date.
bool IsBackupName(const std::string& name) {
    return name.size() == kBackupPrefix.size() + 10 + kBackupSuffix.size() && name.starts_with(kBackupPrefix) &&
           name.ends_with(kBackupSuffix);
}

}  // namespace

std::string GameFiles::FontDir() const {
    const std::string own = dataDir + "/fonts";
    std::error_code error;
    // A missing folder or a lookup error gives false, which selects the system fonts.
    return std::filesystem::is_directory(own, error) ? own : std::string(kSystemFontDir);
}

// A variable that is set but empty counts as unset. Without HOME the path starts at ".", the
// working directory.
std::string GameFiles::DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/duskhollow";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/duskhollow";
}

bool GameFiles::Prepare(std::string& error) const {
    std::vector<int> heroIds;
    // Game data comes first because it supplies the hero ids that the template and save checks
    // need.
    if (!CheckGameData(heroIds, error) || !EnsureSaveExists(heroIds, error)) return false;
    // A save just copied from the template passes through this check too.
    if (!CheckSaveFile(SavePath(), heroIds, "save", error)) {
        if (const auto backup = NewestBackup()) {
            error += "; newest backup: " + *backup + " (start with --restore-backup to use it)";
        }
        return false;
    }
    if (!CheckWritable(SavePath(), error)) return false;
    // Before the save is opened for writing, so the copy is the save as the
    // last run left it.
    BackUpToday();
    return true;
}

// Ids are appended to heroIds, so callers pass an empty vector.
bool GameFiles::CheckGameData(std::vector<int>& heroIds, std::string& error) const {
    engine::Database db;
    if (!db.Open(GameDataPath(), engine::OpenMode::ReadOnly, error)) return false;
    if (!CheckRows(db, GameDataPath(), "game data lacks ", kGameDataRequirements, error)) return false;
    for (const HeroRow& hero : db.Query<HeroRow>("SELECT Idx FROM PlayerChar ORDER BY Idx")) heroIds.push_back(hero.Idx);
    return true;
}

bool GameFiles::EnsureSaveExists(const std::vector<int>& heroIds, std::string& error) const {
    std::error_code ec;
    // An existing save is accepted here without a look inside; Prepare checks it next.
    if (fs::exists(SavePath(), ec)) return true;
    if (!fs::exists(TemplatePath(), ec)) {
        error = TemplatePath() + ": the save template is missing";
        return false;
    }
    // The template is checked before the folder is made or anything is copied, so a bad template
    // never becomes a save.
    return CheckSaveFile(TemplatePath(), heroIds, "save template", error) &&
           engine::DurableFile::EnsureWritableFolder(saveDir, error) &&
           engine::DurableFile::Copy(TemplatePath(), SavePath(), error);
}

// A backup that cannot be made is reported and does not stop the game.
void GameFiles::BackUpToday() const {
    const std::string target = BackupDir() + "/" + std::string(kBackupPrefix) + Today() + std::string(kBackupSuffix);
    std::error_code ec;
    // The name holds only the date, so later launches on the same day keep the first copy.
    if (fs::exists(target, ec)) return;
    std::string error;
    // The copy grows under a name that IsBackupName rejects and gets its final name only when
    // complete, so an interrupted run leaves nothing that passes for a backup.
    const std::string partial = target + ".partial";
    fs::remove(partial, ec);
    engine::Database db;
    const bool copied = engine::DurableFile::EnsureWritableFolder(BackupDir(), error) &&
                        db.Open(SavePath(), engine::OpenMode::Inspect, error) && db.CopyTo(partial, error) &&
                        engine::DurableFile::Publish(partial, target, error);
    if (!copied) {
        fs::remove(partial, ec);
        ErrorLog("no backup today: " + error);
        return;
    }
    // Reached only once the new backup is in place, so a failed copy never costs an older one.
    PruneBackups();
}

void GameFiles::PruneBackups() const {
    std::vector<std::string> backups = Backups();
    std::error_code ec;
    // With 7 backups, indexes 0 and 1 are removed and the newest 5 stay. Adding to i instead of
    // subtracting from size() avoids unsigned wraparound when there are fewer than 5.
    for (size_t i = 0; i + kBackupsKept < backups.size(); ++i) fs::remove(backups[i], ec);
}

std::vector<std::string> GameFiles::Backups() const {
    std::vector<std::string> backups;
    std::error_code ec;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(BackupDir(), ec)) {
        if (entry.is_regular_file(ec) && IsBackupName(entry.path().filename().string())) {
            backups.push_back(entry.path().string());
        }
    }
    std::ranges::sort(backups);
    return backups;
}

std::optional<std::string> GameFiles::NewestBackup() const {
    std::vector<std::string> backups = Backups();
    if (backups.empty()) return std::nullopt;
    return backups.back();
}

bool GameFiles::RestoreBackup(std::string& error) const {
    std::vector<int> heroIds;
    if (!CheckGameData(heroIds, error)) return false;
    const auto backup = NewestBackup();
    if (!backup) {
        error = BackupDir() + ": there is no backup to restore";
        return false;
    }
    // The backup is checked before the current save is touched, so a bad one leaves everything in
    // place. Only the newest is tried.
    if (!CheckSaveFile(*backup, heroIds, "backup", error)) return false;
    // Built once, so the save and its log files share the same stamp.
    const std::string aside = SavePath() + ".broken-" + Stamp();
    // SQLite keeps pending changes in "-wal" and its index in "-shm". They must leave with the old
    // save, or they would sit beside a restored file they do not belong to.
    for (const char* part : {"", "-wal", "-shm"}) {
        if (!engine::DurableFile::MoveAside(SavePath() + part, aside + part, error)) return false;
    }
    // Copied rather than moved, so the backup remains available.
    return engine::DurableFile::Copy(*backup, SavePath(), error);
}
