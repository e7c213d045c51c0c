#pragma once
// Where the game data, the save template and the save live, and the checks that
// run before anything reads them: a bad file stops the launch with one clear line
// and is never overwritten.
#include <string>
#include <string_view>
#include <vector>

struct GameFiles {
    static constexpr std::string_view kSystemFontDir = "/usr/share/fonts/truetype/nanum";

    std::string dataDir;
    std::string saveDir;

    std::string GameDataPath() const { return dataDir + "/gamedata.db"; }
    std::string TemplatePath() const { return dataDir + "/save_template.db"; }
    std::string SavePath() const { return saveDir + "/save.db"; }
    std::string ArtDir() const { return dataDir + "/art"; }
    std::string AudioDir() const { return dataDir + "/audio"; }
    // The data's own copy when it has one (the build), else the system's fonts-nanum.
    std::string FontDir() const;

    // $XDG_DATA_HOME/duskhollow, else ~/.local/share/duskhollow.
    static std::string DefaultSaveDir();

    // Copies the template on the first launch and checks both databases.
    // On failure returns false with "FILE: problem" in `error`.
    bool Prepare(std::string& error) const;

private:
    // Also gives the hero ids, whose equipment rows the save must hold.
    bool CheckGameData(std::vector<int>& heroIds, std::string& error) const;
    bool EnsureSaveExists(std::string& error) const;
    bool CheckSave(const std::vector<int>& heroIds, std::string& error) const;
};
