/*
 * Drives coroutine routines through World::Frame and checks when each one resumes, in what order,
 * and what stops it. Waiter's routines note the frames they ran in, for tests of a single
 * behaviour; several Loggers write ids into one vector of the fixture, which shows the order
 * inside a pass. A routine runs inside StartRoutine up to its first wait, so it can leave entries
 * before any frame has run. Tests of order clear those away first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Its routines leave their traces in public fields. resumedFrames holds frame numbers, or fixed
// markers such as -1 where only the order matters.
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
        // The parent goes on in the same resumption in which the child ends, without a frame
        // between them.
        co_await Child();
        resumedFrames.push_back(Time::frameCount);
        ++finished;
    }
    Routine StopsItself() {
        resumedFrames.push_back(1);
        // Deactivation stops the object's routines, yet this body is still running and goes on to
        // its next co_await. So 2 is recorded and 3 is not.
        gameObject()->SetActive(false);
        resumedFrames.push_back(2);
        co_await NextFrame{};
        resumedFrames.push_back(3);
    }
};

// gtest builds a new fixture for each test, so no objects or routines carry over in `world`.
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
    // Six frames of 1/60 s make up 0.1 s. The second wait counts from the frame that ended the
    // first, hence 12.
    EXPECT_EQ(w->resumedFrames[0], startFrame + 6);
    EXPECT_EQ(w->resumedFrames[1], startFrame + 12);
}

TEST_F(RoutineTest, RoutineRunsAtOnceUntilItsFirstWait) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->EveryFrame());
    // The one entry comes from StartRoutine itself; three frames then bring it to four.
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
    // Destroy takes effect at the end of the frame, so the routine count is read only after
    // another one has run.
    world.Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(world.routines().Count(), 0u);
    EXPECT_EQ(a->resumedFrames.size(), 2u);
    a->gameObject()->SetActive(true);
    Frames(2);
    // Activating the object again does not bring its stopped routines back.
    EXPECT_EQ(a->resumedFrames.size(), 2u);
}

TEST_F(RoutineTest, StoppingByHandleAffectsOnlyThatRoutine) {
    Waiter* w = MakeWaiter();
    RoutineHandle first = w->StartRoutine(w->EveryFrame());
    RoutineHandle second = w->StartRoutine(w->WaitForFlag());
    w->StopRoutine(first);
    // StopRoutine also empties the handle passed to it.
    EXPECT_FALSE(first);
    EXPECT_TRUE(w->IsRunning(second));
    w->flag = true;
    Frames(1);
    EXPECT_EQ(w->finished, 1);
    EXPECT_FALSE(w->IsRunning(second));
    // The single entry dates from the start; the stopped routine added none in the frame that
    // followed.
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
    // The handle comes back empty and the body has not run at all, not even up to its first wait.
    EXPECT_FALSE(w->StartRoutine(w->EveryFrame()));
    EXPECT_TRUE(w->resumedFrames.empty());
}

// Routines of several behaviours writing one log, to see the order within a pass.
class Logger : public Behaviour {
public:
    std::vector<int>* log = nullptr;
    Logger* other = nullptr;
    RoutineHandle otherRoutine;
    bool flag = false;

    Routine EveryFrame(int id) {
        while (true) {
            log->push_back(id);
            co_await NextFrame{};
        }
    }
    // Due again at once: a pass that visited it twice would log it twice.
    Routine WithoutPause(int id) {
        while (true) {
            log->push_back(id);
            co_await Seconds(0.0f);
        }
    }
    Routine StopsTheOtherNextFrame(int id) {
        co_await NextFrame{};
        log->push_back(id);
        // otherRoutine is read only after the wait, so a test may fill it in after starting this
        // routine.
        other->StopRoutine(otherRoutine);
    }
    Routine StartsTheOtherNextFrame(int id) {
        co_await NextFrame{};
        log->push_back(id);
        // The new routine logs id + 1 at once, inside this call.
        other->StartRoutine(other->WithoutPause(id + 1));
    }
    Routine RaisesTheOthersFlagNextFrame(int id) {
        co_await NextFrame{};
        log->push_back(id);
        other->flag = true;
    }
    Routine WaitsForItsFlag(int id) {
        co_await Until([this] { return flag; });
        log->push_back(id);
    }
    Routine AsksAConditionThatStopsIt(int id) {
        co_await Until([this] {
            // The condition stops the very routine that is waiting on it. Although it then returns
            // true, the routine must not resume.
            StopAllRoutines();
            return true;
        });
        log->push_back(id);
    }
    Routine StopsAllOfItsOwnNextFrame(int id) {
        co_await NextFrame{};
        log->push_back(id);
        StopAllRoutines();
        // As with deactivation, the running body is not cut off: id + 1 is still logged, while id
        // + 2 after the wait is not.
        log->push_back(id + 1);
        co_await NextFrame{};
        log->push_back(id + 2);
    }
    Routine Innermost(int id) {
        co_await NextFrame{};
        log->push_back(id);
    }
    Routine Middle(int id) {
        co_await Innermost(id + 1);
        log->push_back(id);
    }
    Routine Outer(int id) {
        // The ids grow inwards, so Outer(1) logs 3, 2, 1 as the calls return.
        co_await Middle(id + 1);
        log->push_back(id);
    }
    Routine EveryFixedStep(int id) {
        while (true) {
            log->push_back(id);
            co_await FixedStep{};
        }
    }
    Routine AtEveryEndOfFrame(int id) {
        while (true) {
            log->push_back(id);
            co_await EndOfFrame{};
        }
    }
};

class RoutineOrderTest : public RoutineTest {
protected:
    Logger* MakeLogger() {
        auto* logger = world.CreateObject("l")->AddComponent<Logger>();
        logger->log = &log;
        return logger;
    }
    // The log of the next frame alone.
    std::vector<int> NextFrameLog() {
        // Drops what the routines logged while being started, along with the entries of earlier
        // frames.
        log.clear();
        world.Frame(kFrame);
        return log;
    }
    std::vector<int> log;
};

TEST_F(RoutineOrderTest, ARoutineStoppedByAnEarlierOneOfThePassIsNotResumed) {
    Logger* a = MakeLogger();
    Logger* b = MakeLogger();
    a->other = b;
    a->StartRoutine(a->StopsTheOtherNextFrame(1));
    a->otherRoutine = b->StartRoutine(b->EveryFrame(2));
    // Routine 2 was due in this same pass but comes after the one that stops it, so it logs
    // nothing.
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{1}));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{}));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineOrderTest, ARoutineStartedDuringAPassWaitsForTheNext) {
    Logger* a = MakeLogger();
    a->other = MakeLogger();
    a->StartRoutine(a->StartsTheOtherNextFrame(1));
    // The 2 here is logged by the start itself. Had the pass also visited the new routine, which
    // is due at once, a second 2 would follow.
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{1, 2}));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{2}));
}

TEST_F(RoutineOrderTest, AnUntilConditionIsAskedAtItsTurnInThePass) {
    // Raised by a routine started earlier, the flag is seen in the same frame; by one
    // started later, only in the next.
    Logger* raiser = MakeLogger();
    Logger* waiter = MakeLogger();
    raiser->other = waiter;
    raiser->StartRoutine(raiser->RaisesTheOthersFlagNextFrame(1));
    waiter->StartRoutine(waiter->WaitsForItsFlag(2));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{1, 2}));

    // A flag still raised from the first half would satisfy the new wait at once.
    waiter->flag = false;
    waiter->StartRoutine(waiter->WaitsForItsFlag(4));
    raiser->StartRoutine(raiser->RaisesTheOthersFlagNextFrame(3));
    // The waiter now comes first in the pass and finds the flag down. It is raised later in that
    // pass, so 4 is logged a frame later.
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{3}));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{4}));
}

TEST_F(RoutineOrderTest, AConditionThatStopsItsOwnRoutineEndsIt) {
    Logger* a = MakeLogger();
    a->StartRoutine(a->AsksAConditionThatStopsIt(1));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{}));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineOrderTest, StoppingAllFromInsideARoutineSkipsItsLaterOnesAndEndsItAtItsWait) {
    Logger* a = MakeLogger();
    a->StartRoutine(a->StopsAllOfItsOwnNextFrame(1));
    a->StartRoutine(a->EveryFrame(9));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{1, 2}));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{}));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineOrderTest, NestedSubRoutinesUnwindInOneResumptionAndStopAsOne) {
    Logger* a = MakeLogger();
    a->StartRoutine(a->Outer(1));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{3, 2, 1}));
    RoutineHandle stopped = a->StartRoutine(a->Outer(1));
    // The handle belongs to the outermost routine, while the innermost is the one waiting.
    // Stopping it ends the whole chain.
    a->StopRoutine(stopped);
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{}));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineOrderTest, AfterManyEndRoutinesKeepCreationOrderAndNewOnesComeLast) {
    constexpr int kRoutines = 40;
    constexpr int kStopped = 10;
    Logger* a = MakeLogger();
    std::vector<RoutineHandle> handles;
    for (int id = 0; id < kRoutines; ++id) handles.push_back(a->StartRoutine(a->EveryFrame(id)));
    for (int id = 0; id < kStopped; ++id) a->StopRoutine(handles[static_cast<size_t>(id)]);
    // The newcomers take the places the stopped ones left.
    for (int id = 100; id < 105; ++id) a->StartRoutine(a->EveryFrame(id));
    // 30 of the first 40 are left, ids 10 to 39, followed by 100 to 104. Resuming by place instead
    // of by age would put the newcomers first.
    std::vector<int> expected;
    for (int id = kStopped; id < kRoutines; ++id) expected.push_back(id);
    for (int id = 100; id < 105; ++id) expected.push_back(id);
    EXPECT_EQ(NextFrameLog(), expected);
    EXPECT_EQ(NextFrameLog(), expected);
    EXPECT_EQ(world.routines().Count(), expected.size());
}

TEST_F(RoutineOrderTest, AStaleHandleLeavesTheRoutineThatReusedItsPlaceAlone) {
    Logger* a = MakeLogger();
    RoutineHandle first = a->StartRoutine(a->EveryFrame(1));
    // Copied before the stop, because StopRoutine empties the handle it is given.
    const RoutineHandle stale = first;
    a->StopRoutine(first);
    const RoutineHandle second = a->StartRoutine(a->EveryFrame(2));
    EXPECT_NE(stale, second);
    EXPECT_FALSE(a->IsRunning(stale));
    // StopRoutine needs a handle it can change, and `stale` is const.
    RoutineHandle staleCopy = stale;
    a->StopRoutine(staleCopy);
    EXPECT_TRUE(a->IsRunning(second));
    EXPECT_EQ(NextFrameLog(), (std::vector<int>{2}));
}

TEST_F(RoutineOrderTest, FixedStepAndEndOfFrameWaitsResumeInTheirPasses) {
    Logger* a = MakeLogger();
    a->StartRoutine(a->AtEveryEndOfFrame(1));
    a->StartRoutine(a->EveryFrame(2));
    a->StartRoutine(a->EveryFixedStep(3));
    log.clear();
    // Two fixed steps fit in this frame, so 3 is logged twice, then the ordinary pass logs 2 and
    // the end of the frame 1. The routines were started in the opposite order, so the result
    // follows the passes and not their age.
    world.Frame(2.0f * Time::fixedDeltaTime);
    EXPECT_EQ(log, (std::vector<int>{3, 3, 2, 1}));
}

}  // namespace
