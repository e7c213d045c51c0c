#pragma once
// Where the game data, the save template and the save live, and the checks that
// run before anything reads them: a bad file stops the launch with one clear line
// and is never overwritten. A save that passes is copied into backups/ once a day
// before anything writes to it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GameFiles {
    static constexpr int kBackupsKept = 5;
    static constexpr std::string_view kSystemFontDir = "/usr/share/fonts/truetype/nanum";

    std::string dataDir;
    std::string saveDir;

    std::string GameDataPath() const { return dataDir + "/gamedata.db"; }
    std::string TemplatePath() const { return dataDir + "/save_template.db"; }
    std::string SavePath() const { return saveDir + "/save.db"; }
    std::string BackupDir() const { return saveDir + "/backups"; }
    std::string ArtDir() const { return dataDir + "/art"; }
    std::string AudioDir() const { return dataDir + "/audio"; }
    // The data's own copy when it has one (the build), else the system's fonts-nanum.
    std::string FontDir() const;

    // $XDG_DATA_HOME/duskhollow, else ~/.local/share/duskhollow.
    static std::string DefaultSaveDir();

    // Copies the template on the first launch, checks both databases and takes
    // the day's backup. On failure returns false with "FILE: problem" in `error`;
    // a refused save names the newest backup.
    bool Prepare(std::string& error) const;

    // Moves the save (and its log files) aside under a dated name and puts the
    // newest sound backup in its place.
    bool RestoreBackup(std::string& error) const;

    // The backups, oldest first.
    std::vector<std::string> Backups() const;
    std::optional<std::string> NewestBackup() const;

private:
    // Also gives the hero ids, whose equipment rows the save must hold.
    bool CheckGameData(std::vector<int>& heroIds, std::string& error) const;
    bool EnsureSaveExists(const std::vector<int>& heroIds, std::string& error) const;
    void BackUpToday() const;
    void PruneBackups() const;
};
