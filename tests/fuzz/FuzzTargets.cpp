/*
 * Feeds raw bytes to the parsers, the formatter and the save loading, one function per target. The
 * text targets view the input as characters and drop the result, since surviving the call is the
 * whole check. SaveOpen goes further: it writes the bytes as a save file, then prepares, opens,
 * migrates and reads it in the order the game needs. Argument values and the save folder are built
 * on first use and shared by later inputs of the same process.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

#include "app/ScriptRunner.h"
#include "core/BoxManager.h"
#include "core/GameFiles.h"
#include "engine/audio/RecipeParser.h"
#include "engine/core/World.h"
#include "engine/render/RichText.h"
#include "engine/text/NumberFormat.h"

namespace fuzz {

namespace {

// The view borrows the input and has no terminating zero, so it's good only while data lives and
// must be used with its length.
std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One of every kind of argument, with the awkward values among them.
const std::array<engine::FormatArg, 12>& Arguments() {
    static const std::array<engine::FormatArg, 12> args{
        engine::FormatArg(1234567),
        engine::FormatArg(-42),
        engine::FormatArg(std::numeric_limits<std::int64_t>::min()),
        engine::FormatArg(std::numeric_limits<std::uint64_t>::max()),
        engine::FormatArg(3.14159f),
        engine::FormatArg(-0.5),
        engine::FormatArg(std::numeric_limits<float>::quiet_NaN()),
        engine::FormatArg(-std::numeric_limits<double>::infinity()),
        engine::FormatArg(1e300),
        engine::FormatArg(std::numeric_limits<float>::denorm_min()),
        engine::FormatArg(true),
        engine::FormatArg("텍스트"),
    };
    return args;
}

// A save folder of this process, made once and emptied for every input.
const std::filesystem::path& SaveFolder() {
    static const std::filesystem::path folder = [] {
        // The process id in the name keeps fuzzers running side by side out of each other's saves.
        auto path = std::filesystem::temp_directory_path() / ("duskhollow-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void ReadEverything(BoxManager& box) {
    box.GetSetting();
    box.GetSelectedChar();
    box.GetInvenList();
    box.GetHaveSkillCollections();
    box.GetGoods();
    box.GetBestScore();
    box.GetPetList();
    box.GetLastLoginData();
    box.GetExpData();
    for (int grade = 0; grade < 6; ++grade) box.GetEgg(grade);
    for (int index = 1; index <= 3; ++index) box.GetIncubator(index);
}

}  // namespace

void ScriptParser(const std::uint8_t* data, std::size_t size) {
    ScriptRunner runner;
    std::string error;
    runner.Parse(std::string(Text(data, size)), error);
}

void SoundRecipes(const std::uint8_t* data, std::size_t size) { engine::ParseRecipes(Text(data, size), "fuzz.txt"); }

void CsFormat(const std::uint8_t* data, std::size_t size) {
    const std::string_view pattern = Text(data, size);
    engine::CsFormatArgs(pattern, Arguments());
    // The input serves twice: as a whole pattern with its placeholders, and here as the bare
    // format of one value, so each argument kind meets it directly.
    for (const engine::FormatArg& arg : Arguments()) engine::FormatValue(arg, pattern);
}

void RichText(const std::uint8_t* data, std::size_t size) {
    for (const bool bold : {false, true}) engine::ParseStyledText(Text(data, size), bold, true);
}

void SaveOpen(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = SaveFolder();
    // Anything left by the previous input goes first, so a result depends on this input alone and
    // can be reproduced from its file.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before Prepare looks at them.
    std::ofstream(folder / "save.db", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
    GameFiles files{.dataDir = DUSKHOLLOW_DATA_DIR, .saveDir = folder.string()};
    std::string error;
    // A refused save is an ordinary outcome for arbitrary bytes, so it ends the run quietly, as a
    // failed Open does below.
    if (!files.Prepare(error)) return;
    engine::World world;
    auto* box = world.CreateObject("Box Manager")->AddComponent<BoxManager>();
    if (!box->Open(files.SavePath(), error)) return;
    // The migrations run before any read, because a save that opens may still lack tables or
    // columns the getters query.
    for (auto create : {&BoxManager::TryCreateTable_GameSetting, &BoxManager::TryCreateTable_Char,
                        &BoxManager::TryCreateTable_Inventory, &BoxManager::TryCreateTable_SkillCollection,
                        &BoxManager::TryCreateTable_Goods, &BoxManager::TryCreateTable_BestScore,
                        &BoxManager::TryCreateTable_PetInven, &BoxManager::TryCreateTable_AdsData,
                        &BoxManager::TryCreateTable_Login, &BoxManager::TryCreateTable_BattlePassData,
                        &BoxManager::TryCreateTable_EXPData, &BoxManager::TryCreateTable_EggInven,
                        &BoxManager::TryCreateTable_Incubator}) {
        (box->*create)();
    }
    ReadEverything(*box);
}

}  // namespace fuzz
