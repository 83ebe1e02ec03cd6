/*
 * Checks when SoundEffect_Bridge plays the sounds mapped to a mob's animation states. The fixture
 * puts a FakeMob and the bridge on one object, and Map adds mappings whose FakeSound writes every
 * play, with its time, into a shared log. Tests add mappings, step once, change the mob's state
 * and then read the log. A mapping without a repeat time plays during the state change itself,
 * while a repeating one starts a frame later, so those tests step before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/animation/SoundEffect_Bridge.hpp"
#include "character/common/TimeManager.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "fakes/BridgeRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FakeMob;

namespace {

// One logged play, stamped with the world's clock so that tests can measure the gaps between
// repeats.
struct Played {
    std::string sound;
    double time;
};

/// A sound effect that writes each play into the test's log.
class FakeSound : public Engine::Component, public ISoundEffect {
public:
    std::string name;
    // Points at the fixture's log without owning it. Play uses it unchecked, so it must be set
    // first, as Sound does.
    std::vector<Played>* log = nullptr;
    void Play() override { log->push_back({name, GetWorld().GetTime().time}); }
};

// A layer number, not a mask: ground masks use 1 << 4 = 16.
constexpr int Water = 4;

class SoundBridgeTest : public TestSupport::EngineFixture {
protected:
    SoundBridgeTest() {
        // The pause test reaches the time manager through its static Instance, so one has to exist
        // in the world.
        world->CreateObject("TimeManager")->AddComponent<TimeManager>();
        Engine::SceneObject* o = world->CreateObject("Mob");
        mob = o->AddComponent<FakeMob>();
        bridge = o->AddComponent<SoundEffect_Bridge>();
    }
    ~SoundBridgeTest() override {
        // The pause is reached through static calls, so a test that ends while paused must not
        // hand it on to the next.
        if (TimeManager::Paused()) TimeManager::Instance()->UnPause(false);
    }
    Engine::Component* Sound(const std::string& name) {
        auto* s = world->CreateObject(name)->AddComponent<FakeSound>();
        s->name = name;
        s->log = &plays;
        return s;
    }
    // Appends a mapping, and the order of calls is the order of playing. The defaults mean no
    // repeat, any ground and any previous state.
    void Map(AnimationState state, const std::string& sound, float repeat = 0, int32_t ground = 0,
             AnimationState previous = AnimationState::NONE) {
        bridge->mappings.push_back({state, Sound(sound), repeat, ground, previous});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& p : plays) n.push_back(p.sound);
        return n;
    }

    FakeMob* mob = nullptr;
    SoundEffect_Bridge* bridge = nullptr;
    std::vector<Played> plays;
};

TEST_F(SoundBridgeTest, EveryMatchingMappingPlaysInListOrder) {
    Map(AnimationState::JUMP, "whoosh");
    Map(AnimationState::WALK, "step");
    Map(AnimationState::JUMP, "grunt");
    Step();
    mob->SetState(AnimationState::JUMP);
    // No Step lies between the state change and this check, so both sounds must play within
    // SetState. The WALK mapping in between is passed over.
    EXPECT_EQ(Names(), (std::vector<std::string>{"whoosh", "grunt"}));
    EXPECT_EQ(bridge->GetAnimator(), nullptr);
}

// The two filters of a mapping, then the change that really happens. A groundLayer of -1 means the
// mob stands on nothing.
struct FilterCase {
    const char* name;
    AnimationState previousFilter;
    int32_t groundMask;
    AnimationState cameFrom;
    int groundLayer;
    bool plays;
};

class SoundBridgeFilterTest : public SoundBridgeTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(SoundBridgeFilterTest, PreviousStateAndGroundLayerDecide) {
    const FilterCase& c = GetParam();
    Map(AnimationState::LAND, "thud", 0, c.groundMask, c.previousFilter);
    Step();
    mob->groundLayer = c.groundLayer;
    // Raise names the previous state outright, so a case can claim to come from a state the mob
    // was never put in.
    mob->Raise(AnimationState::LAND, c.cameFrom, 0);
    EXPECT_EQ(plays.size(), c.plays ? 1u : 0u);
}

// A layer passes if its bit is in the mask: for layer 0 the bit is 1, which 16 lacks and 17 has.
// No ground fails against any set mask but passes a mask of 0. The lambda turns the case names
// into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundBridgeFilterTest,
    ::testing::Values(
        FilterCase{"AnyPreviousAnyGround", AnimationState::NONE, 0, AnimationState::JUMP, -1, true},
        FilterCase{"FromTheGivenState", AnimationState::FALL, 0, AnimationState::FALL, 0, true},
        FilterCase{"FromAnotherState", AnimationState::FALL, 0, AnimationState::JUMP, 0, false},
        FilterCase{"OnTheGivenLayer", AnimationState::NONE, 1 << Water, AnimationState::FALL, Water, true},
        FilterCase{"OnAnotherLayer", AnimationState::NONE, 1 << Water, AnimationState::FALL, 0, false},
        FilterCase{"OnNoGround", AnimationState::NONE, 1 << Water, AnimationState::FALL, -1, false},
        FilterCase{"OneOfSeveralLayers", AnimationState::NONE, (1 << Water) | 1, AnimationState::FALL, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundBridgeTest, ARepeatedSoundStartsAFrameLaterAndRepeatsWhileTheStateLasts) {
    Map(AnimationState::WALK, "step", 0.3f);
    Step();
    mob->SetState(AnimationState::WALK);
    const double changed = world->GetTime().time;
    EXPECT_TRUE(plays.empty());
    Step();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NEAR(plays[0].time - changed, dt, 1e-6);

    Step(50);  // one second
    // The first play plus three repeats: with gaps of 0.30 to 0.32 seconds, the third repeat comes
    // by 0.96 and a fourth would need at least 1.2.
    ASSERT_EQ(plays.size(), 4u);
    for (size_t i = 1; i < plays.size(); ++i) {
        const double gap = plays[i].time - plays[i - 1].time;
        EXPECT_GE(gap, 0.3 - 1e-6);
        EXPECT_LE(gap, 0.3 + dt + 1e-6);  // the first frame at or past the interval
    }

    // Leaving the state ends the repeats, so another second adds nothing.
    mob->SetState(AnimationState::IDLE);
    Step(50);
    EXPECT_EQ(plays.size(), 4u);
}

TEST_F(SoundBridgeTest, EachChangeEndsTheRepeatsBeforeIt) {
    Map(AnimationState::WALK, "step", 0.3f);
    Step();
    for (AnimationState s : {AnimationState::WALK, AnimationState::IDLE, AnimationState::WALK}) {
        mob->SetState(s);
        Step(2);
    }
    // Drops the first plays of both WALK entries, leaving only repeats to count. If the first
    // routine had survived the changes, there would be about twice as many.
    plays.clear();
    Step(40);  // 0.8 s: two repeats of one routine
    EXPECT_EQ(plays.size(), 2u);
}

TEST_F(SoundBridgeTest, RepeatsAreSilentWhilePausedOrWhileTheMobHasLeftTheStateOrTheGround) {
    Map(AnimationState::WALK, "step", 0.3f, 1 << Water);
    mob->groundLayer = Water;
    Step();
    mob->SetState(AnimationState::WALK);
    Step();
    ASSERT_EQ(plays.size(), 1u);

    TimeManager::Instance()->Pause(false);
    // A whole second passes in the pause, enough for three repeats, and none may play.
    Step(50);
    EXPECT_EQ(plays.size(), 1u);
    TimeManager::Instance()->UnPause(false);
    // Sixteen frames are 0.32 seconds, room for one repeat. The repeats missed during the pause
    // are not made up for.
    Step(16);
    EXPECT_EQ(plays.size(), 2u);

    // The ground filter is checked again at each repeat, not only when the state begins.
    mob->groundLayer = 0;
    Step(16);
    EXPECT_EQ(plays.size(), 2u);
    mob->groundLayer = Water;
    mob->state = AnimationState::RUN;  // left the state without telling the bridge
    Step(16);
    EXPECT_EQ(plays.size(), 2u);
    // The routine has gone on waiting through the mismatches, so the sound returns without a new
    // state change.
    mob->state = AnimationState::WALK;
    Step(16);
    EXPECT_EQ(plays.size(), 3u);
}

TEST_F(SoundBridgeTest, AMappingWithoutASoundPlaysNothingAndTheOthersStillPlay) {
    // The empty mapping comes first on purpose: the bridge has to skip it and carry on to the next
    // one.
    bridge->mappings.push_back({AnimationState::JUMP, nullptr, 0, 0, AnimationState::NONE});
    Map(AnimationState::JUMP, "whoosh");
    Step();
    mob->SetState(AnimationState::JUMP);
    EXPECT_EQ(Names(), std::vector<std::string>{"whoosh"});
}

TEST_F(SoundBridgeTest, DisablingTheBridgeEndsItsRepeats) {
    Map(AnimationState::WALK, "step", 0.1f);
    Step();
    mob->SetState(AnimationState::WALK);
    Step(2);
    const size_t before = plays.size();
    bridge->SetEnabled(false);
    // These 0.4 seconds would hold at least three repeats at an interval of 0.1.
    Step(20);
    EXPECT_EQ(plays.size(), before);
}

TEST_F(SoundBridgeTest, WithoutAMobItReportsItAndDoesNothing) {
    // The new bridge sits on an object without a mob. It gets a mapping all the same, so the Step
    // runs with something it could have played.
    auto* lonely = world->CreateObject("Lonely")->AddComponent<SoundEffect_Bridge>();
    lonely->mappings.push_back({AnimationState::JUMP, Sound("whoosh"), 0, 0, AnimationState::NONE});
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "Sound Effect Animation Bridge unable to find Character or Enemy reference"));
}

}  // namespace
