/*
 * Starts the real binary headless through the shell and judges it from outside: by exit code,
 * stderr and the files it leaves. Each test first puts a save, a script or nothing into temporary
 * folders, then calls Run. Refused launches must name the culprit and leave an existing save byte
 * for byte as it was. The script tests drive the menus and read the object tree that the script
 * dumps.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/db/Database.h"
#include "tests/support/TempDir.h"

namespace {

struct Launch {
    int exitCode;
    std::string errors;
};

class LaunchTest : public ::testing::Test {
protected:
    // Standard output is dropped and stderr goes to a file that the next Run overwrites, so its
    // text is read into the result at once.
    Launch Run(const std::string& arguments) {
        const std::string errFile = dir / "stderr.txt";
        const std::string command = std::string(DUSKHOLLOW_BINARY) + " --headless " + arguments +
                                    " >/dev/null 2>" + errFile;
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), ReadFileBytes(errFile)};
    }
    // Kept apart from Run so that a test can name another data folder or leave the folders out.
    std::string SaveArgs() { return "--save-dir " + saveDir.path() + " --data-dir " + DUSKHOLLOW_DATA_DIR; }

    TempDir dir;
    TempDir saveDir;
};

TEST_F(LaunchTest, FirstLaunchCopiesTheTemplateAndExitsCleanly) {
    const Launch launch = Run("--frames 30 --seed 3 --now \"2026-01-02 03:04:05\" " + SaveArgs());
    EXPECT_EQ(launch.exitCode, 0) << launch.errors;
    EXPECT_TRUE(std::filesystem::exists(saveDir / "save.db"));
}

TEST_F(LaunchTest, SaveThatIsNotADatabaseStopsTheLaunchAndIsLeftAlone) {
    const std::string garbage = "this is my diary, not a database\n";
    WriteFileBytes(saveDir / "save.db", garbage);
    const Launch launch = Run("--frames 5 " + SaveArgs());
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find(saveDir / "save.db"), std::string::npos) << launch.errors;
    // One newline means the player gets a single line of explanation.
    EXPECT_EQ(std::count(launch.errors.begin(), launch.errors.end(), '\n'), 1) << launch.errors;
    EXPECT_EQ(ReadFileBytes(saveDir / "save.db"), garbage);
}

TEST_F(LaunchTest, SaveMissingARequiredRowIsNamedAndUntouched) {
    std::filesystem::copy_file(std::string(DUSKHOLLOW_DATA_DIR) + "/save_template.db", saveDir / "save.db");
    {
        // The scope ends the connection before the file is read below and the game opens it.
        engine::Database db;
        std::string error;
        ASSERT_TRUE(db.Open(saveDir / "save.db", engine::OpenMode::ReadWrite, error)) << error;
        db.Execute("DELETE FROM Goods");
    }
    // Taken after the DELETE, so the comparison at the end covers only what the launch did.
    const std::string before = ReadFileBytes(saveDir / "save.db");
    const Launch launch = Run("--frames 5 " + SaveArgs());
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find("Goods row 1"), std::string::npos) << launch.errors;
    EXPECT_EQ(ReadFileBytes(saveDir / "save.db"), before);
}

TEST_F(LaunchTest, MissingGameDataIsNamed) {
    // The test's own folder stands in as the data folder; it has no gamedata.db.
    const Launch launch = Run("--frames 5 --save-dir " + saveDir.path() + " --data-dir " + dir.path());
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find(dir / "gamedata.db"), std::string::npos) << launch.errors;
    // The launch fails before a save is created.
    EXPECT_FALSE(std::filesystem::exists(saveDir / "save.db"));
}

TEST_F(LaunchTest, BadOptionsAreRejected) {
    // "--now yesterday" comes with valid folders, so that the date is the only thing wrong with
    // it.
    for (const std::string& arguments :
         std::vector<std::string>{"--frames lots", "--bogus", "--now yesterday " + SaveArgs(), "--monkey 0"}) {
        const Launch launch = Run(arguments);
        EXPECT_NE(launch.exitCode, 0) << arguments;
        EXPECT_FALSE(launch.errors.empty()) << arguments;
    }
}

TEST_F(LaunchTest, ScriptPagesThroughTheTitleIntoTheLobby) {
    // The frames between presses give each page time to appear before its button is looked up. The
    // dump comes last, when the settings window is open.
    WriteFileBytes(dir / "play.txt",
                   "frames 5\npress Title/Page0\nframes 3\npress Title/Page1/Panel/Start\nframes 30\n"
                   "press Lobby/SafeArea/Settings\nframes 5\ndump " + (dir / "tree.json") + "\n");
    const Launch launch = Run("--script " + (dir / "play.txt") + " " + SaveArgs());
    ASSERT_EQ(launch.exitCode, 0) << launch.errors;
    const auto tree = nlohmann::json::parse(ReadFileBytes(dir / "tree.json"));
    EXPECT_EQ(tree["scene"], 1);
    const auto& objects = tree["objects"];
    const auto bgm = std::find_if(objects.begin(), objects.end(),
                                  [](const auto& o) { return o["path"] == "Popups/Setting/Window/Bgm"; });
    // Must stop here when nothing is found, because the next line dereferences the iterator.
    ASSERT_NE(bgm, objects.end()) << tree;
    EXPECT_EQ((*bgm)["active"], true);
}

TEST_F(LaunchTest, ScriptStopsAtAMissingButtonOrAnUnknownCommand) {
    WriteFileBytes(dir / "missing.txt", "frames 2\npress Title/Nowhere\n");
    Launch launch = Run("--script " + (dir / "missing.txt") + " " + SaveArgs());
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find("missing.txt:2:"), std::string::npos) << launch.errors;
    WriteFileBytes(dir / "unknown.txt", "jump 3\n");
    launch = Run("--script " + (dir / "unknown.txt") + " " + SaveArgs());
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_NE(launch.errors.find("unknown.txt:1: unknown command 'jump'"), std::string::npos) << launch.errors;
}

}  // namespace
