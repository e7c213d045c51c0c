/*
 * Runs the Animator on a small figure, a root with a Body and an Arm below it, and checks states,
 * events and the values written to the parts. Controllers are built in code as plain data, handed
 * over through Use, and stepped by calling Update with chosen times, so results can be worked out
 * by hand. The order of calls matters: parameters and Play take effect on the states, and the
 * following Update writes the pose. Only the last test lets the world's frame loop do the
 * stepping.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedPropertyTarget.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Keeps the last value written under each property name, so a test can look up what a clip sent to
// a target that is not a transform.
class PropertySink : public Behaviour, public AnimatedPropertyTarget {
public:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, AnimColor, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> sprites;

    void SetAnimatedFloat(std::string_view name, float value) override { floats[std::string(name)] = value; }
    void SetAnimatedColor(std::string_view name, const AnimColor& value) override {
        colors[std::string(name)] = value;
    }
    void SetAnimatedSprite(std::string_view name, std::string_view sprite) override {
        sprites[std::string(name)] = std::string(sprite);
    }
};

// Logs the names for comparing order at a glance and whole events for checking their arguments.
class EventLog : public Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::string> received;
    std::vector<AnimationEvent> details;
    void OnAnimationEvent(const AnimationEvent& event) override {
        received.push_back(event.name);
        details.push_back(event);
    }
};

// A clip that moves a part's x from one value to another over its length.
AnimationClip Slide(std::string name, std::string path, float from, float to, float length = 1.0f, bool loop = false) {
    // Two keys at the clip's ends make a straight line: with the default length and a move from 0
    // to 10, x is ten times the normalized time. Many checks below rest on this.
    return {.name = std::move(name),
            .length = length,
            .loop = loop,
            .curves = {{.path = std::move(path), .property = CurveProperty::PositionX, .keys = {{0, from}, {length, to}}}}};
}

// Idle and Walk by the "Walk" bool, Hit from any state by the "Hit" trigger and back to
// Idle when it ends.
AnimatorController Locomotion() {
    // Parameters without a type are bools. Hit leaves through an exit time with no condition, so
    // it ends by itself, and it turns Body instead of moving it. Idle and Walk loop; Hit does not.
    return {
        .parameters = {{.name = "Walk"}, {.name = "Hit", .type = AnimatorParameterType::Trigger}},
        .clips = {Slide("Idle", "Body", 0, 0, 1, true), Slide("Walk", "Body", 0, 10, 1, true),
                  {.name = "Hit",
                   .length = 0.5f,
                   .curves = {{.path = "Body", .property = CurveProperty::Rotation, .keys = {{0, 0}, {0.5f, 90}}}}}},
        .layers = {{.name = "Base",
                    .states = {{.name = "Idle", .clip = "Idle"}, {.name = "Walk", .clip = "Walk"}, {.name = "Hit", .clip = "Hit"}},
                    .transitions = {{.from = "Idle", .to = "Walk", .conditions = {{.parameter = "Walk"}}},
                                    {.from = "Walk", .to = "Idle", .conditions = {{.parameter = "Walk", .mode = ConditionMode::IsFalse}}},
                                    {.from = kAnyState, .to = "Hit", .conditions = {{.parameter = "Hit"}}},
                                    {.from = "Hit", .to = "Idle", .hasExitTime = true}}}},
    };
}

// Two layers and no transitions: states change only through Play.
AnimatorController Moves() {
    // Rest plays the same clip as Slide at speed 0, so its time stands still. Upper begins in a
    // state without a clip and adds nothing until a test plays one there. Push holds x at 100, far
    // from Slide's 0 to 10, so that a blend of the two layers is easy to see.
    return {
        .parameters = {{.name = "ATKSPD", .type = AnimatorParameterType::Float, .defaultValue = 1}},
        .clips = {Slide("Slide", "Body", 0, 10), Slide("Push", "Body", 100, 100),
                  {.name = "Wave",
                   .length = 1.0f,
                   .curves = {{.path = "Body/Arm", .property = CurveProperty::Rotation, .keys = {{0, 0}, {1, 40}}}}}},
        .layers = {{.name = "Base",
                    .states = {{.name = "Slide", .clip = "Slide", .speedParameter = "ATKSPD"},
                               {.name = "Rest", .clip = "Slide", .speed = 0}}},
                   {.name = "Upper",
                    .states = {{.name = "Empty"}, {.name = "Wave", .clip = "Wave"}, {.name = "Push", .clip = "Push"}}}},
    };
}

class AnimatorTest : public ::testing::Test {
protected:
    // Clip paths are relative to the object that holds the Animator: "Body/Arm" is the arm and an
    // empty path is the root itself.
    AnimatorTest() {
        root = world.CreateObject("Figure");
        body = world.CreateObject("Body", &root->transform());
        arm = world.CreateObject("Arm", &body->transform());
        animator = root->AddComponent<Animator>();
        events = root->AddComponent<EventLog>();
    }

    // Handing over a controller starts from its default state and parameter values, which is what
    // lets the loops over cases reuse one Animator.
    void Use(AnimatorController controller) {
        animator->SetController(std::make_shared<const AnimatorController>(std::move(controller)));
    }

    // Steps the Animator directly and leaves the rest of the world alone. Calling it with many
    // small steps or one large step shows whether a result depends on the frame rate.
    void Steps(int count, float step) {
        for (int i = 0; i < count; ++i) animator->Update(step);
    }

    float bodyX() const { return body->transform().localPosition.x; }

    World world;
    // The objects are created by the world, so these pointers are not deleted here.
    GameObject* root;
    GameObject* body;
    GameObject* arm;
    Animator* animator;
    EventLog* events;
};

TEST_F(AnimatorTest, BoolConditionsSwitchStatesBothWays) {
    Use(Locomotion());
    animator->Update(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    animator->SetBool("Walk", true);
    animator->Update(0.5f);
    EXPECT_TRUE(animator->IsInState("Walk"));
    // The switch and the time step happen in the same Update: Walk is entered and then gets the
    // full 0.5 s, which puts x at 5.
    EXPECT_NEAR(bodyX(), 5.0f, 1e-4f);
    animator->SetBool("Walk", false);
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetBool("Walk"));
}

TEST_F(AnimatorTest, TriggerTakesOneTransitionAndIsConsumedByIt) {
    Use(Locomotion());
    animator->SetTrigger("Hit");
    // Steps of 0.125 add up exactly in binary, so the end of the 0.5 s clip is hit without
    // rounding. Hit is entered here and stands at 0.125 afterwards, then at 0.375 after two more
    // steps. The fourth update brings it to 0.5 and the fifth leaves for Idle.
    animator->Update(0.125f);
    EXPECT_TRUE(animator->IsInState("Hit"));
    Steps(2, 0.125f);
    EXPECT_TRUE(animator->IsInState("Hit")) << "the clip has not ended yet";
    Steps(2, 0.125f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // One full second in Idle. The transition comes from any state, so a trigger still set would
    // be taken again.
    Steps(10, 0.1f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "a consumed trigger must not fire again";

    animator->SetTrigger("Hit");
    // Cleared before an Update could see it, so no transition follows.
    animator->ResetTrigger("Hit");
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ExitTimeHoldsATriggerUntilThePointOfTheNextPass) {
    Use({.parameters = {{.name = "Attack", .type = AnimatorParameterType::Trigger}},
         .clips = {Slide("Idle", "Body", 0, 0, 1, true), Slide("Swing", "Body", 0, 0, 0.5f)},
         .layers = {{.name = "Base",
                     .states = {{.name = "Idle", .clip = "Idle"}, {.name = "Swing", .clip = "Swing"}, {.name = "Recover"}},
                     .transitions = {{.from = "Idle", .to = "Swing", .conditions = {{.parameter = "Attack"}},
                                      .hasExitTime = true, .exitTime = 0.5f},
                                     {.from = "Swing", .to = "Recover", .hasExitTime = true}}}}});
    // The trigger is set after the exit point 0.5 of the first pass, so it has to wait for 1.5 in
    // the second. Seven steps bring Idle from 0.625 to exactly 1.5 and it is still there; the next
    // update finds the point reached and switches.
    Steps(5, 0.125f);  // Idle at 0.625, past this pass's exit point
    animator->SetTrigger("Attack");
    Steps(7, 0.125f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    Steps(1, 0.125f);
    EXPECT_TRUE(animator->IsInState("Swing"));
    // Swing stands at 0.125 after the update that entered it and at 0.375 here. Two more steps
    // reach its end at 0.5 and then leave, as an exit time without a value means the end of the
    // clip.
    Steps(2, 0.125f);
    EXPECT_TRUE(animator->IsInState("Swing"));
    Steps(2, 0.125f);
    EXPECT_TRUE(animator->IsInState("Recover"));
}

TEST_F(AnimatorTest, NumericAndFalseConditionsCompareAgainstTheirThreshold) {
    struct Case {
        AnimatorParameterType type;
        ConditionMode mode;
        float threshold;
        float value;
        bool taken;
    };
    // The rows with a value equal to the threshold show that Greater is strict, as 3 against 3 is
    // not taken.
    const Case cases[] = {
        {AnimatorParameterType::Int, ConditionMode::Greater, 3, 4, true},
        {AnimatorParameterType::Int, ConditionMode::Greater, 3, 3, false},
        {AnimatorParameterType::Int, ConditionMode::Less, 3, 2, true},
        {AnimatorParameterType::Int, ConditionMode::Equals, 2, 2, true},
        {AnimatorParameterType::Int, ConditionMode::Equals, 2, 3, false},
        {AnimatorParameterType::Int, ConditionMode::NotEquals, 2, 3, true},
        {AnimatorParameterType::Float, ConditionMode::Greater, 0.5f, 0.6f, true},
        {AnimatorParameterType::Float, ConditionMode::Less, 0.5f, 0.6f, false},
        {AnimatorParameterType::Bool, ConditionMode::IsFalse, 0, 0, true},
        {AnimatorParameterType::Bool, ConditionMode::IsFalse, 0, 1, false},
    };
    for (const Case& c : cases) {
        // The default 99 differs from the values set below, so a setter without effect would show:
        // a bool would stay true, and IsFalse could not pass. The states have no clips, which
        // conditions do not need.
        Use({.parameters = {{.name = "Grade", .type = c.type, .defaultValue = 99}},
             .layers = {{.name = "Base",
                         .states = {{.name = "Closed"}, {.name = "Open"}},
                         .transitions = {{.from = "Closed", .to = "Open",
                                          .conditions = {{.parameter = "Grade", .mode = c.mode, .threshold = c.threshold}}}}}}});
        // The setter has to match the declared type, since a parameter is not found through the
        // setter of another type.
        if (c.type == AnimatorParameterType::Int) animator->SetInteger("Grade", static_cast<int>(c.value));
        if (c.type == AnimatorParameterType::Float) animator->SetFloat("Grade", c.value);
        if (c.type == AnimatorParameterType::Bool) animator->SetBool("Grade", c.value != 0);
        animator->Update(0.1f);
        EXPECT_EQ(animator->IsInState("Open"), c.taken)
            << "mode " << static_cast<int>(c.mode) << " threshold " << c.threshold << " value " << c.value;
    }
}

TEST_F(AnimatorTest, PlayFindsTheLayerAndKeepsOrSetsTheTime) {
    Use(Moves());
    animator->Play("Slide", 0, 0.5f);
    // A step of zero writes the pose at the time given to Play without moving it on: half of 0 to
    // 10 is 5.
    animator->Update(0.0f);
    EXPECT_NEAR(bodyX(), 5.0f, 1e-4f);
    animator->Update(0.2f);
    // No time is given and Slide is already playing, so the call changes nothing. The next one
    // names a time and jumps to it, although the state is the same.
    animator->Play("Slide");
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.7f, 1e-5f) << "replaying the current state keeps its time";
    animator->Play("Slide", 0, 0.0f);
    EXPECT_EQ(animator->GetNormalizedTime(), 0.0f);

    // With no layer named, the state is searched for across the layers. Wave is found in the upper
    // one, and Slide goes on in the base layer undisturbed.
    animator->Play("Wave");
    EXPECT_TRUE(animator->IsInState("Wave", 1));
    EXPECT_TRUE(animator->IsInState("Slide", 0));
    animator->Update(0.5f);
    EXPECT_NEAR(arm->transform().localRotation, 20.0f, 1e-4f);
    // Here the state does change, so it starts at 0 even without a given time. The upper layer
    // keeps the 0.5 it had reached.
    animator->Play("Rest", 0);
    EXPECT_EQ(animator->GetNormalizedTime(0), 0.0f) << "another state starts from its beginning";
    EXPECT_NEAR(animator->GetNormalizedTime(1), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, AnimatorSpeedAndSpeedParameterScaleTime) {
    struct Case {
        float speed;
        float attackSpeed;
        float expected;
    };
    // The two speeds multiply: half a second at 0.5 and 2 advances the clip by 0.5 * 0.5 * 2 =
    // 0.5. A speed of 0 freezes it at the start.
    const Case cases[] = {{0, 1, 0}, {1, 1, 0.5f}, {2, 1, 1.0f}, {1, 2, 1.0f}, {0.5f, 2, 0.5f}};
    for (const Case& c : cases) {
        Use(Moves());
        // This speed belongs to the Animator and not to the controller, so it is set again for
        // each case.
        animator->speed = c.speed;
        animator->SetFloat("ATKSPD", c.attackSpeed);
        Steps(5, 0.1f);
        EXPECT_NEAR(animator->GetNormalizedTime(), c.expected, 1e-5f) << c.speed << " x " << c.attackSpeed;
        EXPECT_NEAR(bodyX(), c.expected * 10.0f, 1e-3f);
    }
}

AnimatorController Beats(bool loop) {
    // Events sit at the very start and end as well as in the middle. In a loop the end of one pass
    // and the start of the next fall on the same moment, and both have to fire, in that order.
    return {.clips = {{.name = "Beat",
                       .length = 1.0f,
                       .loop = loop,
                       .events = {{.time = 0, .name = "start"}, {.time = 0.5f, .name = "mid"}, {.time = 1, .name = "end"}}}},
            .layers = {{.name = "Base", .states = {{.name = "Beat", .clip = "Beat"}}}}};
}

TEST_F(AnimatorTest, EventsFireOncePerPassOverSmallStepsAndLongJumps) {
    using Names = std::vector<std::string>;
    // Two seconds cover two passes and touch the start of the third, which gives seven events and
    // not six.
    const Names twoLoops{"start", "mid", "end", "start", "mid", "end", "start"};
    struct Case {
        const char* label;
        bool loop;
        int steps;
        float step;
        Names expected;
    };
    // The same list is expected from eight small steps and from one jump of two whole passes, so
    // no event may be lost or doubled by the size of a step. Seven steps of 0.3 reach 2.1 without
    // landing on most event times. The single pass is run for 3 s to show that its events do not
    // come back after the end.
    const Case cases[] = {
        {"loop in quarter steps", true, 8, 0.25f, twoLoops},
        {"loop in one jump", true, 1, 2.0f, twoLoops},
        {"loop in uneven steps", true, 7, 0.3f, {"start", "mid", "end", "start", "mid", "end", "start"}},
        {"single pass runs past its end", false, 12, 0.25f, {"start", "mid", "end"}},
    };
    for (const Case& c : cases) {
        Use(Beats(c.loop));
        // The log lives on the object and outlasts the change of controller, so it is emptied for
        // each case.
        events->received.clear();
        Steps(c.steps, c.step);
        EXPECT_EQ(events->received, c.expected) << c.label;
    }
}

TEST_F(AnimatorTest, PlayingFromALaterTimeSkipsTheEventsBeforeIt) {
    Use(Beats(false));
    animator->Play("Beat", 0, 0.6f);
    // From 0.6 to about 1.1, which passes the event at 1 but starts beyond those at 0 and 0.5.
    Steps(5, 0.1f);
    EXPECT_EQ(events->received, std::vector<std::string>{"end"});
    animator->Play("Beat");
    Steps(5, 0.1f);
    EXPECT_EQ(events->received.size(), 1u) << "keeping the current state fires nothing again";
    animator->Play("Beat", 0, 0.0f);
    // Eleven steps and not ten, so that rounding in the sum cannot leave the time just short of
    // the last event at 1.
    Steps(11, 0.1f);
    EXPECT_EQ(events->received, (std::vector<std::string>{"end", "start", "mid", "end"}));
}

TEST_F(AnimatorTest, EventsReachEveryEnabledReceiverOnTheObjectWithTheirArguments) {
    auto* second = root->AddComponent<EventLog>();
    auto* disabled = root->AddComponent<EventLog>();
    disabled->SetEnabled(false);
    // Sits on a child of the animated object. Events go to the receivers on the Animator's own
    // object, so this one has to stay empty.
    auto* child = body->AddComponent<EventLog>();
    Use({.clips = {{.name = "Cast",
                    .events = {{.time = 0.2f, .name = "PlaySound", .intParameter = 12, .floatParameter = 0.5f,
                                .stringParameter = "hit"}}}},
         .layers = {{.name = "Base", .states = {{.name = "Cast", .clip = "Cast"}}}}});
    // One step from 0 to 0.3 passes the event at 0.2.
    animator->Update(0.3f);
    ASSERT_EQ(events->details.size(), 1u);
    EXPECT_EQ(events->details[0].intParameter, 12);
    EXPECT_EQ(events->details[0].floatParameter, 0.5f);
    EXPECT_EQ(events->details[0].stringParameter, "hit");
    EXPECT_EQ(second->received.size(), 1u);
    EXPECT_TRUE(disabled->received.empty());
    EXPECT_TRUE(child->received.empty());
}

TEST_F(AnimatorTest, ClipsWriteTransformsActiveFlagsAndTargetProperties) {
    auto* sink = body->AddComponent<PropertySink>();
    Use({.clips = {{.name = "Pose",
                    .length = 1.0f,
                    .curves = {{.path = "Body", .property = CurveProperty::PositionX, .keys = {{0, 0}, {1, 10}}},
                               {.path = "Body", .property = CurveProperty::PositionY, .keys = {{0, 0}, {1, -4}}},
                               {.path = "Body", .property = CurveProperty::Rotation, .keys = {{0, 0}, {1, 90}}},
                               {.path = "Body", .property = CurveProperty::ScaleX, .keys = {{0, 1}, {1, 3}}},
                               {.path = "Body", .property = CurveProperty::ScaleY, .keys = {{0, 1}, {1, 1}}},
                               {.path = "", .property = CurveProperty::PositionY, .keys = {{0, 7}}},
                               {.path = "Body/Arm", .property = CurveProperty::Active, .keys = {{0, 1}, {0.4f, 0}}},
                               {.path = "Body", .name = "flipX", .keys = {{0, 0}, {0.5f, 1, Interpolation::Step}}}},
                    .colorCurves = {{.path = "Body", .name = "tint", .keys = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}}}},
                    .spriteCurves = {{.path = "Body", .keys = {{0, "idle_0"}, {0.5f, "idle_1"}}}}}},
         .layers = {{.name = "Base", .states = {{.name = "Pose", .clip = "Pose"}}}}});
    // Between the arm's keys 1 at 0 and 0 at 0.4, a straight blend would give 0.5 here. The flag
    // holds the earlier key instead, so the arm stays shown until 0.4.
    animator->Update(0.2f);
    EXPECT_TRUE(arm->activeSelf()) << "active flags switch at their keys, not halfway";
    // Now at 0.5, halfway through the clip: x is half of 10, the rotation half of 90, and the
    // scale halfway from 1 to 3. The second keys of flipX and of the sprite curve lie exactly here
    // and already count.
    animator->Update(0.3f);
    const Transform& t = body->transform();
    EXPECT_NEAR(t.localPosition.x, 5.0f, 1e-4f);
    EXPECT_NEAR(t.localPosition.y, -2.0f, 1e-4f);
    EXPECT_NEAR(t.localRotation, 45.0f, 1e-4f);
    EXPECT_NEAR(t.localScale.x, 2.0f, 1e-4f);
    EXPECT_EQ(t.localScale.y, 1.0f);
    // An empty path writes to the root, and a single key holds its value at any time.
    EXPECT_EQ(root->transform().localPosition.y, 7.0f);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(sink->floats["flipX"], 1.0f);
    EXPECT_EQ(sink->colors["tint"], (AnimColor{1, 0.5f, 0.5f, 1}));
    // The sprite curve has no name of its own, so its value arrives under "sprite".
    EXPECT_EQ(sink->sprites["sprite"], "idle_1");
}

TEST_F(AnimatorTest, CrossfadeBlendsValuesOverItsDuration) {
    // Both clips hold constant values, 0 against 10, so x shows the fade's weight directly. Their
    // lengths differ, which matters for a duration that is not fixed.
    auto blend = [](bool fixedDuration, float duration) {
        return AnimatorController{
            .parameters = {{.name = "Walk"}},
            .clips = {{.name = "Idle",
                       .length = 2.0f,
                       .loop = true,
                       .curves = {{.path = "Body", .property = CurveProperty::PositionX, .keys = {{0, 0}}},
                                  {.path = "Body/Arm", .property = CurveProperty::Active, .keys = {{0, 1}}}}},
                      {.name = "Walk",
                       .loop = true,
                       .curves = {{.path = "Body", .property = CurveProperty::PositionX, .keys = {{0, 10}}},
                                  {.path = "Body/Arm", .property = CurveProperty::Active, .keys = {{0, 0}}}}}},
            .layers = {{.name = "Base",
                        .states = {{.name = "Idle", .clip = "Idle"}, {.name = "Walk", .clip = "Walk"}},
                        .transitions = {{.from = "Idle", .to = "Walk", .conditions = {{.parameter = "Walk"}},
                                         .duration = duration, .fixedDuration = fixedDuration}}}}};
    };
    // Both controllers fade for 0.4 s. The first gives the time in seconds, the second as a
    // fraction of the source clip: 0.2 of Idle's 2 s.
    for (const AnimatorController& controller : {blend(true, 0.4f), blend(false, 0.2f)}) {
        Use(controller);
        animator->SetBool("Walk", true);
        animator->Update(0.1f);
        EXPECT_TRUE(animator->IsInTransition());
        EXPECT_TRUE(animator->IsInState("Walk")) << "the target is the current state while fading";
        // A quarter of the fade has passed: 0.1 / 0.4 of the way from 0 to 10.
        EXPECT_NEAR(bodyX(), 2.5f, 1e-4f);
        EXPECT_TRUE(arm->activeSelf());
        animator->Update(0.1f);
        EXPECT_NEAR(bodyX(), 5.0f, 1e-4f);
        // Active flags cannot be mixed, so the arm keeps the source's value up to this point and
        // takes the target's 0 from a weight of one half.
        EXPECT_FALSE(arm->activeSelf()) << "switches flip at half weight";
        animator->Update(0.2f);
        EXPECT_FALSE(animator->IsInTransition());
        EXPECT_EQ(bodyX(), 10.0f);
    }
}

TEST_F(AnimatorTest, LayersPlayIndependentlyAndBlendSharedValuesByWeight) {
    Use(Moves());
    // Wave goes from 0.5 to 0.75 of its turn to 40, which is 30. It has no curve for Body's
    // position, so the upper layer leaves x to the base layer even at full weight.
    animator->Play("Wave", 1, 0.5f);
    animator->Update(0.25f);
    EXPECT_NEAR(bodyX(), 2.5f, 1e-4f);
    EXPECT_NEAR(arm->transform().localRotation, 30.0f, 1e-4f);

    animator->Play("Push", 1);
    // Both layers now write x. Slide has reached 0.5 and gives 5, Push gives 100, and a weight of
    // 0.5 puts the result halfway, at 52.5.
    animator->SetLayerWeight(1, 0.5f);
    animator->Update(0.25f);
    EXPECT_NEAR(bodyX(), (5.0f + 100.0f) / 2, 1e-3f);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
    // A weight of 0 takes the layer out of the result while the base layer goes on to 0.75.
    animator->SetLayerWeight(1, 0.0f);
    animator->Update(0.25f);
    EXPECT_NEAR(bodyX(), 7.5f, 1e-4f);
}

TEST_F(AnimatorTest, DisablingPausesAndHidingTheObjectRestartsIt) {
    Use(Locomotion());
    animator->SetBool("Walk", true);
    Steps(3, 0.1f);
    // A disabled Animator ignores even a direct Update, so the time stays at 0.3 and goes on from
    // there once it is enabled.
    animator->SetEnabled(false);
    Steps(3, 0.1f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.3f, 1e-5f);
    animator->SetEnabled(true);
    animator->Update(0.1f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.4f, 1e-5f);

    // Hiding the object goes further than disabling the component: the state, its time and the
    // parameters all return to their defaults.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetNormalizedTime(), 0.0f);
    EXPECT_FALSE(animator->GetBool("Walk"));

    // With this set, the same hiding and showing keeps both the state and the parameter values.
    animator->keepStateOnDisable = true;
    animator->SetBool("Walk", true);
    Steps(2, 0.1f);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_TRUE(animator->GetBool("Walk"));
}

TEST_F(AnimatorTest, MistakesAreReportedOnceAndTheRestStillPlays) {
    testing::internal::CaptureStderr();
    // Holds three mistakes of its own: a path with no object, a named property on a part without a
    // target component, and a transition to a state that does not exist. The curve for Body's x is
    // sound and has to go on working.
    Use({.parameters = {{.name = "Walk"}},
         .clips = {{.name = "Run",
                    .curves = {{.path = "Ghost/Leg", .property = CurveProperty::Rotation, .keys = {{0, 5}}},
                               {.path = "Body", .property = CurveProperty::PositionX, .keys = {{0, 3}}},
                               {.path = "Body", .name = "flipX", .keys = {{0, 1}}}}}},
         .layers = {{.name = "Base",
                     .states = {{.name = "Run", .clip = "Run"}},
                     .transitions = {{.from = "Run", .to = "Fly", .conditions = {{.parameter = "Walk"}}}}}}});
    for (int i = 0; i < 3; ++i) {
        animator->Update(0.1f);
        animator->SetBool("Jump", true);
        // Walk exists, but as a bool, so asking for it as an int counts as a mistake too.
        animator->SetInteger("Walk", 1);
        animator->Play("Swim");
        // Connects the controller to the parts anew, so the same bad paths are met again and must
        // still not be reported twice.
        animator->Rebind();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* message : {"has no part 'Ghost/Leg'", "has no animated property target on part 'Body'",
                                "has no parameter 'Jump'", "has no int parameter 'Walk'", "has no state 'Swim'",
                                "'Run' -> 'Fly'"}) {
        size_t count = 0;
        // Counts every occurrence by searching on from one character after the last hit.
        for (size_t at = log.find(message); at != std::string::npos; at = log.find(message, at + 1)) ++count;
        EXPECT_EQ(count, 1u) << message << "\n" << log;
    }
    // The position curve was applied in spite of the faulty ones beside it.
    EXPECT_EQ(bodyX(), 3.0f);
    EXPECT_TRUE(animator->IsInState("Run"));
}

class LateOverride : public Behaviour {
public:
    // Writes -1, a value outside the clip's 0 to 10, so it cannot be mistaken for the animation's
    // own result.
    void LateUpdate() override { transform()->Find("Body")->localPosition.x = -1.0f; }
};

TEST_F(AnimatorTest, FrameLoopStepsItInUpdateBeforeLateUpdate) {
    Use(Moves());
    root->AddComponent<LateOverride>();
    // The clip puts x at 2.5 in this frame. Finding -1 afterwards shows that LateUpdate came
    // later, which game code needs in order to correct a pose. The time of 0.25 shows that the
    // frame stepped the Animator once.
    world.Frame(0.25f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25f, 1e-5f);
    EXPECT_EQ(bodyX(), -1.0f);
}

}  // namespace
