// A new player's first visit through the real binary: from an empty save folder over the
// title into the lobby, along the guide quests (inventory, an eleven-fold summon,
// equipping, a battle) claiming each reward on the quest panel, then the save is read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/Goods.h"
#include "core/records/Quest.h"
#include "engine/db/Database.h"
#include "summons/SummonSettings.h"
#include "tests/support/TempDir.h"

namespace {

// The script claims quests 0 to 6; quest 7 (skills learnt in battle) is current at its end.
constexpr int kQuestsClaimed = 7;
// The RewardType of rewards paid in Jewel; rewards of other types are left out of the expected
// sum.
constexpr int kJewelReward = 1;

struct Count {
    int count = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"count", &Count::count}}; }
};

// Reads both the template and the played save, so the two sides of a comparison come from the same
// queries.
class SaveReader {
public:
    explicit SaveReader(const std::string& file) {
        std::string error;
        opened = db.Open(file, engine::OpenMode::Inspect, error);
        EXPECT_TRUE(opened) << file << ": " << error;
    }
    std::vector<Quest> Quests() { return db.Query<Quest>("SELECT * FROM Quest WHERE Category = 0 ORDER BY Idx"); }
    // A missing row counts as a default Goods, so the caller gets a number to compare in every
    // case.
    int Jewels() { return db.QueryFirst<Goods>("SELECT * FROM Goods WHERE rowid = 1").value_or(Goods{}).Jewel; }
    // Items in the bag and in the equipment slots of both heroes.
    int OwnedItems() {
        // Adding both tables keeps the total steady when an item moves from the bag into a slot.
        // Slots with a negative ID are not counted.
        const auto bag = db.QueryFirst<Count>("SELECT count(*) AS count FROM Inventory");
        const auto worn = db.QueryFirst<Count>("SELECT count(*) AS count FROM EquipData WHERE ID >= 0");
        return bag.value_or(Count{}).count + worn.value_or(Count{}).count;
    }

    engine::Database db;
    bool opened = false;
};

// The result points into the tree, so the tree must outlive it. It is null when no object has
// exactly this path, which callers check before they read fields.
const nlohmann::json* FindObject(const nlohmann::json& tree, const std::string& path) {
    const auto& objects = tree["objects"];
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o["path"] == path; });
    return found == objects.end() ? nullptr : &*found;
}

class NewPlayerPathTest : public ::testing::Test {
protected:
    // Runs the script in a fresh process and waits for it, so the save and the dump are complete
    // on return. Messages on stderr go to a file that the caller prints on failure.
    int Play(const std::string& script) {
        const std::string command = std::string(DUSKHOLLOW_BINARY) + " --headless --seed 1 --now '2026-03-01 10:00:00'" +
                                    " --save-dir '" + saveDir.path() + "' --data-dir '" + DUSKHOLLOW_DATA_DIR +
                                    "' --script '" + script + "' >/dev/null 2>'" + (dir / "stderr.txt") + "'";
        const int status = std::system(command.c_str());
        // A status that is not a normal exit becomes -1, which can never pass for the expected 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The script, dump and stderr live here, apart from saveDir, so the game starts on a save
    // folder with nothing in it.
    TempDir dir;
    TempDir saveDir;
};

TEST_F(NewPlayerPathTest, FirstVisitClaimsEachReachedQuestAndThePaidJewelsAddUp) {
    const std::string script = dir / "path.txt";
    const std::string lobbyDump = dir / "lobby.json";
    // The dump command is added after the last scripted step, so it shows the lobby once the final
    // reward has been claimed.
    WriteFileBytes(script, ReadFileBytes(std::string(DUSKHOLLOW_SCRIPT_DIR) + "/new_player_path.txt") + "dump " +
                               lobbyDump + "\n");
    ASSERT_EQ(Play(script), 0) << ReadFileBytes(dir / "stderr.txt");

    SaveReader start(std::string(DUSKHOLLOW_DATA_DIR) + "/save_template.db");
    const std::vector<Quest> chain = start.Quests();
    // Index 7 is read further down as the current quest, so the chain needs at least eight rows.
    ASSERT_GT(static_cast<int>(chain.size()), kQuestsClaimed);
    // Works out the balance from the template's data instead of fixing a number: the starting
    // jewels, less one summon set, plus the jewel rewards of quests 0 to 6. Changed rewards or
    // prices in the data then move the expectation with them.
    int expectedJewels = start.Jewels() - summon_settings::kSetPrice;
    for (int idx = 0; idx < kQuestsClaimed; ++idx) {
        if (chain[static_cast<std::size_t>(idx)].RewardType == kJewelReward) {
            expectedJewels += chain[static_cast<std::size_t>(idx)].Reward;
        }
    }

    SaveReader save(saveDir / "save.db");
    const std::vector<Quest> quests = save.Quests();
    ASSERT_EQ(quests.size(), chain.size());
    // Row 0 carries the position in the whole chain: with quests 0 to 6 claimed it must read 7.
    EXPECT_EQ(quests[0].Progress, kQuestsClaimed);
    for (int idx = 0; idx < kQuestsClaimed; ++idx) {
        const Quest& quest = quests[static_cast<std::size_t>(idx)];
        SCOPED_TRACE("quest " + std::to_string(idx) + " " + quest.Title);
        EXPECT_GE(quest.Count, quest.NeedCount);
        EXPECT_EQ(quest.GetReward, 0) << "claimed, so no reward is waiting";
    }
    // The current quest has been reached but not fulfilled, so it has no reward waiting either.
    EXPECT_EQ(quests[kQuestsClaimed].GetReward, 0);
    EXPECT_EQ(save.Jewels(), expectedJewels);
    // The summon adds kSetCount items, and equipping one of them must neither lose nor duplicate
    // it.
    EXPECT_EQ(save.OwnedItems(), start.OwnedItems() + summon_settings::kSetCount);

    const auto tree = nlohmann::json::parse(ReadFileBytes(lobbyDump));
    EXPECT_EQ(tree["scene"], 1);
    const nlohmann::json* title = FindObject(tree, "Lobby/SafeArea/Quest/Window/Title");
    ASSERT_NE(title, nullptr);
    // The panel must already have moved on to quest 7, and the wallet below must show the same sum
    // as the save, so screen and file are checked against each other.
    EXPECT_EQ((*title)["text"], quests[kQuestsClaimed].Title);
    const nlohmann::json* wallet = FindObject(tree, "Lobby/SafeArea/CurrencyBar/Jewel/Amount");
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ((*wallet)["text"], std::to_string(expectedJewels));
}

}  // namespace
