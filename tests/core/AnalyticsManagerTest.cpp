/*
 * Tests the analytics manager against a recording fake, then the service that writes events to a
 * file. The manager starts a dependency check in Init, polls it from its frame update and sends
 * events only once the answer is "available"; whatever is raised earlier is lost, not queued.
 * Tests therefore make the manager, set the global switches, initialize it and only then raise
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/Global.h"
#include "engine/core/World.h"
#include "engine/platform/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>
#include "tests/support/TempDir.h"

namespace {

// Kept outside the fake because the manager owns the service; the fixture can still read the
// records after the manager is gone.
struct Sent {
    std::vector<std::string> events;
    std::vector<std::string> properties;
};

class FakeAnalytics : public engine::AnalyticsService {
public:
    explicit FakeAnalytics(Sent& sent, std::string status = "available") : sent_(sent), status_(std::move(status)) {}
    void CheckAndFixDependencies() override { checked_ = true; }
    // Gives no answer until the check has been started, then the status chosen by the test, so a
    // manager that skips the check never becomes ready.
    std::optional<std::string> PollDependencyCheck() override {
        return checked_ ? std::optional<std::string>(status_) : std::nullopt;
    }
    void SetCollectionEnabled(bool) override {}
    void SetSessionTimeoutMinutes(int) override {}
    void SetUserProperty(const std::string& name, const std::string& value) override {
        sent_.properties.push_back(name + "=" + value);
    }
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>&) override {
        sent_.events.push_back(name);
    }

private:
    Sent& sent_;
    std::string status_;
    bool checked_ = false;
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    AnalyticsManager* Make(const std::string& status = "available") {
        // The globals outlive a test, so each manager starts from defaults. A test that needs a
        // switch must set it after this call.
        Global::ResetToDefaults();
        auto* manager = world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        manager->SetService(std::make_unique<FakeAnalytics>(sent, status));
        return manager;
    }
    void Initialize(AnalyticsManager* manager, bool autoJoin) {
        manager->Init("None", autoJoin, true);
        // One frame is enough for the manager to poll the fake's answer.
        world.Frame(1.0f / 60);
    }
    engine::World world;
    Sent sent;
};

TEST_F(AnalyticsManagerTest, SurvivalMinutesSendOnlyAtTheirDifficulties) {
    struct Case {
        int difficult, minute;
        const char* suffix;
    };
    // An empty suffix means nothing is sent. The same minute can differ by difficulty: 15 gives
    // "_15m" on 2 but nothing on 1.
    const Case cases[] = {{0, 1, "_1m"}, {0, 2, ""},    {1, 15, ""},     {2, 15, "_15m"}, {2, 18, "_18m"},
                          {2, 21, ""},   {3, 30, "_30m"}, {3, 12, "_12m"}, {3, 31, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsManager::SurvivalSuffix(c.difficult, c.minute), c.suffix) << c.difficult << "/" << c.minute;
    }
}

TEST_F(AnalyticsManagerTest, EventsRaisedBeforeTheServiceIsReadyAreDropped) {
    AnalyticsManager* manager = Make();
    manager->HatchEgg();
    Initialize(manager, false);
    // The name becomes part of the survival event, hence Play_Hard_3m for difficulty 1 at minute
    // 3.
    Global::difficultName = "Hard";
    manager->HatchEgg();
    manager->SurvieRecord(1, 3);
    manager->UpgradeItem(50);
    // Levels are reported by the upper end of their step of 50: 50 stays 50, while 51 goes to 100.
    manager->UpgradeItem(51);
    // The first two events come from initialization itself. A single Hatch_egg shows that the
    // early call was dropped.
    EXPECT_EQ(sent.events, (std::vector<std::string>{"app_update", "login", "Hatch_egg", "Play_Hard_3m",
                                                     "Upgrade_Item_50", "Upgrade_Item_100"}));
}

TEST_F(AnalyticsManagerTest, AutoJoinSetsTheSignUpPropertyAndSendsNoLoginEvent) {
    AnalyticsManager* manager = Make();
    Initialize(manager, true);
    EXPECT_TRUE(manager->analyticsInitialized);
    EXPECT_TRUE(sent.events.empty());
    EXPECT_EQ(sent.properties, std::vector<std::string>{"sign_up_method=None"});
}

TEST_F(AnalyticsManagerTest, SkipSwitchAndFailedCheckKeepAnalyticsOff) {
    AnalyticsManager* skipped = Make();
    Global::isAnalyticsSkip = true;
    Initialize(skipped, false);
    EXPECT_FALSE(skipped->analyticsInitialized);
    world.Destroy(skipped->gameObject());
    world.Frame(1.0f / 60);
    // Making the second manager also resets the skip switch, so only the failed check can keep
    // this one off.
    AnalyticsManager* failing = Make("missing dependency");
    Initialize(failing, false);
    failing->HatchEgg();
    EXPECT_FALSE(failing->analyticsInitialized);
    EXPECT_TRUE(sent.events.empty());
}

TEST(JsonLinesAnalyticsTest, AppendsOneEscapedJsonLinePerEvent) {
    TempDir dir;
    engine::JsonLinesAnalytics service(dir / "analytics.jsonl");
    service.CheckAndFixDependencies();
    std::optional<std::string> status;
    // The check may finish later, so the test polls until there is an answer.
    while (!(status = service.PollDependencyCheck())) {
    }
    EXPECT_EQ(*status, "available");
    service.SetCollectionEnabled(true);
    service.LogEvent("Clear_Guide_Quest_3", {{"Guide Quest Clear", 3}, {"note", std::string("a \"b\"\n")}});
    const std::string text = ReadFileBytes(dir / "analytics.jsonl");
    // The note holds a line break of its own. Escaped, it adds none to the file, so the only one
    // is the end of the record.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    const auto line = nlohmann::json::parse(text);
    EXPECT_EQ(line["name"], "Clear_Guide_Quest_3");
    EXPECT_EQ(line["parameters"]["Guide Quest Clear"], 3);
    EXPECT_EQ(line["parameters"]["note"], "a \"b\"\n");
}

TEST(JsonLinesAnalyticsTest, UnwritableFileFailsTheDependencyCheck) {
    // The folder does not exist, so the file cannot be created. The test asks only that the status
    // is not "available", leaving the wording of the failure open.
    engine::JsonLinesAnalytics service("/nonexistent-dir/analytics.jsonl");
    service.CheckAndFixDependencies();
    std::optional<std::string> status;
    while (!(status = service.PollDependencyCheck())) {
    }
    EXPECT_NE(*status, "available");
}

}  // namespace
