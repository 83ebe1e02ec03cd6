#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/enemies/RotatingEnemy.hpp"
#include "kit/platforms/BackAndForthPlatform.hpp"
#include "kit/platforms/DamageAfterTimePlatform.hpp"
#include "kit/platforms/FallingPlatform.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"
#include "kit/platforms/RailPlatform.hpp"
#include "kit/platforms/UpAndDownPlatform.hpp"

using namespace Stridekit;
using namespace KitTests;
using Engine::Vec2;

namespace {

/// Walks at a steady speed, so that the feet pass itself carries the enemy off a platform.
class Walk : public EnemyMovement {
public:
    float speed = 0;
    int FacingDirection() const override { return speed > 0 ? 1 : (speed < 0 ? -1 : 0); }
    bool DoMove() override {
        if (Enemy* e = GetEnemy()) e->Translate(speed * TimeManager::FrameTime(), 0, false);
        return true;
    }
};

/// A carrying platform that counts what it is told about its passengers.
class CountingPlatform : public ParentOnStandPlatform {
public:
    int parents = 0, unparents = 0;
    void Parent(IMob& mob) override {
        ++parents;
        ParentOnStandPlatform::Parent(mob);
    }
    void UnParent(IMob& mob) override {
        ++unparents;
        ParentOnStandPlatform::UnParent(mob);
    }
};

class EnemyOnPlatforms : public EnemyFixture {
protected:
    /// A platform of type T, 2 wide and 1 deep with its top at `top`, on the ground layer.
    template <class T> T* Deck(Vec2 top, const std::string& name = "Deck") {
        Engine::BoxCollider2D* box = Ground({top.x - 1, top.y - 1}, {top.x + 1, top.y}, name);
        return box->Owner().AddComponent<T>();
    }

    /// An enemy of kind E standing at `at` under gravity, feeling kit platforms, with a walk.
    template <class E = Enemy> E* Walker(Vec2 at) {
        return MakeEnemy<E>(at, [](E& e) {
            CanFall(e);
            e.enemyInteractsWithPlatforms = true;
            e.Owner().template AddComponent<Walk>();
        });
    }
    static Walk& WalkOf(Enemy& e) { return *e.GetComponent<Walk>(); }
};

// Standing on and stepping off reach the platform through the enemy's own feet pass, and the
// platform switches itself by its flags just as it does for a character.
TEST_F(EnemyOnPlatforms, StandingOnAndWalkingOffSwitchThePlatformByItsFlags) {
    struct Case {
        const char* name;
        PlatformActivationType activation;
        PlatformDeactivationType deactivation;
        bool whileStanding, afterLeaving;
    };
    const Case cases[] = {
        {"activates on stand", PlatformActivationType::ACTIVATE_ON_STAND, PlatformDeactivationType::NONE, true, true},
        {"runs while stood on", PlatformActivationType::ACTIVATE_ON_STAND,
         PlatformDeactivationType::DEACTIVATE_ON_LEAVE, true, false},
        // Standing on from frame to frame is no leave: only walking off switches it on.
        {"activates on leave", PlatformActivationType::ACTIVATE_ON_LEAVE, PlatformDeactivationType::NONE, false, true},
        {"stops when stood on", PlatformActivationType::ACTIVATE_ON_START,
         PlatformDeactivationType::DEACTIVATE_ON_STAND, false, false},
    };
    float x = 0;
    for (bool rotating : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (rotating ? ", rotating enemy" : ", enemy"));
            x += 40;
            auto* deck = Deck<CountingPlatform>({x, 0});
            deck->automaticActivation = c.activation;
            deck->automaticDeactivation = c.deactivation;
            Ground({x + 1, -1}, {x + 10, 0}, "Beside");
            Enemy* e = rotating ? Walker<RotatingEnemy>({x, 0}) : Walker({x, 0});
            Step(5);
            ASSERT_EQ(e->ParentPlatform(), deck) << "starts on the platform";
            EXPECT_TRUE(e->Grounded());
            EXPECT_EQ(deck->Activated(), c.whileStanding);
            EXPECT_EQ(deck->parents, 1) << "one stand, however many frames it lasts";
            EXPECT_EQ(deck->unparents, 0);

            WalkOf(*e).speed = 3;
            int frames = 0;
            while (e->ParentPlatform() && frames < 60) {
                Step();
                ++frames;
            }
            ASSERT_EQ(e->ParentPlatform(), nullptr) << "walked off the platform";
            EXPECT_EQ(e->GetTransform().Parent(), nullptr);
            EXPECT_GT(X(*e), x + 1.4f) << "both feet are past the platform's edge";
            EXPECT_TRUE(e->Grounded()) << "on the ground beside it";
            WalkOf(*e).speed = 0;
            Step(5);
            EXPECT_EQ(deck->Activated(), c.afterLeaving);
            EXPECT_EQ(deck->parents, 1);
            EXPECT_EQ(deck->unparents, 1) << "stepping off was heard once, and nothing since";
        }
    }
}

