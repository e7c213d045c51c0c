#include "core/GameFiles.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <span>
#include <tuple>
#include <vector>

#include "engine/db/Database.h"

namespace fs = std::filesystem;

namespace {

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
    return row ? row->n : -1;
}

struct RowRequirement {
    std::string_view what;
    std::string_view countSql;
    int atLeast;
};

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
        if (Count(db, requirement.countSql) < requirement.atLeast) {
            error = path + ": " + std::string(problemPrefix) + std::string(requirement.what);
            return false;
        }
    }
    return true;
}

bool CopyAtomically(const std::string& from, const std::string& to, std::string& error) {
    const std::string partial = to + ".partial";
    std::error_code ec;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, to, ec);
    if (ec) {
        fs::remove(partial, ec);
        error = to + ": cannot create the save from " + from + " (" + ec.message() + ")";
        return false;
    }
    return true;
}

}  // namespace

std::string GameFiles::FontDir() const {
    const std::string own = dataDir + "/fonts";
    std::error_code error;
    return std::filesystem::is_directory(own, error) ? own : std::string(kSystemFontDir);
}

std::string GameFiles::DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/duskhollow";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/duskhollow";
}

bool GameFiles::Prepare(std::string& error) const {
    std::vector<int> heroIds;
    return CheckGameData(heroIds, error) && EnsureSaveExists(error) && CheckSave(heroIds, error);
}

bool GameFiles::CheckGameData(std::vector<int>& heroIds, std::string& error) const {
    engine::Database db;
    if (!db.Open(GameDataPath(), engine::OpenMode::ReadOnly, error)) return false;
    if (!CheckRows(db, GameDataPath(), "game data lacks ", kGameDataRequirements, error)) return false;
    for (const HeroRow& hero : db.Query<HeroRow>("SELECT Idx FROM PlayerChar ORDER BY Idx")) heroIds.push_back(hero.Idx);
    return true;
}

bool GameFiles::EnsureSaveExists(std::string& error) const {
    std::error_code ec;
    if (fs::exists(SavePath(), ec)) return true;
    fs::create_directories(saveDir, ec);
    if (ec) {
        error = saveDir + ": cannot create the save folder (" + ec.message() + ")";
        return false;
    }
    if (!fs::exists(TemplatePath(), ec)) {
        error = TemplatePath() + ": the save template is missing";
        return false;
    }
    return CopyAtomically(TemplatePath(), SavePath(), error);
}

bool GameFiles::CheckSave(const std::vector<int>& heroIds, std::string& error) const {
    engine::Database db;
    if (!db.Open(SavePath(), engine::OpenMode::ReadWrite, error)) return false;
    if (!CheckRows(db, SavePath(), "save is missing ", kSaveRequirements, error)) return false;
    for (const int hero : heroIds) {
        auto slots = db.QueryFirst<CountRow>("SELECT count(*) AS n FROM EquipData WHERE CharIdx = ?", hero);
        if (!slots || slots->n < 8) {
            error = SavePath() + ": save is missing the eight EquipData rows of hero " + std::to_string(hero);
            return false;
        }
    }
    return true;
}
