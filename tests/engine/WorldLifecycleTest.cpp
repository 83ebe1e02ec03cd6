/*
 * Drives a World frame by frame and checks what its components, routines, messages and scenes do,
 * and in which order. Recorder components append their callbacks to a shared log that the tests
 * compare as a sequence; other small components throw, wait, count or relay messages. Tests
 * usually build objects, call Step to run frames, then look at the log, the console, handles or
 * counters. The last test needs no fixture and creates and ends several worlds itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Messages.hpp"
#include "engine/Time.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Global so that several components write into one sequence; the fixture empties it before each
// test.
std::vector<std::string> g_log;

class Recorder : public Component {
public:
    // Set after AddComponent returns, so on an active runtime object Awake and OnEnable are
    // already logged under the default "r".
    std::string tag = "r";

protected:
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

class Early : public Recorder {
public:
    // Lower values update earlier: -100 runs before a plain Recorder, which declares no order of
    // its own, and 100 runs after it.
    static constexpr int ExecutionOrder = -100;
};
class Late : public Recorder {
public:
    static constexpr int ExecutionOrder = 100;
};

class Thrower : public Component {
protected:
    // Throws on each update, so it also fires again in later frames of the same test.
    void Update() override { throw std::runtime_error("boom"); }
};

// Asks for content that cannot be read, as a component that instantiates a broken template does.
class ContentReader : public Component {
protected:
    // The type of the exception matters: a SerializationError ends the run, while the
    // runtime_error above costs only the callback.
    void Update() override { throw SerializationError("data/Enemies/Brute.json: object 'Brute': unknown type 'X'"); }
};

class Waiter : public Component {
public:
    bool scaledDone = false, unscaledDone = false;
    int frames = 0;
    Routine WaitScaled() {
        co_await WaitSeconds{0.5f};
        scaledDone = true;
    }
    Routine WaitUnscaled() {
        co_await WaitUnscaledSeconds{0.5f};
        unscaledDone = true;
    }
    // Counts before it yields, so frames is 1 as soon as the routine starts. It has no end of its
    // own and runs until its host stops it.
    Routine Count() {
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    }
};

class Receiver : public Component {
public:
    int hits = 0;
    int last = 0;
    void Ping() { ++hits; }
    // Takes its argument by const reference; the tests send a plain int, such as 7, under the
    // registered name.
    void Take(const int& v) { last = v; }
};

/// Answers a ping by sending another message down its own object and its children.
class Relay : public Component {
public:
    int relayed = 0;
    void Ping() {
        ++relayed;
        // Runs inside the delivery of the outer Ping, so a second broadcast starts and finishes
        // before the first one moves on.
        Owner().BroadcastMessage("Take", relayed);
    }
};

class WorldLifecycle : public TestSupport::EngineFixture {
protected:
    // The log outlives a single test, and leftover entries would break the exact comparisons.
    void SetUp() override { g_log.clear(); }
};

TEST_F(WorldLifecycle, RuntimeObjectWakesAtOnceAndStartsBeforeItsFirstFrame) {
    SceneObject* o = world->CreateObject("A");
    o->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // One frame is enough for both: Start runs just before the component's first Update.
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(WorldLifecycle, SceneObjectsAllWakeBeforeAnyStarts) {
    AddScene("S", [](World& w) {
        // The tags set here show up in the Awake entries, which proves that waking waits until the
        // scene function has finished building its objects.
        auto* a = w.CreateObject("A")->AddComponent<Recorder>();
        a->tag = "a";
        auto* b = w.CreateObject("B")->AddComponent<Recorder>();
        b->tag = "b";
    });
    world->LoadSceneImmediate("S");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Step();
    // Entries 0 to 3 are the waking calls, so index 4 is the first thing the frame itself logs.
    EXPECT_EQ(g_log[4], "a.Start");
    EXPECT_EQ(g_log[5], "b.Start");
}

TEST_F(WorldLifecycle, InactiveObjectDoesNotWakeUntilActivated) {
    SceneObject* o = world->CreateObject("A");
    o->SetActive(false);
    // Adding to an inactive object holds Awake back as well as OnEnable; both then run inside
    // SetActive(true), without needing a frame.
    o->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(g_log.empty());
    o->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(WorldLifecycle, ExecutionOrderIsByTypeThenCreation) {
    // Created first yet expected last, so creation order alone could not pass this test. Early is
    // likewise created third and expected first.
    auto* l = world->CreateObject("L")->AddComponent<Late>();
    l->tag = "late";
    auto* r1 = world->CreateObject("R1")->AddComponent<Recorder>();
    r1->tag = "r1";
    auto* e = world->CreateObject("E")->AddComponent<Early>();
    e->tag = "early";
    auto* r2 = world->CreateObject("R2")->AddComponent<Recorder>();
    r2->tag = "r2";
    Step();
    // Drops the waking and Start entries of the first frame, leaving just one round of updates to
    // compare.
    g_log.clear();
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"early.Update", "r1.Update", "r2.Update", "late.Update"}));
}

TEST_F(WorldLifecycle, HandlesReadAsNoneAfterDestroyAtEndOfFrame) {
    SceneObject* o = world->CreateObject("A");
    auto* c = o->AddComponent<Recorder>();
    Handle<SceneObject> ho(o);
    Handle<Recorder> hc(c);
    // Only marks the object: it and its component stay reachable until the frame ends, then both
    // handles read as none.
    world->Destroy(o);
    EXPECT_TRUE(ho);  // deferred to the end of the frame
    Step();
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_EQ(g_log.back(), "r.OnDestroy");
    // A new object reusing the slot is not reached through the old handle.
    world->CreateObject("B");
    EXPECT_FALSE(ho);
}

TEST_F(WorldLifecycle, DestroyingAComponentLeavesItsObject) {
    SceneObject* o = world->CreateObject("A");
    Handle<Recorder> hc(o->AddComponent<Recorder>());
    // The handle is given as a component pointer, so just the component goes; its object can still
    // be found by name afterwards.
    world->Destroy(hc.Get());
    Step();
    EXPECT_FALSE(hc);
    EXPECT_EQ(world->Find("A"), o);
}

TEST_F(WorldLifecycle, AnExceptionIsReportedWithTheComponentAndTheFrameGoesOn) {
    world->CreateObject("Bad")->AddComponent<Thrower>();
    // Created after the thrower with the same order, so it updates later in the frame; its logged
    // Update shows that the exception did not cut the frame short.
    world->CreateObject("Good")->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Bad"));
    EXPECT_TRUE(console.Contains("boom"));
    EXPECT_EQ(g_log.back(), "r.Update");
}

// Content that cannot be read is no fault of one component: the run cannot go on as it should,
// so it ends, with the file's name, instead of playing on with a hole where the content was.
TEST_F(WorldLifecycle, ContentThatCannotBeReadInACallbackFailsTheRunNamingTheFile) {
    world->CreateObject("Bad")->AddComponent<Thrower>();
    Step();
    EXPECT_FALSE(world->QuitRequested()) << "another exception costs the callback only";
    // The thrower is still there and throws again in the next frame, but the failure text must
    // come from the content error.
    world->CreateObject("Spawner")->AddComponent<ContentReader>();
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Spawner"));
    EXPECT_TRUE(world->QuitRequested());
    // The failure carries the exception's message unchanged, which is how the file name gets
    // through.
    EXPECT_EQ(world->Failure(), "data/Enemies/Brute.json: object 'Brute': unknown type 'X'");
}

TEST_F(WorldLifecycle, ScaledWaitStallsAtTimeScaleZeroButUnscaledWaitEnds) {
    auto* w = world->CreateObject("W")->AddComponent<Waiter>();
    // At scale 0 scaled time stands still, so a wait of 0.5 scaled seconds cannot finish however
    // many frames run.
    world->GetTime().timeScale = 0;
    w->StartRoutine(w->WaitScaled());
    w->StartRoutine(w->WaitUnscaled());
    Step(40);
    EXPECT_FALSE(w->scaledDone);
    EXPECT_TRUE(w->unscaledDone);
}

TEST_F(WorldLifecycle, DisablingTheHostStopsItsRoutines) {
    auto* w = world->CreateObject("W")->AddComponent<Waiter>();
    w->StartRoutine(w->Count());
    // The first count happens inside StartRoutine; three frames then add three, giving 4.
    EXPECT_EQ(w->frames, 1);
    Step(3);
    EXPECT_EQ(w->frames, 4);
    w->SetEnabled(false);
    Step(3);
    EXPECT_EQ(w->frames, 4);
    // The routine is removed rather than paused, so no entry is left running for a disabled host.
    EXPECT_EQ(world->RunningRoutineCount(), 0u);
}

TEST_F(WorldLifecycle, MessagesReachObjectDescendantsAndAncestors) {
    // Delivery goes by name, so a method must be registered for its component type before a
    // message can reach it.
    Messages::Register<Receiver>("Ping", &Receiver::Ping);
    Messages::Register<Receiver>("Take", &Receiver::Take);
    SceneObject* root = world->CreateObject("Root");
    SceneObject* child = world->CreateObject("Child", &root->GetTransform());
    auto* rr = root->AddComponent<Receiver>();
    auto* rc = child->AddComponent<Receiver>();
    // Goes down from the root and includes the sender's own object: both receivers stand at 1.
    root->BroadcastMessage("Ping");
    EXPECT_EQ(rr->hits, 1);
    EXPECT_EQ(rc->hits, 1);
    // Goes up from the child, again including the sender, so both counts rise to 2.
    child->SendMessageUpwards("Ping");
    EXPECT_EQ(rr->hits, 2);
    EXPECT_EQ(rc->hits, 2);
    child->SendMessage("Take", 7);
    EXPECT_EQ(rc->last, 7);
    // A message without any listener is dropped silently.
    root->SendMessage("NobodyListens");  // not an error
    EXPECT_FALSE(console.Contains(ConsoleLevel::Error, "NobodyListens"));
}

// In each round the ping visits the root, then the child's relay, which broadcasts Take from the
// child, then the receiver next to the relay, and finally the second child. In round 2, for
// example, the relay sends 2, so after->last is 2, while last->last stays 0 because the second
// child is a sibling, not a descendant. Repeating the round shows that a nested delivery leaves
// nothing behind that disturbs the next one.
TEST_F(WorldLifecycle, AMessageSentWhileOneIsDeliveredReachesAllAndTheFirstGoesOn) {
    Messages::Register<Receiver>("Ping", &Receiver::Ping);
    Messages::Register<Receiver>("Take", &Receiver::Take);
    Messages::Register<Relay>("Ping", &Relay::Ping);
    SceneObject* root = world->CreateObject("Root");
    SceneObject* child = world->CreateObject("Child", &root->GetTransform());
    SceneObject* second = world->CreateObject("Second", &root->GetTransform());
    auto* first = root->AddComponent<Receiver>();
    auto* relay = child->AddComponent<Relay>();
    auto* after = child->AddComponent<Receiver>();  // after the relay on its object
    auto* last = second->AddComponent<Receiver>();  // the root's next child, after the nested message
    for (int round = 1; round <= 3; ++round) {
        root->BroadcastMessage("Ping");
        EXPECT_EQ(first->hits, round);
        EXPECT_EQ(relay->relayed, round);
        EXPECT_EQ(after->hits, round) << "the ping goes on past the relay";
        EXPECT_EQ(after->last, round) << "the relayed message reached the relay's object";
        EXPECT_EQ(last->hits, round) << "and on to the next child";
        EXPECT_EQ(last->last, 0) << "the relayed message went down the relay's object only";
    }
}

TEST_F(WorldLifecycle, DelayedCallRunsByNameAfterItsDelay) {
    Messages::Register<Receiver>("Ping", &Receiver::Ping);
    auto* r = world->CreateObject("R")->AddComponent<Receiver>();
    r->Invoke("Ping", 0.1f);
    // Checked on both sides of the delay: nothing after four frames, exactly one call after six,
    // and the call is no longer pending.
    Step(4);
    EXPECT_EQ(r->hits, 0);
    Step(2);
    EXPECT_EQ(r->hits, 1);
    EXPECT_FALSE(r->IsInvoking("Ping"));
}

TEST_F(WorldLifecycle, SyncLoadTakesEffectAtEndOfFrameAndKeepsKeptObjects) {
    AddScene("One", [](World& w) { w.CreateObject("FromOne"); });
    AddScene("Two", [](World& w) { w.CreateObject("FromTwo"); });
    world->LoadSceneImmediate("One");
    SceneObject* kept = world->CreateObject("Kept");
    world->DontDestroyOnLoad(kept);
    // Only requests the load. The old scene stays active and its objects findable until the frame
    // ends.
    world->LoadScene("Two");
    EXPECT_NE(world->Find("FromOne"), nullptr);
    EXPECT_EQ(world->ActiveScene().name, "One");
    Step();
    EXPECT_EQ(world->Find("FromOne"), nullptr);
    EXPECT_NE(world->Find("FromTwo"), nullptr);
    // The same pointer comes back, so the kept object itself survived the change and was not
    // rebuilt.
    EXPECT_EQ(world->Find("Kept"), kept);
    EXPECT_EQ(world->ActiveScene().name, "Two");
    // Scenes are numbered from 0 in the order they were added, so "Two" has index 1.
    EXPECT_EQ(world->ActiveScene().buildIndex, 1);
}

TEST_F(WorldLifecycle, AsyncLoadReportsProgressAndWaitsForActivation) {
    AddScene("One", [](World& w) { w.CreateObject("FromOne"); });
    AddScene("Two", [](World& w) { w.CreateObject("FromTwo"); });
    world->LoadSceneImmediate("One");
    auto op = world->LoadSceneAsync("Two");
    // Holds the load at 0.9: the new scene is ready but not swapped in, and the old one stays
    // until activation is allowed.
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(world->Find("FromOne"), nullptr);
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(world->Find("FromTwo"), nullptr);
}

// The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
// (3, 4), giving (3, 6). Detaching must fold the parent's rotation and scale into the child, so it
// keeps 90 degrees and scale 2 without a parent.
TEST_F(WorldLifecycle, TransformDetachKeepsWorldPlace) {
    SceneObject* p = world->CreateObject("P");
    p->GetTransform().SetPosition({3, 4, 0});
    p->GetTransform().SetLocalRotation(90);
    p->GetTransform().SetLocalScale({2, 2, 1});
    SceneObject* c = world->CreateObject("C", &p->GetTransform());
    c->GetTransform().SetLocalPosition({1, 0, 0});
    Vec3 before = c->GetTransform().Position();
    EXPECT_NEAR(before.x, 3, 1e-5);
    EXPECT_NEAR(before.y, 6, 1e-5);
    c->GetTransform().DetachFromParent();
    Vec3 after = c->GetTransform().Position();
    EXPECT_NEAR(after.x, before.x, 1e-5);
    EXPECT_NEAR(after.y, before.y, 1e-5);
    EXPECT_NEAR(c->GetTransform().Rotation(), 90, 1e-4);
    EXPECT_NEAR(c->GetTransform().LossyScale().x, 2, 1e-5);
}

}  // namespace

namespace {

// Worlds a, b and c are created in that order, as 0, 1 and 2. With "middle first", ending b leaves
// c current; ending c must then skip the dead b and fall back to a; ending a leaves none.
TEST(WorldChain, TheCurrentWorldIsTheNewestAliveWhateverOrderWorldsEndIn) {
    struct Case {
        const char* what;
        std::vector<int> ends;     // which of the worlds a, b, c goes, in turn
        std::vector<int> current;  // the current world after each end, -1 for none
    };
    for (const Case& c :
         {Case{"newest first", {2, 1, 0}, {1, 0, -1}}, Case{"oldest first", {0, 1, 2}, {2, 2, -1}},
          Case{"middle first", {1, 2, 0}, {2, 0, -1}}, Case{"middle, then oldest", {1, 0, 2}, {2, 2, -1}}}) {
        // A world left over from elsewhere would become the fallback and spoil the -1 cases, so
        // the test stops here if one exists.
        ASSERT_EQ(World::Current(), nullptr) << c.what;
        std::vector<std::unique_ptr<World>> worlds;
        for (int i = 0; i < 3; ++i) worlds.push_back(std::make_unique<World>());
        // Keeps the addresses for comparison, since reset() empties the owning pointers. The
        // expected entry is a world that is still alive.
        std::vector<World*> raw;
        for (auto& w : worlds) raw.push_back(w.get());
        for (size_t i = 0; i < c.ends.size(); ++i) {
            worlds[static_cast<size_t>(c.ends[i])].reset();
            World* expected = c.current[i] < 0 ? nullptr : raw[static_cast<size_t>(c.current[i])];
            EXPECT_EQ(World::Current(), expected) << c.what << ", after end " << i;
            // The current world is usable: a dangling one would be caught here.
            if (World::Current()) Time::SetTimeScale(1);
        }
    }
}

}  // namespace