// Whoever stands first starts the fall: an enemy too, and standing on starts no second timer.
TEST_F(EnemyOnPlatforms, AnEnemyStandingOnAFallingBlockMakesItFallOnce) {
    auto* block = Deck<FallingPlatform>({0, 0}, "Block");
    block->fallDelay = 0.25f;
    int fired = 0;
    block->Fired.Add([&](Engine::Component&, const CharacterEventArgs& args) {
        ++fired;
        EXPECT_EQ(args.GetCharacter(), nullptr);
    });
    Enemy* e = Walker({0, 0});
    Step(5);
    EXPECT_EQ(e->ParentPlatform(), block);
    EXPECT_TRUE(block->timerHasStarted);
    EXPECT_EQ(fired, 0) << "not before its delay";
    Step(Frames(0.25f));
    EXPECT_EQ(fired, 1);
    Step(30);
    EXPECT_EQ(fired, 1);
}

// A platform that hurts whoever stays on it long enough hurts an enemy standing on it once its
// time is up, and not one that walked off before.
TEST_F(EnemyOnPlatforms, AnEnemyStayingOnAHurtingPlatformIsHurtWhenItsTimeIsUp) {
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "stays" : "walks off");
        const float x = stays ? 0 : 40;
        auto* deck = Deck<DamageAfterTimePlatform>({x, 0}, "Hot Plate");
        deck->damageTime = 0.5f;
        deck->damageAmount = 1;
        Ground({x + 1, -1}, {x + 10, 0}, "Beside");
        Enemy* e = Walker({x, 0});
        e->health = 3;
        Step(5);
        ASSERT_EQ(e->ParentPlatform(), deck);
        if (!stays) WalkOf(*e).speed = 6;
        Step(Frames(0.5f));
        EXPECT_EQ(e->health, stays ? 2 : 3);
        Step(Frames(1));
        EXPECT_EQ(e->health, stays ? 2 : 3) << "one hurt for one stand";
    }
}

// A moving platform carries an enemy standing on it, whichever way it runs.
TEST_F(EnemyOnPlatforms, AMovingPlatformCarriesTheEnemyOnIt) {
    struct Case {
        const char* name;
        bool vertical;
        float speed;
    };
    float x = 0;
    for (const Case c : {Case{"sideways", false, 2}, Case{"up", true, 2}, Case{"down", true, -2}}) {
        SCOPED_TRACE(c.name);
        x += 40;
        ParentOnStandPlatform* platform = nullptr;
        if (c.vertical) {
            auto* lift = Deck<UpAndDownPlatform>({x, 0}, "Lift");
            lift->topOffset = 5;
            lift->bottomOffset = 5;
            lift->speed = c.speed;
            platform = lift;
        } else {
            auto* slider = Deck<BackAndForthPlatform>({x, 0}, "Slider");
            slider->rightOffset = 5;
            slider->leftOffset = 5;
            slider->speed = c.speed;
            platform = slider;
        }
        platform->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
        Enemy* e = Walker({x, 0});
        Step();
        const Vec2 enemyFrom = e->GetTransform().Position2D();
        const Vec2 platformFrom = platform->GetTransform().Position2D();
        Step(60);
        const Vec2 moved = platform->GetTransform().Position2D() - platformFrom;
        ASSERT_NEAR(std::abs(c.vertical ? moved.y : moved.x), 2.0f, 0.05f) << "a second of the platform's run";
        const Vec2 carried = e->GetTransform().Position2D() - enemyFrom;
        EXPECT_NEAR(carried.x, moved.x, 1e-3f);
        EXPECT_NEAR(carried.y, moved.y, 1e-3f);
        EXPECT_EQ(e->ParentPlatform(), platform);
        EXPECT_TRUE(e->Grounded());
    }
}

// The rail's rider is the character steering it; an enemy riding along must not take the rider
// off it.
TEST_F(EnemyOnPlatforms, AnEnemyRidingARailLeavesTheRiderOnIt) {
    Engine::SceneObject* o = Object("Cart", {0, -0.25f});
    o->SetLayer(kGroundLayer);
    world->BeginBatch();
    o->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 0.5f});
    auto* rail = o->AddComponent<RailPlatform>();
    rail->waypoints = {{0, -0.25f}, {8, -0.25f}};
    rail->moveType = RailMoveType::AUTOMATIC;
    rail->moveSpeed = 2;
    rail->acceleration = 60;
    rail->deceleration = 60;
    rail->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
    world->EndBatch();
    Hero rider = MakeHero({0, 5});
    Enemy* e = Walker({0, 0});
    Step();
    ASSERT_TRUE(rail->CheckForActivate(*rider.character, nullptr));
    Step(60);
    EXPECT_EQ(rail->character.Get(), rider.character) << "still the rider";
    EXPECT_EQ(e->ParentPlatform(), rail);
    EXPECT_NEAR(X(*e), X(*rail), 1e-3f) << "carried along the rail";
    EXPECT_GT(X(*rail), 1.5f);
}

}  // namespace
