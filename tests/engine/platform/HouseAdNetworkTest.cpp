/*
 * Drives the house ad networks through a presenter that records each card and keeps its finish
 * callback. Handlers append events to a log as text, and most checks compare the whole log, so
 * order and unwanted events matter too. Calling presenter.finish plays the end of a card; it needs
 * an accepted Show first, since that is when the callback is stored. One fixture covers ads held
 * as objects, the other ads named by placement id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HousePlacementAdNetwork.h"
#include "engine/platform/HouseRewardedAdNetwork.h"

namespace engine {
namespace {

// Stands in for the game's card: remembers what it was asked to show and lets the
// test end the view.
struct RecordingPresenter {
    bool accept = true;
    std::vector<std::string> shown;
    std::function<void(HouseAdEnd)> finish;

    // The returned function captures this, so the presenter must stay where it is and outlive the
    // network it is given to.
    HouseAdPresenter AsPresenter() {
        return [this](const std::string& adId, std::function<void(HouseAdEnd)> finished) {
            // A refusal records nothing and leaves the earlier callback in finish, so shown lists
            // accepted cards only.
            if (!accept) return false;
            shown.push_back(adId);
            finish = std::move(finished);
            return true;
        };
    }
};

class HouseRewardedAdTest : public ::testing::Test {
protected:
    std::unique_ptr<RewardedAd> MakeAd() {
        auto ad = network.CreateRewardedAd("unit-a");
        ad->events.loaded = [this] { log.push_back("loaded"); };
        ad->events.failedToLoad = [this](const std::string&) { log.push_back("failedToLoad"); };
        ad->events.opening = [this] { log.push_back("opening"); };
        ad->events.failedToShow = [this](const std::string&) { log.push_back("failedToShow"); };
        ad->events.earnedReward = [this](const std::string& type) { log.push_back("earned " + type); };
        ad->events.closed = [this] { log.push_back("closed"); };
        return ad;
    }

    // Must be declared before the network, whose initializer calls AsPresenter on it. Members are
    // destroyed in reverse, so the network also goes first.
    RecordingPresenter presenter;
    HouseRewardedAdNetwork network{presenter.AsPresenter()};
    std::vector<std::string> log;
};

TEST_F(HouseRewardedAdTest, CardEndDecidesTheEvents) {
    struct Case {
        HouseAdEnd end;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {HouseAdEnd::Watched, {"loaded", "opening", "earned Reward", "closed"}},
        {HouseAdEnd::ClosedEarly, {"loaded", "opening", "closed"}},
    };
    for (const Case& c : cases) {
        log.clear();
        auto ad = MakeAd();
        ad->Load();
        EXPECT_TRUE(ad->IsLoaded());
        ad->Show();
        // Show uses up the load at once, while the card is still open.
        EXPECT_FALSE(ad->IsLoaded());
        EXPECT_EQ(presenter.shown.back(), "unit-a");
        presenter.finish(c.end);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(HouseRewardedAdTest, AdThatCannotBeShownSaysSo) {
    auto unloaded = MakeAd();
    unloaded->Show();

    auto shownTwice = MakeAd();
    shownTwice->Load();
    shownTwice->Show();
    shownTwice->Show();

    presenter.accept = false;
    auto refused = MakeAd();
    refused->Load();
    refused->Show();

    // The ad that was not loaded gives the first failure. The next one loads, opens, then fails on
    // its repeated Show. The refused one loads but does not open.
    EXPECT_EQ(log, (std::vector<std::string>{"failedToShow", "loaded", "opening", "failedToShow", "loaded",
                                             "failedToShow"}));
}

TEST_F(HouseRewardedAdTest, CardEndingAfterTheAdIsGoneReportsNothing) {
    auto ad = MakeAd();
    ad->Load();
    ad->Show();
    // The presenter still holds the callback after the ad is destroyed, so calling it must not
    // reach the ad. Clearing the log next leaves only events raised after the destruction to be
    // seen.
    ad.reset();
    log.clear();
    presenter.finish(HouseAdEnd::Watched);
    EXPECT_TRUE(log.empty());
}

TEST(HouseRewardedAdNetwork, WithoutPresenterLoadsFail) {
    // With nothing to present the card, the failure comes at Load, before a caller could count on
    // the ad.
    HouseRewardedAdNetwork network{nullptr};
    auto ad = network.CreateRewardedAd("unit-a");
    bool failed = false;
    ad->events.failedToLoad = [&](const std::string&) { failed = true; };
    ad->Load();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(ad->IsLoaded());
}

class HousePlacementAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        network.events.loaded = [this](const std::string& id) { log.push_back("loaded " + id); };
        network.events.failedToLoad = [this](const std::string& id, const std::string&) {
            log.push_back("failedToLoad " + id);
        };
        network.events.showStart = [this](const std::string& id) { log.push_back("start " + id); };
        network.events.showComplete = [this](const std::string& id, ShowCompletionState state) {
            log.push_back((state == ShowCompletionState::Completed ? "completed " : "skipped ") + id);
        };
        network.events.failedToShow = [this](const std::string& id, const std::string&) {
            log.push_back("failedToShow " + id);
        };
    }

    RecordingPresenter presenter;
    HousePlacementAdNetwork network{presenter.AsPresenter()};
    std::vector<std::string> log;
};

TEST_F(HousePlacementAdTest, PlacementsLoadOnlyOnceInitialized) {
    // Loading before Initialize fails but leaves no mark: the same placement loads afterwards.
    network.Load("p");
    network.Initialize("game", true);
    network.Load("p");
    EXPECT_EQ(log, (std::vector<std::string>{"failedToLoad p", "loaded p"}));
}

TEST_F(HousePlacementAdTest, WatchedCardCompletesAndEarlyCloseSkips) {
    network.Initialize("game", false);
    network.Load("p");
    network.Show("p");
    presenter.finish(HouseAdEnd::Watched);
    // Loaded again because the first show spent the load.
    network.Load("p");
    network.Show("p");
    presenter.finish(HouseAdEnd::ClosedEarly);
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"p", "p"}));
    EXPECT_EQ(log, (std::vector<std::string>{"loaded p", "start p", "completed p", "loaded p", "start p",
                                             "skipped p"}));
}

TEST_F(HousePlacementAdTest, PlacementIsShownOncePerLoad) {
    network.Initialize("game", false);
    network.Show("p");
    network.Load("p");
    network.Show("p");
    // The first view of p is still open and its load is spent, so this Show fails. The final
    // failure has another cause: q is loaded, but the presenter turns it down.
    network.Show("p");
    presenter.accept = false;
    network.Load("q");
    network.Show("q");
    EXPECT_EQ(log, (std::vector<std::string>{"failedToShow p", "loaded p", "start p", "failedToShow p", "loaded q",
                                             "failedToShow q"}));
}

}  // namespace
}  // namespace engine
