#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Waiter : public Behaviour {
public:
    std::vector<int64_t> resumedFrames;
    bool flag = false;
    int finished = 0;

    Routine WaitSecondsTwice(float seconds) {
        co_await Seconds(seconds);
        resumedFrames.push_back(Time::frameCount);
        co_await Seconds(seconds);
        resumedFrames.push_back(Time::frameCount);
    }
    Routine EveryFrame() {
        while (true) {
            resumedFrames.push_back(Time::frameCount);
            co_await NextFrame{};
        }
    }
    Routine WaitForFlag() {
        co_await Until([this] { return flag; });
        ++finished;
    }
    Routine Child() {
        co_await NextFrame{};
        resumedFrames.push_back(-1);
    }
    Routine Parent() {
        co_await Child();
        resumedFrames.push_back(Time::frameCount);
        ++finished;
    }
    Routine StopsItself() {
        resumedFrames.push_back(1);
        gameObject()->SetActive(false);
        resumedFrames.push_back(2);
        co_await NextFrame{};
        resumedFrames.push_back(3);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Waiter* MakeWaiter() { return world.CreateObject("w")->AddComponent<Waiter>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    World world;
};

TEST_F(RoutineTest, SecondsWaitResumesOnTheFirstFrameAtOrAfterTheDuration) {
    Waiter* w = MakeWaiter();
    world.Frame(kFrame);
    const int64_t startFrame = Time::frameCount;
    w->StartRoutine(w->WaitSecondsTwice(0.1f));
    Frames(20);
    ASSERT_EQ(w->resumedFrames.size(), 2u);
    EXPECT_EQ(w->resumedFrames[0], startFrame + 6);
    EXPECT_EQ(w->resumedFrames[1], startFrame + 12);
}

TEST_F(RoutineTest, RoutineRunsAtOnceUntilItsFirstWait) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->EveryFrame());
    EXPECT_EQ(w->resumedFrames.size(), 1u);
    Frames(3);
    EXPECT_EQ(w->resumedFrames.size(), 4u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    Waiter* a = MakeWaiter();
    Waiter* b = MakeWaiter();
    a->StartRoutine(a->EveryFrame());
    b->StartRoutine(b->EveryFrame());
    Frames(1);
    a->gameObject()->SetActive(false);
    world.Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(world.routines().Count(), 0u);
    EXPECT_EQ(a->resumedFrames.size(), 2u);
    a->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(a->resumedFrames.size(), 2u);
}

TEST_F(RoutineTest, StoppingByHandleAffectsOnlyThatRoutine) {
    Waiter* w = MakeWaiter();
    RoutineHandle first = w->StartRoutine(w->EveryFrame());
    RoutineHandle second = w->StartRoutine(w->WaitForFlag());
    w->StopRoutine(first);
    EXPECT_FALSE(first);
    EXPECT_TRUE(w->IsRunning(second));
    w->flag = true;
    Frames(1);
    EXPECT_EQ(w->finished, 1);
    EXPECT_FALSE(w->IsRunning(second));
    EXPECT_EQ(w->resumedFrames.size(), 1u);
}

TEST_F(RoutineTest, AwaitedSubRoutineHandsBackToItsCaller) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->Parent());
    Frames(1);
    ASSERT_EQ(w->resumedFrames.size(), 2u);
    EXPECT_EQ(w->resumedFrames[0], -1);
    EXPECT_EQ(w->finished, 1);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectRunsOnlyToItsNextWait) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->StopsItself());
    Frames(2);
    EXPECT_EQ(w->resumedFrames, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectStartsNoRoutine) {
    Waiter* w = MakeWaiter();
    w->gameObject()->SetActive(false);
    EXPECT_FALSE(w->StartRoutine(w->EveryFrame()));
    EXPECT_TRUE(w->resumedFrames.empty());
}

}  // namespace
