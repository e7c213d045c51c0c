/*
 * Pins down what UiEvent does when its listener list changes, above all while an invoke is
 * running. Listeners write to a log or a counter, and the tests compare which of them ran in which
 * invoke.
 */
#include "engine/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(UiEvent, ListenersRunInOrderAndRemoveByIdTakesOnlyThatOne) {
    UiEvent<int> event;
    std::vector<std::pair<char, int>> log;
    event.AddListener([&](int v) { log.emplace_back('a', v); });
    const ListenerId b = event.AddListener([&](int v) { log.emplace_back('b', v); });
    event.AddListener([&](int v) { log.emplace_back('c', v); });
    event.Invoke(1);
    EXPECT_TRUE(event.RemoveListener(b));
    EXPECT_FALSE(event.RemoveListener(b));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'c', 1}, {'a', 2}, {'c', 2}}));
}

// C# delegate semantics: an invoke runs the list as it stood when the invoke began.
TEST(UiEvent, RemovingAllDuringAnInvokeStillRunsTheRestOfThatInvoke) {
    UiEvent<> event;
    std::vector<std::string> log;
    auto label = std::make_shared<std::string>("second");
    event.AddListener([&] {
        log.push_back("first");
        event.RemoveAllListeners();
    });
    // Its captures must stay alive though the list no longer holds it.
    event.AddListener([&log, label] { log.push_back(*label); });
    // Gives up the test's own reference, so from here the listener's capture is what keeps the
    // string alive.
    label.reset();
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(UiEvent, ListenerAddedDuringAnInvokeFirstRunsOnTheNext) {
    UiEvent<> event;
    int added = 0;
    // Each invoke of the outer listener adds one more. After two invokes the first addition has
    // run once and the second is still waiting, hence 1.
    event.AddListener([&] { event.AddListener([&] { ++added; }); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(UiEvent, ListenerRemovingItselfRunsOnceAndLeavesTheOthers) {
    UiEvent<> event;
    int once = 0;
    int always = 0;
    // The id is known only after AddListener returns, so the lambda captures this variable by
    // reference and reads it when it runs.
    ListenerId self = 0;
    self = event.AddListener([&] {
        ++once;
        event.RemoveListener(self);
    });
    event.AddListener([&] { ++always; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
}

}  // namespace
}  // namespace engine
