/*
 * Plays the hero against a walker, a bat, a spitter and a brute in the gameplay level, and checks
 * movement, damage, deaths and endings. Enemies are found by name and approached by placing the
 * hero at an offset from their current position, since they do not stay put. Key presses then
 * cause the contact, and health, enemy state and the recorded endings tell the outcome. Waits are
 * mostly conditions with a time limit, so the tests do not depend on the exact frame of a hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "app/GameSystems.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/Resources.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/projectiles/Projectile.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;
using Stridekit::Enemy;
using Stridekit::EnemyState;

using TestSupport::RecordingEndings;

// The enemies' yard of the shipped gameplay scene, as the executable runs it, played through the
// keyboard at 60 frames a second.
class GameplayEnemies : public TestSupport::PlayedGameplay {
protected:
    // The recorder goes in before the level loads, so endings requested later land in the test's
    // list. A failed assertion here keeps the test body from running, which is why the tests use
    // the health pointer without checking it.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        health = character->GetComponent<Stridekit::CharacterHealth>();
        ASSERT_NE(health, nullptr);
        Step();
        // A fresh run wakes the hero in his bed; the tests play from when he is up.
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    // Returns null once the enemy's object is gone, so callers check the result before using it.
    Enemy* EnemyNamed(const std::string& name) const {
        SceneObject* o = world->Find("Enemies/" + name);
        return o ? o->GetComponent<Enemy>() : nullptr;
    }
    static float X(const Enemy* e) { return e->GetTransform().Position2D().x; }
    /// The projectiles in flight.
    std::vector<Stridekit::Projectile*> Projectiles() const {
        // Only root objects are searched; a projectile hanging under another object would not be
        // found. The pointers are good for the moment only, as a projectile can vanish on a later
        // step.
        std::vector<Stridekit::Projectile*> found;
        for (Transform* root : world->Roots())
            if (auto* p = root->Owner().GetComponent<Stridekit::Projectile>()) found.push_back(p);
        return found;
    }
    /// Whether the hero's body is being thrown about in its place.
    bool Thrown() const {
        // Matches the start of the name, so a suffix added to it, such as a clone mark, does not
        // matter.
        for (Transform* root : world->Roots())
            if (root->Owner().Name().rfind("Bounce Dummy", 0) == 0) return true;
        return false;
    }
    /// Steps until the walker walks to the right, away from a hero on its left.
    bool WalkingRight(Enemy* walker) {
        // The condition advances a frame itself, because direction is read from two positions in a
        // row. A damaged walker is ruled out: a blow can push it to the right without it walking
        // there.
        return StepUntil(
            [&] {
                const float x = X(walker);
                Step();
                return walker->State() != EnemyState::DAMAGED && X(walker) > x;
            },
            5);
    }
    void ExpectNoErrors() const {
        for (const ConsoleEntry& e : console.Entries()) EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
    }

    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
    Stridekit::CharacterHealth* health = nullptr;
};

// All four enemies are watched over the same two seconds, and the largest distance from the start
// is kept for each axis. One that goes out and comes back therefore still counts as having moved:
// 2 units out and back leaves 2, not 0.
TEST_F(GameplayEnemies, EveryKindStandsInTheYardAndMovesItsOwnWay) {
    struct Case {
        const char* name;
        bool walks;  // its x changes
        bool flies;  // its y changes
    };
    const Case cases[] = {
        {"Walker", true, false}, {"Bat", false, true}, {"Spitter", false, false}, {"Brute", false, false}};
    std::vector<Vec2> start;
    for (const Case& c : cases) {
        Enemy* e = EnemyNamed(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        start.push_back(e->GetTransform().Position2D());
    }
    std::vector<Vec2> farthest(std::size(cases));
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Vec2 d = EnemyNamed(cases[i].name)->GetTransform().Position2D() - start[i];
            farthest[i] = {std::max(farthest[i].x, std::fabs(d.x)), std::max(farthest[i].y, std::fabs(d.y))};
        }
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Compared both ways: a mover must pass half a unit, and one that stands must stay within
        // it.
        EXPECT_EQ(farthest[i].x > 0.5f, cases[i].walks);
        EXPECT_EQ(farthest[i].y > 0.5f, cases[i].flies);
        const Enemy* e = EnemyNamed(cases[i].name);
        // A flier is not expected to touch the ground, so only those that can fall are checked.
        if (e->characterCanFall) { EXPECT_TRUE(e->Grounded()); }
    }
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth()) << "the hero at the start is out of their reach";
    ExpectNoErrors();
}

TEST_F(GameplayEnemies, JumpingOnTheWalkerStompsItAndBouncesTheHero) {
    Enemy* walker = EnemyNamed("Walker");
    ASSERT_NE(walker, nullptr);
    // Met as it turns towards the hero, however long the hero took to get up.
    ASSERT_TRUE(WalkingRight(walker));
    // Having just walked right, the walker is now awaited at its first step left. Together the two
    // waits catch it at its turn, with the whole way back still ahead of it.
    ASSERT_TRUE(StepUntil(
        [&] {
            const float x = X(walker);
            Step();
            return X(walker) < x;
        },
        10));
    Place({126, 0});  // between the stone blocks and the walker's round
    Hold(KeyCode::RightArrow);
    // The jump starts at a gap under 2.5 units, while the two are closing in on each other, so
    // that the hero comes down on top of the walker and not in front of it.
    ASSERT_TRUE(StepUntil([&] { return X(walker) - At().x < 2.5f; }, 5));
    Press(KeyCode::Z, 12);
    Let(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return walker->health < 2; }, 2)) << "landed on its head";
    EXPECT_EQ(walker->health, 1);
    EXPECT_EQ(walker->State(), EnemyState::DAMAGED);
    Step();
    EXPECT_GT(character->Velocity().y, 5) << "the stomp bounced the hero up";
    StepUntil([&] { return character->Grounded(); }, 3);
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth()) << "a stomp does not hurt the stomper";
    ExpectNoErrors();
}

TEST_F(GameplayEnemies, TwoPunchesKillTheWalkerAndItGoesAway) {
    Enemy* walker = EnemyNamed("Walker");
    ASSERT_NE(walker, nullptr);
    for (int punch = 1; punch <= 2; ++punch) {
        SCOPED_TRACE(punch);
        // Behind it: its contact hurts at less than a unit, the fist reaches nearly two.
        ASSERT_TRUE(WalkingRight(walker));
        // The hero stands to the left of a walker going right, and so behind its back. The tap on
        // the right key that follows turns him towards it.
        Place({X(walker) - 1.1f, 0});
        Press(KeyCode::RightArrow);
        Step(2);
        const float before = X(walker);
        Press(KeyCode::X);
        // The walker starts with 2 health, so the first punch must leave 1 and the second 0.
        ASSERT_TRUE(StepUntil([&] { return walker->health == 2 - punch; }, 1)) << "the fist reached it";
        if (punch == 1) {
            EXPECT_EQ(walker->State(), EnemyState::DAMAGED);
            // Twenty frames show the knock-back; forty more let the walker recover before the next
            // round waits for it to walk right again.
            Step(20);
            EXPECT_GT(X(walker), before + 0.5f) << "knocked away from the fist";
            Step(40);
        }
    }
    EXPECT_EQ(walker->State(), EnemyState::DEAD);
    Step(2);
    EXPECT_NE(world->Find("Enemies/Walker"), nullptr) << "its death plays out first";
    // The walker's object is removed during these steps, so the pointer must not be used after
    // them and the checks go by name.
    Step(80);
    EXPECT_EQ(world->Find("Enemies/Walker"), nullptr);
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth());
    ExpectNoErrors();
}

TEST_F(GameplayEnemies, WalkingIntoTheWalkerHurtsTheHeroAndThrowsItBack) {
    Enemy* walker = EnemyNamed("Walker");
    ASSERT_NE(walker, nullptr);
    Place({126, 0});  // between the stone blocks and the walker's round
    // The hero walks in on the ground without jumping or punching, so the touch alone must cost
    // him a heart and leave the walker's health as it was.
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() < health->MaxHealth(); }, 5));
    Let(KeyCode::RightArrow);
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth() - 1) << "one touch, one heart";
    EXPECT_EQ(walker->health, 2) << "walking into it is no attack";
    Step();
    EXPECT_TRUE(Thrown()) << "the hero is thrown away as a body";
    EXPECT_TRUE(hero->damaged);
    StepUntil([&] { return !hero->damaged; }, 3);
    EXPECT_FALSE(Thrown());
    EXPECT_LT(At().x, X(walker)) << "thrown back the way it came";
    EXPECT_TRUE(endings->finalized.empty());
    ExpectNoErrors();
}

TEST_F(GameplayEnemies, HurtByEnemiesOnceTooOftenTheHeroIsKilledByAMinion) {
    Enemy* walker = EnemyNamed("Walker");
    ASSERT_NE(walker, nullptr);
    // Every round must cost exactly one heart. With a maximum of 3, for example, the health after
    // the rounds would be 2, 1 and 0, and the ending is due only after the last.
    for (int hurt = 1; hurt <= health->MaxHealth(); ++hurt) {
        SCOPED_TRACE(hurt);
        Place({X(walker) - 3, 0});
        Hold(KeyCode::RightArrow);
        ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() == health->MaxHealth() - hurt; }, 5));
        Let(KeyCode::RightArrow);
        if (hurt < health->MaxHealth()) {
            EXPECT_TRUE(endings->finalized.empty());
            // The next round may start only when the hero is out of his damaged state, with
            // another second on top; a touch that did not count would leave the round waiting in
            // vain.
            StepUntil([&] { return !hero->damaged; }, 3);
            Step(60);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 5));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::KilledByMinion});
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
}

TEST_F(GameplayEnemies, TheSpitterShootsTheHeroItSees) {
    Enemy* spitter = EnemyNamed("Spitter");
    ASSERT_NE(spitter, nullptr);
    Place({X(spitter) - 5, 0});
    ASSERT_TRUE(StepUntil([&] { return !Projectiles().empty(); }, 2)) << "it saw the hero and shot";
    Stridekit::Projectile* spit = Projectiles().front();
    EXPECT_EQ(spit->Owner().Name(), "Spit(Clone)");
    // The starting position is copied as a number, since the projectile moves on and may be gone
    // later. After ten frames the list is fetched anew for the same reason.
    const float shotAt = spit->GetTransform().Position2D().x;
    EXPECT_LT(shotAt, X(spitter)) << "from its mouth, on the hero's side";
    Step(10);
    ASSERT_FALSE(Projectiles().empty());
    EXPECT_LT(Projectiles().front()->GetTransform().Position2D().x, shotAt) << "flying at the hero";
    ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() < health->MaxHealth(); }, 2)) << "the spit hit";
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth() - 1);
    EXPECT_EQ(spitter->health, 2) << "its own spit never hurts it";
    Step();
    EXPECT_TRUE(Thrown()) << "the shooter is the causer: the hero is thrown away from it";
    ExpectNoErrors();
    // Stricter than the other tests: the spitter's shot must not log warnings either.
    for (const ConsoleEntry& e : console.Entries())
        EXPECT_NE(e.level, ConsoleLevel::Warning) << e.text << " (the spitter's shot is all its own animation)";
}

TEST_F(GameplayEnemies, TheBruteChargesAtTheHeroItSees) {
    Enemy* brute = EnemyNamed("Brute");
    ASSERT_NE(brute, nullptr);
    // Kept as a number because the charge is measured against where the brute stood before it saw
    // the hero.
    const float home = X(brute);
    Place({home - 6, 0});
    ASSERT_TRUE(StepUntil([&] { return X(brute) < home - 1; }, 3)) << "it found the hero and ran at it";
    ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() < health->MaxHealth(); }, 3));
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth() - 1);
    ExpectNoErrors();
}

TEST_F(GameplayEnemies, TheBrutesLastBlowIsNoMinionsEndingAndTheHeroComesBackAtTheFlag) {
    Enemy* brute = EnemyNamed("Brute");
    ASSERT_NE(brute, nullptr);
    // One blow from the brute takes one heart, so with a single heart left the next one is the
    // last.
    health->SetCurrentHealth(1);
    Place({X(brute) - 6, 0});
    ASSERT_TRUE(StepUntil([&] { return health->CurrentHealth() <= 0; }, 5));
    EXPECT_FALSE(Thrown()) << "only the plain enemies throw the hero";
    // The yard lies beyond x 100, so a position under 20 can only come from being put back, not
    // from being thrown or walking.
    ASSERT_TRUE(StepUntil([&] { return At().x < 20; }, 5)) << "back at the flag by the start";
    EXPECT_EQ(health->CurrentHealth(), health->MaxHealth());
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayEnemies, APunchKillsTheBatAtTheBottomOfItsFlight) {
    Enemy* bat = EnemyNamed("Bat");
    ASSERT_NE(bat, nullptr);
    // At its lowest the bat flies within a punch's reach.
    Place({X(bat) - 1.2f, 0});
    Press(KeyCode::RightArrow);
    // The bat moves up and down, not sideways, so the hero can wait in one place and strike when
    // it comes below a height of 2.
    ASSERT_TRUE(StepUntil([&] { return bat->GetTransform().Position2D().y < 2; }, 4));
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return bat->State() == EnemyState::DEAD; }, 1));
    // The result is not checked here: if the wait runs out, the lookup on the next line fails the
    // test.
    StepUntil([&] { return world->Find("Enemies/Bat") == nullptr; }, 3);
    EXPECT_EQ(world->Find("Enemies/Bat"), nullptr) << "a dead bat falls away and is removed";
    ExpectNoErrors();
}

}  // namespace
