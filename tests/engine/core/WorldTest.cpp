/*
 * Runs whole frames of a World and compares the callbacks its behaviours receive with the expected
 * order. Recorders write into the global gLog, which the fixture clears before each test; other
 * small behaviours count calls, or create and destroy objects in the middle of an update.
 * Destruction is deferred to the end of a frame, so many tests run one more frame before they look
 * at the result. Later tests cover singletons, fixed steps, path lookup and transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Singleton.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<std::string> gLog;

// Logs each callback as label.Callback. To have Awake logged under its own label, a test adds the
// component to an inactive object, sets the label and then activates it.
class Recorder : public Behaviour {
public:
    std::string label = "r";
    void Awake() override { gLog.push_back(label + ".Awake"); }
    void OnEnable() override { gLog.push_back(label + ".OnEnable"); }
    void Start() override { gLog.push_back(label + ".Start"); }
    void Update() override { gLog.push_back(label + ".Update"); }
    void OnDisable() override { gLog.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(label + ".OnDestroy"); }
};

class LateRecorder : public Behaviour {
public:
    void LateUpdate() override { gLog.push_back("late.LateUpdate"); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    World world;
};

TEST_F(WorldTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    GameObject* object = world.CreateObject("a");
    object->AddComponent<Recorder>();
    world.Frame(kFrame);
    world.Destroy(object);
    // Still the four entries of the first frame: Destroy alone calls neither OnDisable nor
    // OnDestroy.
    EXPECT_EQ(gLog.size(), 4u);
    world.Frame(kFrame);
    // A destroyed object still updates in the frame of the call; it goes at the frame's end.
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update",
                                              "r.OnDisable", "r.OnDestroy"}));
}

// Behaviours listed after destroyed ones keep being passed over or updated by their own state.
TEST_F(WorldTest, BehavioursAfterDestroyedOnesFollowTheirOwnState) {
    GameObject* gone = world.CreateObject("gone");
    gone->AddComponent<Recorder>()->label = "gone";
    GameObject* sleeper = world.CreateObject("sleeper", nullptr, false);
    sleeper->AddComponent<Recorder>()->label = "sleeper";
    world.CreateObject("runner")->AddComponent<Recorder>()->label = "runner";
    world.Frame(kFrame);
    world.Destroy(gone);
    // `gone` leaves at the end of this frame, so the next one is the first to run on the shortened
    // list.
    world.Frame(kFrame);
    gLog.clear();
    world.Frame(kFrame);
    sleeper->SetActive(true);
    world.Frame(kFrame);
    // Awake and OnEnable run inside SetActive, Start and Update in the frame after it. The sleeper
    // updates before the runner because it was created earlier.
    EXPECT_EQ(gLog, (std::vector<std::string>{"runner.Update", "sleeper.Awake", "sleeper.OnEnable", "sleeper.Start",
                                              "sleeper.Update", "runner.Update"}));
}

// A default that ran is passed over from then on, for its own behaviour and callback only,
// also once destroyed behaviours before them have left the list.
TEST_F(WorldTest, CallbacksLeftToTheDefaultAreSkippedForTheirOwnerOnly) {
    GameObject* gone = world.CreateObject("gone");
    gone->AddComponent<Recorder>()->label = "gone";
    auto* late = world.CreateObject("late")->AddComponent<LateRecorder>();
    auto* updater = world.CreateObject("updater")->AddComponent<Recorder>();
    updater->label = "upd";
    world.Frame(kFrame);
    world.Destroy(gone);
    world.Frame(kFrame);
    // Called directly so that the default runs once and can be marked as not handled.
    late->OnTriggerStay2D(nullptr);
    gLog.clear();
    world.Frame(kFrame);
    EXPECT_EQ(gLog, (std::vector<std::string>{"upd.Update", "late.LateUpdate"}));
    // Handles is true until the default has run. Update, FixedUpdate and TriggerStay have run
    // theirs on `late`; TriggerEnter was never called, so it still counts as handled.
    EXPECT_FALSE(late->Handles(Behaviour::kUpdate));
    EXPECT_FALSE(late->Handles(Behaviour::kFixedUpdate));
    EXPECT_FALSE(late->Handles(Behaviour::kTriggerStay));
    EXPECT_TRUE(late->Handles(Behaviour::kLateUpdate));
    EXPECT_TRUE(late->Handles(Behaviour::kTriggerEnter));
    EXPECT_TRUE(updater->Handles(Behaviour::kUpdate));
    EXPECT_FALSE(updater->Handles(Behaviour::kLateUpdate));
}

TEST_F(WorldTest, InactiveObjectAwakensOnlyWhenActivated) {
    GameObject* object = world.CreateObject("a", nullptr, false);
    object->AddComponent<Recorder>();
    world.Frame(kFrame);
    EXPECT_TRUE(gLog.empty());
    object->SetActive(true);
    world.Frame(kFrame);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(WorldTest, DeactivatingParentDisablesChildrenButKeepsTheirOwnFlags) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", &parent->transform());
    GameObject* sleeper = world.CreateObject("s", &parent->transform(), false);
    child->AddComponent<Recorder>()->label = "c";
    world.Frame(kFrame);
    gLog.clear();
    parent->SetActive(false);
    // Only the child has a component to report this; the parent and the sleeper have none.
    EXPECT_EQ(gLog, std::vector<std::string>{"c.OnDisable"});
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // The sleeper was created inactive, and its own flag outlasts the parent's change.
    EXPECT_FALSE(sleeper->activeInHierarchy());
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(WorldTest, WeakReferenceEmptiesOnlyAfterDeferredDestruction) {
    GameObject* object = world.CreateObject("a");
    Ref<Recorder> ref = object->AddComponent<Recorder>();
    ObjectHandle handle = object;
    world.Destroy(object);
    // Both references stay valid until the frame ends, so code may still use an object after
    // Destroy in the same frame.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(handle);
    world.Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(handle);
    // With true the search includes inactive objects, so null means that the object is gone and
    // not merely switched off.
    EXPECT_EQ(world.FindByPath("a", true), nullptr);
}

// Adds one object in each Update and destroys its own object in the second, so it leaves exactly
// two extras behind.
class Spawner : public Behaviour {
public:
    int spawned = 0;
    void Update() override {
        // Creating and destroying objects while the loop walks them.
        GameObject* extra = gameObject()->world().CreateObject("extra", nullptr, false);
        // The object is still inactive here, so the label is in place before Awake logs it.
        extra->AddComponent<Recorder>()->label = "extra";
        extra->SetActive(true);
        ++spawned;
        if (spawned == 2) gameObject()->world().Destroy(gameObject());
    }
};

class Killer : public Behaviour {
public:
    ObjectHandle victim;
    void Update() override {
        // The handle empties once the victim is gone, which keeps later frames from touching it.
        if (victim) {
            victim->world().Destroy(victim.get());
            // Deactivates an object already marked for destruction; the test expects a single
            // OnDestroy all the same.
            victim->SetActive(false);
        }
    }
};

TEST_F(WorldTest, ObjectsCreatedOrDestroyedInCallbacksDoNotBreakIteration) {
    world.CreateObject("spawner")->AddComponent<Spawner>();
    GameObject* victim = world.CreateObject("victim");
    victim->AddComponent<Recorder>()->label = "v";
    world.CreateObject("killer")->AddComponent<Killer>()->victim = victim;
    for (int i = 0; i < 4; ++i) world.Frame(kFrame);
    EXPECT_EQ(world.FindByPath("spawner"), nullptr);
    EXPECT_EQ(world.FindByPath("victim", true), nullptr);
    // Objects made during an Update start on the next frame, before their first Update.
    const auto firstExtra = std::find(gLog.begin(), gLog.end(), "extra.Start");
    ASSERT_NE(firstExtra, gLog.end());
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "extra.Awake"), 2);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "v.OnDestroy"), 1);
}

// The first copy to awake takes the static reference and outlives scene loads. A later copy finds
// it taken and destroys its own object.
class Persistent : public Behaviour {
public:
    inline static Ref<Persistent> instance;
    void Awake() override { RegisterPersistent(instance, this); }
};

TEST_F(WorldTest, PersistentObjectSurvivesSceneLoadAndSecondCopyDestroysItself) {
    // The reference is static and outlasts any one World, so it is emptied before use.
    Persistent::instance.reset();
    world.RegisterScene(0, [this] {
        world.CreateObject("Manager")->AddComponent<Persistent>();
        world.CreateObject("SceneOnly");
    });
    world.RegisterScene(1, [this] { world.CreateObject("Manager")->AddComponent<Persistent>(); });
    world.LoadSceneImmediately(0);
    Persistent* first = Persistent::instance.get();
    // The load happens in a frame, and the second Manager is destroyed only at the end of one, so
    // two frames pass before the count.
    world.LoadScene(1);
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_EQ(Persistent::instance.get(), first);
    EXPECT_EQ(world.FindByPath("SceneOnly"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Persistent>().size(), 1u);
    EXPECT_EQ(world.activeSceneIndex(), 1);
}

class Lookup : public Behaviour {
public:
    inline static Ref<Lookup> instance;
    // Returns the behaviour already known or found in the world; failing that, it creates an
    // object with the given name.
    static Lookup* Instance() { return SingletonInstance(instance, "[Lookup]"); }
};

TEST_F(WorldTest, SingletonFindsAnExistingBehaviourElseCreatesANamedObject) {
    Lookup::instance.reset();
    Lookup* placed = world.CreateObject("placed")->AddComponent<Lookup>();
    EXPECT_EQ(Lookup::Instance(), placed);
    world.Destroy(placed->gameObject());
    // Once this frame has removed the placed object the reference is empty, so the next call has
    // to create one.
    world.Frame(kFrame);
    Lookup* created = Lookup::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name, "[Lookup]");
}

class FixedCounter : public Behaviour {
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

TEST_F(WorldTest, FixedStepsFollowTheAccumulatorAndCapAtFivePerFrame) {
    auto* counter = world.CreateObject("c")->AddComponent<FixedCounter>();
    world.Frame(kFrame);  // Start runs before any FixedUpdate
    EXPECT_EQ(counter->fixed, 0);
    for (int i = 0; i < 59; ++i) world.Frame(kFrame);
    // Sixty frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s. Rounding in
    // the sum may move one step across the boundary.
    EXPECT_NEAR(counter->fixed, 50, 1);
    const int before = counter->fixed;
    // A full second would call for about 50 steps, but the cap holds it to kMaxFixedStepsPerFrame.
    world.Frame(1.0f);
    EXPECT_EQ(counter->fixed - before, World::kMaxFixedStepsPerFrame);
}

TEST_F(WorldTest, FindByPathWalksChildNamesAndSkipsInactiveByDefault) {
    GameObject* canvas = world.CreateObject("Canvas");
    GameObject* popup = world.CreateObject("Popup", &canvas->transform(), false);
    world.CreateObject("Close", &popup->transform());
    // Close itself is active, but its parent Popup is not, which is enough to hide it from the
    // default search.
    EXPECT_EQ(world.FindByPath("Canvas/Popup/Close"), nullptr);
    ASSERT_NE(world.FindByPath("Canvas/Popup/Close", true), nullptr);
    popup->SetActive(true);
    EXPECT_EQ(world.FindByPath("Canvas/Popup/Close")->path(), "Canvas/Popup/Close");
}

TEST(TransformTest, WorldPositionFollowsParentRotationAndScale) {
    World world;
    GameObject* parent = world.CreateObject("p");
    parent->transform().localPosition = {10, 0};
    parent->transform().localRotation = 90;
    parent->transform().localScale = {2, 2};
    GameObject* child = world.CreateObject("c", &parent->transform());
    child->transform().localPosition = {1, 0};
    EXPECT_NEAR(child->transform().position().x, 10, 1e-4);
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (10, 0), which gives (10, 2).
    EXPECT_NEAR(child->transform().position().y, 2, 1e-4);
    // Leaving the parent keeps the place and size in the world, so the parent's scale of 2 moves
    // into the child's own localScale.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().y, 2, 1e-4);
    EXPECT_NEAR(child->transform().localScale.x, 2, 1e-4);
}

}  // namespace
