/*
 * Checks how pools hand out copies of a template, how spawners release them on a countdown, and
 * how two small components raise events and toggle the pause. A test builds its pool through
 * MakePool, which configures it inside a world batch and then steps one frame, so a first release
 * may already have happened when the pool is returned. Tick then drives the world and keeps the
 * shared clock, against which RecordingSpawner notes its releases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Input.hpp"
#include "kit/enemies/EnemySpawner.hpp"
#include "kit/enemies/movement/EnemyMovement_Damaged_Bobble.hpp"
#include "kit/hazards/AutoEvent.hpp"
#include "kit/hazards/EscapeKeyHandler.hpp"
#include "kit/pools/Pool.hpp"
#include "kit/pools/Spawner.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

/// A spawner that writes down the frame of each object it hands out.
class RecordingSpawner : public Spawner {
public:
    std::vector<int>* frames = nullptr;
    int* clock = nullptr;
    // Both pointers are borrowed from the test, so what they point to must outlive the releases.
    // With either one null, nothing is recorded.
    void Reset(Engine::SceneObject&) override {
        if (frames && clock) frames->push_back(*clock);
    }
};

class PoolsAndSpawners : public EnemyFixture {
protected:
    PoolsAndSpawners() {
        thing = Template("Thing", R"({"name": "Thing"})");
        Step();
    }

    // type_identity_t keeps setUp out of template deduction, so P comes from the caller or the
    // default and a plain lambda converts to the std::function. setUp runs after the settings
    // above it and can override them, even the template.
    template <class P = Pool> P* MakePool(int size, bool grow,
                                          const std::type_identity_t<std::function<void(P&)>>& setUp = {},
                                          const std::shared_ptr<Engine::ObjectTemplate>& from = nullptr) {
        Engine::SceneObject* o = Object("Pool", {7, 3});
        world->BeginBatch();
        P* pool = o->AddComponent<P>();
        pool->poolTemplate = from ? from : thing;
        pool->startingSize = size;
        pool->createMoreIfExhausted = grow;
        if (setUp) setUp(*pool);
        world->EndBatch();
        // This step does not advance clock, so a release during it is recorded at the value clock
        // already had.
        Step();
        return pool;
    }
    int ActiveCount(const Pool& pool) const {
        int n = 0;
        for (const auto& h : pool.pooledObjects)
            if (h.Get() && h.Get()->ActiveSelf()) ++n;
        return n;
    }
    /// Steps and counts frames on the way.
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            // Counted after the step, so what happens in the first frame of a Tick from 0 is
            // logged as 0.
            ++clock;
        }
    }

    std::shared_ptr<Engine::ObjectTemplate> thing;
    int clock = 0;
};

TEST_F(PoolsAndSpawners, AnExhaustedPoolGivesNothingUnlessItMayGrow) {
    for (const bool grow : {false, true}) {
        SCOPED_TRACE(grow);
        Pool* pool = MakePool(3, grow);
        ASSERT_EQ(pool->pooledObjects.size(), 3u);
        EXPECT_EQ(ActiveCount(*pool), 0) << "made inactive, at the pool";
        EXPECT_EQ(pool->pooledObjects[0]->GetTransform().Position2D(), (Vec2{7, 3}));
        for (int i = 0; i < 3; ++i) ASSERT_NE(pool->GetInstance(), nullptr);
        Engine::SceneObject* fourth = pool->GetInstance();
        EXPECT_EQ(fourth != nullptr, grow);
        EXPECT_EQ(pool->pooledObjects.size(), grow ? 4u : 3u);
        if (fourth) { EXPECT_TRUE(fourth->ActiveSelf()); }
        world->DestroyImmediate(&pool->Owner());
    }
}

// The pool remembers where its last search ended. After o0 and o1 the position is 2; with o2 made
// active by hand, the next search passes index 2, wraps to 0 and finds o0. Switching an object off
// is all it takes to give it back.
TEST_F(PoolsAndSpawners, APoolHandsOutItsObjectsRoundRobin) {
    Pool* pool = MakePool(3, false);
    Engine::SceneObject* o0 = pool->pooledObjects[0].Get();
    Engine::SceneObject* o1 = pool->pooledObjects[1].Get();
    Engine::SceneObject* o2 = pool->pooledObjects[2].Get();
    EXPECT_EQ(pool->GetInstance(), o0);
    EXPECT_EQ(pool->GetInstance(), o1);
    o0->SetActive(false);  // back into the pool
    EXPECT_EQ(pool->currentPosition, 2) << "the search goes on where it stopped";
    o2->SetActive(true);  // in use elsewhere
    EXPECT_EQ(pool->GetInstance(), o0) << "wraps round to the free one";
    o1->GetTransform().SetPosition({1, 1, 0});
    o1->SetActive(false);
    EXPECT_EQ(pool->GetInstance(), o1);
    EXPECT_EQ(o1->GetTransform().Position2D(), (Vec2{1, 1})) << "a reused object stays where it was";
}

TEST_F(PoolsAndSpawners, AnEmptyPoolThatMayNotGrowSaysSo) {
    Pool* pool = MakePool(0, false);
    EXPECT_EQ(pool->GetInstance(), nullptr);
    EXPECT_TRUE(console.Contains(
        Engine::ConsoleLevel::Warning,
        "Create more if exhausted is false but the pools starting size is 0, no object will ever be available"));
    Pool* empty = MakePool(3, true, [](Pool& p) { p.poolTemplate = nullptr; });
    EXPECT_TRUE(empty->pooledObjects.empty()) << "nothing to make, no endless trying";
    EXPECT_EQ(empty->GetInstance(), nullptr);
}

// With a rate of 2 seconds, three releases fall at 0, 2 and 4; delaying the first moves two
// releases to 2 and 4; an amount of -1 sets no end.
TEST_F(PoolsAndSpawners, ASpawnerReleasesAtItsRateAndStops) {
    struct Case {
        int amount;
        bool delayFirst;
        std::vector<int> seconds;  // of the releases, in whole seconds of game time
    };
    const Case cases[] = {{3, false, {0, 2, 4}}, {2, true, {2, 4}}, {-1, false, {0, 2, 4, 6, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount * 10 + c.delayFirst);
        std::vector<int> frames;
        clock = 0;
        auto* spawner = MakePool<RecordingSpawner>(0, true, [&](RecordingSpawner& s) {
            s.spawnAmount = c.amount;
            s.spawnRate = 2;
            s.delayOnFirstInstance = c.delayFirst;
            s.frames = &frames;
            s.clock = &clock;
        });
        // Nine seconds lie between the releases at 8 and 10, so the endless case has exactly five
        // and the others have run out.
        Tick(Frames(9));
        ASSERT_EQ(frames.size(), c.seconds.size());
        // Each wait ends in the frame after its time has run out: a frame later per release at most.
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_NEAR(frames[i], Frames(static_cast<float>(c.seconds[i])), static_cast<float>(i) + 1);
        EXPECT_EQ(spawner->Spawning(), c.amount == -1);
        EXPECT_EQ(spawner->spawnsRemaining, c.amount == -1 ? -1 : 0);
        // The spawner holds a pointer to frames, which lives only for this round, so the spawner
        // has to go first.
        world->DestroyImmediate(&spawner->Owner());
    }
}

// Nothing handed out is switched off, so each release needs a new object: one in MakePool's step
// and nine in Step(9) make 10. The dry spawner gives away its single object in MakePool's step,
// leaving 5 - 1 = 4, and the later steps find nothing free.
TEST_F(PoolsAndSpawners, ASpawnRateOfZeroReleasesOnePerFrameAndNeverHangs) {
    auto* endless = MakePool<Spawner>(0, true, [](Spawner& s) {
        s.spawnAmount = -1;
        s.spawnRate = 0;
    });
    Step(9);
    EXPECT_EQ(endless->pooledObjects.size(), 10u);
    auto* dry = MakePool<Spawner>(1, false, [](Spawner& s) {
        s.spawnAmount = 5;
        s.spawnRate = 0;
    });
    Step(5);
    EXPECT_EQ(dry->spawnsRemaining, 4) << "a spawn that found nothing does not count";
    EXPECT_TRUE(dry->Spawning());
}

TEST_F(PoolsAndSpawners, ASwitchedOffSpawnerHoldsItsCountdown) {
    std::vector<int> frames;
    clock = 0;
    auto* spawner = MakePool<RecordingSpawner>(0, true, [&](RecordingSpawner& s) {
        s.spawnAmount = 2;
        s.spawnRate = 1;
        s.frames = &frames;
        s.clock = &clock;
    });
    Tick(Frames(0.5f));
    spawner->SetEnabled(false);
    Tick(Frames(1));
    EXPECT_EQ(frames.size(), 1u);
    spawner->SetEnabled(true);
    Tick(Frames(0.6f));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[1], Frames(2), 2) << "a second of countdown took a second and a half";
}

class EnemySpawners : public PoolsAndSpawners {
protected:
    EnemySpawners() {
        walker = Template("Walker", R"({"name": "Walker", "components": [
            {"type": "Enemy", "health": 3, "characterCanFall": true, "startFacingDirection": -1},
            {"type": "EnemyMovement_Damaged_Bobble", "bobbleHeight": 1}]})");
    }
    std::shared_ptr<Engine::ObjectTemplate> walker;
};

// Releases at 0, 1, 2 and 3 seconds would make four enemies, but the cap holds them at two. It
// goes by active objects, not by health: a hit of 10 on 3 health frees no place, while switching
// an object off does, and the pool then reuses that object instead of growing.
TEST_F(EnemySpawners, TheLiveCapHoldsSpawnsBackUntilAnEnemyGoesAway) {
    auto* spawner = MakePool<EnemySpawner>(
        0, true,
        [](EnemySpawner& s) {
            s.spawnAmount = -1;
            s.spawnRate = 1;
            s.maxAlive = 2;
        },
        walker);
    EXPECT_EQ(spawner->DefaultHealth(), 3);
    EXPECT_TRUE(spawner->DefaultCanCharacterFall());
    Step(Frames(3.5f));
    EXPECT_EQ(ActiveCount(*spawner), 2) << "spawn moments pass without spawning";
    Hit(*spawner->pooledObjects[0]->GetComponent<Enemy>(), 10);
    Step(Frames(1.2f));
    EXPECT_EQ(ActiveCount(*spawner), 2) << "a killed enemy whose object stays active still counts";
    spawner->pooledObjects[1]->SetActive(false);
    Step(Frames(1.2f));
    EXPECT_EQ(ActiveCount(*spawner), 2) << "a free place is filled at the next moment";
    EXPECT_EQ(spawner->pooledObjects.size(), 2u) << "by the enemy that went away";
}

// An amount of 0 keeps the spawner from releasing by itself, and a pool of one that may not grow
// has to give the same object twice. Unlike a plain pool, which leaves a reused object where it
// was, this one brings it back to the spawner.
TEST_F(EnemySpawners, AReusedEnemyComesBackWhole) {
    auto* spawner = MakePool<EnemySpawner>(
        1, false, [](EnemySpawner& s) { s.spawnAmount = 0; }, walker);
    Engine::SceneObject* o = spawner->GetInstance();
    ASSERT_NE(o, nullptr);
    auto* e = o->GetComponent<Enemy>();
    Step();
    Hit(*e, 5);  // the bobble's death switched its fall off
    ASSERT_EQ(e->State(), EnemyState::DEAD);
    ASSERT_FALSE(e->characterCanFall);
    e->SetVelocity({3, 4});
    e->GetTransform().SetPosition({-4, -4, 0});
    o->SetActive(false);
    ASSERT_EQ(spawner->GetInstance(), o);
    EXPECT_EQ(e->health, 3);
    EXPECT_TRUE(e->characterCanFall);
    EXPECT_FALSE(e->IsInvulnerable());
    EXPECT_EQ(e->State(), EnemyState::DEFAULT);
    EXPECT_EQ(e->Velocity(), (Vec2{0, 0}));
    EXPECT_EQ(e->LastFacedDirection(), -1);
    EXPECT_EQ(o->GetTransform().Position2D(), (Vec2{7, 3})) << "at the spawner";
}

TEST_F(EnemySpawners, ATemplateWithoutAnEnemyIsReported) {
    MakePool<EnemySpawner>(0, true, {}, thing);
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning, "Enemy spawner prefab must have an Enemy component attached."));
}

// The handler is added after the batch has closed and still hears the start event, which comes
// with the first step. Enabling again brings one event a frame later and no second start event;
// destruction raises its event within DestroyImmediate.
TEST_F(PoolsAndSpawners, AnAutoEventRaisesOnStartOnEnableAFrameLaterAndOnDestroy) {
    std::vector<std::string> log;
    Engine::SceneObject* o = Object("Auto");
    world->BeginBatch();
    auto* e = o->AddComponent<AutoEvent>();
    e->raiseOnStart = e->raiseOnEnable = e->raiseOnDestroy = true;
    world->EndBatch();
    e->GenericEvent.Add([&](Engine::Component&, const EventArgs&) { log.push_back(std::to_string(clock)); });
    Tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0"})) << "on start, and a frame after it was enabled";
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(log.size(), 2u) << "not at once";
    Tick(1);
    EXPECT_EQ(log.size(), 3u) << "a frame after it was enabled again";
    Tick(3);
    EXPECT_EQ(log.size(), 3u);
    world->DestroyImmediate(o);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(PoolsAndSpawners, TheEscapeKeyTogglesThePause) {
    world->AddSystem<Engine::InputSystem>();
    Engine::SceneObject* o = Object("Escape");
    o->AddComponent<EscapeKeyHandler>();
    TimeManager::Instance();
    Step();
    // Holds the key for one frame and leaves it up for the next, so each call is a new press. The
    // second call also leaves the game unpaused when the test ends.
    auto press = [&] {
        Engine::Input::Script().PressKey(Engine::KeyCode::Escape);
        Step();
        Engine::Input::Script().ReleaseKey(Engine::KeyCode::Escape);
        Step();
    };
    press();
    EXPECT_TRUE(TimeManager::Paused());
    press();
    EXPECT_FALSE(TimeManager::Paused());
}

}  // namespace
