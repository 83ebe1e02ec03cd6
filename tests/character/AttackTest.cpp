/*
 * Drives a playable character's attack movements through fake buttons and checks what comes out:
 * hit box windows, hits, projectiles, ammunition, cool-downs, combos, blocking, dashing and the
 * power bomb. MakeHero builds the character, and its callback configures the attacks before they
 * start. After that Press and Frames advance time, while attack events go into a log stamped with
 * the frame number and fired projectiles into a list of shots. Table tests call FreshWorld before
 * MakeHero, so each case starts again at frame 0. Frames last 1/16 s, so times made of whole
 * frames can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "character/attacks/AttackTypes.hpp"
#include "character/attacks/BasicAttacks.hpp"
#include "character/attacks/BasicAttacksWithAutoFire.hpp"
#include "character/attacks/BlockAttack.hpp"
#include "character/attacks/ComboAttacks.hpp"
#include "character/attacks/DashAttack.hpp"
#include "character/attacks/MultiProjectileAttacks.hpp"
#include "character/attacks/PowerBombAttack.hpp"
#include "character/common/TimeManager.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/health/IHurtable.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Application.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;
using Engine::Vec3;

namespace {

/// A target that records the hits it takes.
class Dummy : public Engine::Component, public IHurtable {
public:
    struct Hit {
        int amount;
        DamageType type;
    };
    std::vector<Hit> hits;
    // Copies the two values out and keeps no pointer, so the hit stays readable after the caller's
    // DamageInfo is gone.
    void Damage(DamageInfo* info) override { hits.push_back({info->Amount(), info->GetDamageType()}); }
    IMob* Mob() override { return nullptr; }
};

/// An inventory with one count per item type.
class Items : public Engine::Component, public IItemManager {
public:
    std::string type = "arrow";
    int count = 0;
    int ItemCount(const std::string& itemType) override { return itemType == type ? count : 0; }
    // Takes no more than is there and returns what it took: asked for 3 with 2 left, it returns 2
    // and leaves 0. A different item type gives 0 and changes nothing.
    int ConsumeItem(const std::string& itemType, int amount) override {
        if (itemType != type) return 0;
        const int taken = amount < count ? amount : count;
        count -= taken;
        return taken;
    }
};

/// An aimer that aims and offsets where the test says.
class Aimer : public Engine::Component, public IProjectileAimer {
public:
    // Straight up from a point beside and above the character, so a shot that used the facing or
    // the character's own position would be told apart.
    Vec2 direction{0, 1};
    Vec2 offset{0.5f, 1.5f};
    Vec2 GetAimDirection(IMob&) override { return direction; }
    Vec2 GetAimOffset(IMob&) override { return offset; }
};

/// What one fired projectile was given.
struct Shot {
    int amount;
    DamageType type;
    Vec2 direction;
    Vec2 position;
    IMob* causer;
    int finished;
    int frame;
};

/// The projectile of the test template: it records how it was fired.
class TestProjectile : public Engine::Component, public IProjectile {
public:
    // Static because projectiles are created from a template and the test never holds the
    // instance. The fixture points both at its own members and clears them at the end. Fire reads
    // `frame` whenever `shots` is set, so the two have to be set together.
    static inline std::vector<Shot>* shots = nullptr;
    static inline const int* frame = nullptr;
    void Fire(int32_t damageAmount, DamageType damageType, Vec2 direction, IMob* character) override {
        if (shots)
            shots->push_back({damageAmount, damageType, direction, GetTransform().Position2D(), character, 0, *frame});
    }
    void Finish() override {
        // Counts towards the latest shot, so the number is meaningful where a test fires one
        // projectile at a time.
        if (shots && !shots->empty()) ++shots->back().finished;
    }
};

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

class AttackTest : public TestSupport::EngineFixture {
protected:
    /// A binary fraction, so that frame times add up exactly.
    static constexpr float kFrame = 1.0f / 16.0f;

    AttackTest() {
        dt = kFrame;
        RegisterAttackTypes();
        // The name must equal the component type written in Arrow.json, or the template could not
        // create this projectile.
        Engine::TypeRegistry::Component<TestProjectile>("AttackTestProjectile");
        TestProjectile::shots = &shots;
        TestProjectile::frame = &frame;
    }
    ~AttackTest() override {
        TestProjectile::shots = nullptr;
        TestProjectile::frame = nullptr;
        // Set only once ArrowTemplate has redirected the content path. The cache is emptied too,
        // so that a later test does not get this test's Arrow.
        if (contentSet_) {
            Engine::Resources::ClearCache();
            Engine::Application::SetContentPath({});
        }
    }

    /// The game's character on a flat floor with attacks of type A (configured by `configure`
    /// before it starts), a hit box child to its right, and its attack events logged with the
    /// frame they came in.
    template <class A = BasicAttacks> A* MakeHero(const std::function<void(A&)>& configure, bool withHitBox = true) {
        FlatFloor(*world);
        A* attacks = nullptr;
        // Cleared before the character is built, so that with `withHitBox` false the Melee records
        // made in the callback carry a null hit box and not one from an earlier hero.
        hitBox = nullptr;
        hitCollider = nullptr;
        hero = PlayableCharacter::Make<>(*world, {0, 0}, [&](Engine::SceneObject& o) {
            attacks = o.AddComponent<A>();
            if (withHitBox) {
                Engine::SceneObject* box = world->CreateObject("HitBox", &o.GetTransform());
                box->SetLayer(6);
                // A unit box centred at (1, 1) reaches from 0.5 to 1.5 on both axes, which covers
                // the targets the tests place at (1.1, 1.0).
                box->GetTransform().SetLocalPosition(Vec3(1, 1));
                hitCollider = box->AddComponent<Engine::BoxCollider2D>();
                hitCollider->SetSize({1, 1});
                hitCollider->SetIsTrigger(true);
                // Starts switched off, since the attack has to switch it on for its window. Left
                // on, it could touch a target before any attack.
                hitCollider->SetEnabled(false);
                hitBox = box->AddComponent<CharacterHitBox>();
            }
            // Comes after the hit box is made, because the callback's Melee calls copy the
            // `hitBox` pointer.
            if (configure) configure(*attacks);
        });
        hero.Record();
        Character& c = *hero.character;
        c.AttackStarted.Add([this](Engine::Component&, const AttackEventArgs& e) { Log("started " + e.Name()); });
        c.AttackFinished.Add([this](Engine::Component&, const AttackEventArgs& e) { Log("finished " + e.Name()); });
        c.AttackCausedDamage.Add(
            [this](Engine::Component&, const ExtraDamageInfoEventArgs& e) { Log("damaged by " + e.AttackName()); });
        // These take the counter to 3, so the first Press runs as frame 4, the number seen in log
        // lines such as "4 started slash". Clearing the log drops whatever was raised while
        // starting.
        Frames(3);  // started and standing
        log.clear();
        return attacks;
    }

    /// A melee attack with the hero's hit box (while MakeHero configures it).
    BasicAttackData Melee(const std::string& name, float time, float start = 0, float end = 1) {
        // Call it inside MakeHero's callback, where `hitBox` belongs to the hero being built.
        // Start and end are fractions of the attack time, and the defaults 0 and 1 keep the box
        // live throughout.
        BasicAttackData a;
        a.hitBox = hitBox;
        a.name = name;
        a.attackType = AttackType::MELEE;
        a.attackLocation = AttackLocation::ANY;
        a.animation = AnimationState::ATTACK_SLASH;
        a.attackTime = time;
        a.attackHitBoxStart = start;
        a.attackHitBoxEnd = end;
        a.damageAmount = 2;
        a.damageType = DamageType::FIRE;
        return a;
    }

    BasicAttackData Projectile(const std::string& name, float time, float delay) {
        // Unlike the hit box window, `delay` is in seconds from the start of the attack and not a
        // fraction of it.
        BasicAttackData a;
        a.name = name;
        a.attackType = AttackType::PROJECTILE;
        a.attackLocation = AttackLocation::ANY;
        a.animation = AnimationState::ATTACK_SHOOT;
        a.attackTime = time;
        a.projectileDelay = delay;
        a.damageAmount = 3;
        a.damageType = DamageType::COLD;
        a.projectilePrefab = ArrowTemplate();
        return a;
    }

    /// The template of a projectile that records how it is fired.
    std::shared_ptr<Engine::ObjectTemplate> ArrowTemplate() {
        // Runs once per test. The file has to be written and the content path set before Load, and
        // the cache is cleared so that nothing loaded under the former path is returned.
        if (!contentSet_) {
            std::filesystem::create_directories(TempDir() / "Templates");
            std::ofstream(TempDir() / "Templates" / "Arrow.json")
                << R"({"name": "Arrow", "components": [{"type": "AttackTestProjectile"}]})";
            Engine::Application::SetContentPath(TempDir());
            Engine::Resources::ClearCache();
            contentSet_ = true;
        }
        return Engine::Resources::Load<Engine::ObjectTemplate>("Templates/Arrow");
    }

    /// A target that can be hit: a small trigger, on a layer the character's rays ignore.
    Dummy* Target(Vec2 at) {
        Engine::SceneObject* o = world->CreateObject("Target");
        o->SetLayer(5);
        o->GetTransform().SetPosition(Vec3(at));
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        return o->AddComponent<Dummy>();
    }

    /// A new world for the next case of a table.
    void FreshWorld() {
        // Destroys the old world before the new one is made, so the two never exist side by side.
        // `hero` still refers to the old one until the next MakeHero.
        world.reset();
        world = std::make_unique<Engine::World>();
        world->SetSceneSource(scenes);
        shots.clear();
        log.clear();
        frame = 0;
        hitBox = nullptr;
        hitCollider = nullptr;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the Step, so events and shots from within a frame carry that
            // frame's own number.
            ++frame;
            Step();
        }
    }
    /// The action button goes down for one frame.
    void Press(int button = 0) {
        // The fake input keeps what it is given, so the button is released after the frame;
        // otherwise each later frame would count as a new press.
        SetButton(button, ButtonState::DOWN);
        Frames();
        SetButton(button, ButtonState::NONE);
    }
    void SetButton(int button, ButtonState state) {
        // Grows the list up to the wanted button and fills the gap with NONE, so a test can press
        // button 1 without naming button 0.
        if (hero.input->actions.size() <= static_cast<size_t>(button))
            hero.input->actions.resize(static_cast<size_t>(button) + 1, ButtonState::NONE);
        hero.input->actions[static_cast<size_t>(button)] = state;
    }
    // The number comes first so that tests can read the frame back with std::stoi.
    void Log(const std::string& text) { log.push_back(std::to_string(frame) + " " + text); }
    /// Runs frames until the character's running attack has ended (at most `limit`).
    void UntilIdle(int limit = 200) {
        // Reaching the limit is not an error here, so the caller's expectations have to show an
        // attack that did not end.
        for (int i = 0; i < limit && hero.character->IsAttacking(); ++i) Frames();
    }

    PlayableCharacter hero;
    CharacterHitBox* hitBox = nullptr;
    Engine::BoxCollider2D* hitCollider = nullptr;
    std::vector<std::string> log;
    std::vector<Shot> shots;
    int frame = 0;

private:
    bool contentSet_ = false;
};

// --- melee ---

TEST_F(AttackTest, TheHitBoxIsLiveForTheAttacksWindowInFrameTime) {
    struct Case {
        float attackTime, start, end;
    };
    // 0.5 s with a window of 0.2..0.6 is live from 0.1 s to 0.3 s after the start.
    const Case cases[] = {{0.5f, 0.2f, 0.6f}, {1.0f, 0.25f, 0.75f}, {0.5f, 0.0f, 1.0f}};
    // For 0.5 s and 0.2..0.6 the frame-start times are 0, 0.0625, 0.125, 0.1875, 0.25 and 0.3125.
    // Those from 0.1 up to but not including 0.3 are live, which makes three frames.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attackTime << " " << c.start << ".." << c.end);
        FreshWorld();
        BasicAttacks* attacks = MakeHero<BasicAttacks>(
            [&](BasicAttacks& a) { a.attacks = {Melee("slash", c.attackTime, c.start, c.end)}; });
        Press();
        ASSERT_TRUE(attacks->IsAttacking());
        // A frame's hit box state follows the attack's time at the frame's start.
        float before = 0;
        int live = 0;
        while (attacks->IsAttacking()) {
            const bool expected = before >= c.attackTime * c.start && before < c.attackTime * c.end;
            EXPECT_EQ(hitCollider->Enabled(), expected) << "at " << before;
            live += hitCollider->Enabled() ? 1 : 0;
            // Read before the next frame runs, because that frame sets the collider from the time
            // reached so far and only then moves on.
            before = attacks->CurrentAttackTimer();
            Frames();
        }
        EXPECT_GT(live, 0);
        // Matters most for the window ending at 1.0, where the end of the attack and not the end
        // of the window has to switch the box off.
        EXPECT_FALSE(hitCollider->Enabled());
    }
}

TEST_F(AttackTest, TheAttacksAnimationShowsAsItsSettingsSay) {
    struct Case {
        const char* what;
        bool control, animation;
        bool attackInControl;
        AnimationState published;
        bool overridden;
    };
    // Wanting control puts the attack in charge of movement. Wanting just the animation leaves the
    // walk in charge but publishes the attack's state. Wanting neither leaves IDLE published and
    // offers the attack's state name as the override string.
    const Case cases[] = {
        {"takes control", true, false, true, AnimationState::ATTACK_SLASH, false},
        {"sets the state beside the walk", false, true, false, AnimationState::ATTACK_SLASH, false},
        {"runs beside the walk as an override", false, false, false, AnimationState::IDLE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        BasicAttacks* attacks = MakeHero<BasicAttacks>([&](BasicAttacks& a) {
            a.attacks = {Melee("slash", 0.5f)};
            a.attackSystemWantsMovementControl = c.control;
            a.attackSystemWantsAnimationStateOverride = c.animation;
        });
        Press();
        Frames(2);
        EXPECT_EQ(hero.character->ActiveMovement() == attacks, c.attackInControl);
        EXPECT_EQ(hero.character->GetAnimationState(), c.published);
        const std::string* o = hero.character->OverrideState();
        EXPECT_EQ(o != nullptr, c.overridden);
        if (o) { EXPECT_EQ(*o, "ATTACK_SLASH"); }

        UntilIdle();
        // One more frame after the attack, so that the ground movement is back in control and the
        // published state and override have been cleared.
        Frames();
        EXPECT_TRUE(hero.GroundInControl());
        EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::IDLE);
        EXPECT_EQ(hero.character->OverrideState(), nullptr);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], "4 started slash");
        EXPECT_NE(log[1].find("finished slash"), std::string::npos);
    }
}

TEST_F(AttackTest, AMeleeAttackHitsATargetOnceWithItsDamageAndTheCharacterReportsIt) {
    BasicAttacks* attacks =
        MakeHero<BasicAttacks>([this](BasicAttacks& a) { a.attacks = {Melee("slash", 0.5f, 0.0f, 1.0f)}; });
    Dummy* target = Target({1.1f, 1.0f});
    // Gives the new target a frame in the world before the attack begins.
    Frames();
    Press();
    UntilIdle();
    // The box overlaps the target during the whole 0.5 s, about eight frames, yet the target is
    // hit once: a target is not struck again by the same attack.
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].amount, 2);
    EXPECT_EQ(target->hits[0].type, DamageType::FIRE);
    EXPECT_FALSE(attacks->ActiveAttackHasHit());  // idle again
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("started slash"), std::string::npos);
    EXPECT_NE(log[1].find("damaged by slash"), std::string::npos);
    EXPECT_NE(log[2].find("finished slash"), std::string::npos);
}

TEST_F(AttackTest, AMeleeAttackWithoutHitBoxWarnsAndStillRunsItsTime) {
    BasicAttacks* attacks =
        MakeHero<BasicAttacks>([this](BasicAttacks& a) { a.attacks = {Melee("slash", 0.25f)}; }, false);
    Press();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Trying to attack but no hit hitbox set"));
    EXPECT_TRUE(attacks->IsAttacking());
    // Four frames of 1/16 s are the attack's 0.25 s, and the press already ran one, so the attack
    // has to be over.
    Frames(4);
    EXPECT_FALSE(attacks->IsAttacking());
    ASSERT_EQ(log.size(), 2u);
}

TEST_F(AttackTest, ResetVelocityStopsTheWalkWhenTheAttackStarts) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        FreshWorld();
        MakeHero<BasicAttacks>([&](BasicAttacks& a) {
            a.attacks = {Melee("slash", 0.5f)};
            a.attacks[0].resetVelocityX = reset;
            // With control taken, the walk does not work on the velocity during the attack, so
            // what is left of it depends on the reset alone.
            a.attackSystemWantsMovementControl = true;
            a.attackSystemWantsAnimationStateOverride = true;
        });
        hero.input->horizontalDigital = 1;
        Frames(3);
        ASSERT_GT(hero.character->Velocity().x, 0);
        // Let go in the same frame the attack is pressed, so there is still walking speed to keep
        // or to clear. After a longer wait both cases might read 0.
        hero.input->horizontalDigital = 0;
        Press();
        EXPECT_EQ(hero.character->Velocity().x == 0, reset);
    }
}

// --- where an attack may start ---

TEST_F(AttackTest, TheFirstAttackThatFitsThePlaceStarts) {
    struct Case {
        const char* what;
        bool airborne;
        bool jumpPressed;
        const char* started;  // null: none
    };
    const Case cases[] = {
        {"on the ground", false, false, "ground"},
        {"in the air", true, false, "air"},
        {"in the frame the jump goes down", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        // Both attacks answer to the same button, so the place alone decides: the list is searched
        // in order and the first that fits is started.
        BasicAttacks* attacks = MakeHero<BasicAttacks>([this](BasicAttacks& a) {
            a.attacks = {Melee("ground", 0.5f), Melee("air", 0.5f)};
            a.attacks[0].attackLocation = AttackLocation::GROUNDED;
            a.attacks[1].attackLocation = AttackLocation::AIRBORNE;
        });
        if (c.airborne) {
            hero.input->jump = ButtonState::DOWN;
            Frames();
            hero.input->jump = ButtonState::HELD;
            // A few held frames take the character off the floor, so that the air movement is in
            // control and the grounded record no longer fits.
            Frames(4);
            ASSERT_TRUE(hero.AirInControl());
            ASSERT_FALSE(hero.character->Grounded());
        }
        // The jump goes down in the very frame of the attack button. Neither the ground nor the
        // air attack may start then, and nothing may be logged.
        if (c.jumpPressed) hero.input->jump = ButtonState::DOWN;
        Press();
        hero.input->jump = ButtonState::NONE;
        const std::string* name = attacks->ActiveAttackName();
        if (c.started) {
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(*name, c.started);
        } else {
            EXPECT_EQ(name, nullptr);
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(AttackTest, AButtonHeldStartsOnlyAttacksThatFireWhenHeld) {
    struct Case {
        bool autoFire, fireWhenHeld;
        int starts;  // in 12 frames of a held button, attacks of 0.25 s with a 0.25 s cool-down
    };
    // Attack and cool-down take 0.25 s each, eight frames together. A second start therefore fits
    // into the 12 frames, while a third would need at least sixteen to pass first.
    const Case cases[] = {{false, false, 0}, {false, true, 2}, {true, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoFire << c.fireWhenHeld);
        FreshWorld();
        // Takes the base type, so the same function configures the auto-fire class as well, which
        // is passed as its BasicAttacks base.
        auto configure = [&](BasicAttacks& a) {
            a.attacks = {Melee("jab", 0.25f)};
            a.attacks[0].coolDown = 0.25f;
            a.attacks[0].fireWhenHeld = c.fireWhenHeld;
        };
        if (c.autoFire) MakeHero<BasicAttacksWithAutoFire>(configure);
        else MakeHero<BasicAttacks>(configure);
        // Goes straight to HELD with no DOWN before it, so an ordinary press cannot account for a
        // start and the plain case must count 0.
        SetButton(0, ButtonState::HELD);
        Frames(12);
        int starts = 0;
        for (const std::string& line : log) starts += line.find("started") != std::string::npos ? 1 : 0;
        EXPECT_EQ(starts, c.starts);
    }
}

// --- cool-downs ---

TEST_F(AttackTest, ACoolDownBlocksTheAttackForItsTimeInFrameTime) {
    // The attack lasts four frames and its cool-down sixteen, so the two are easy to tell apart in
    // the counts below.
    BasicAttacks* attacks = MakeHero<BasicAttacks>([this](BasicAttacks& a) {
        a.attacks = {Melee("slash", 0.25f)};
        a.attacks[0].coolDown = 1.0f;
    });
    EXPECT_EQ(attacks->GetAttackCoolDown(0), 1.0f);
    Press();
    UntilIdle();
    // Still the full second right after the attack, so the cool-down runs from the end of the
    // attack and not from its start.
    EXPECT_EQ(attacks->GetAttackCoolDownRemaining(0), 1.0f);

    // Frozen while the game is paused.
    TimeManager::Instance()->Pause(false);
    Frames(8);
    EXPECT_EQ(attacks->GetAttackCoolDownRemaining(0), 1.0f);
    TimeManager::Instance()->UnPause(false);

    // Pressed every frame, it starts again only once the cool-down has run out: 16 frames of
    // 1/16 s count it down, the next one attacks.
    SetButton(0, ButtonState::DOWN);
    // After k = 16 the remainder is exactly 0 but the attack has not started: the frame that uses
    // up the cool-down is not yet the one that attacks. The float comparison is exact because each
    // step is 1/16.
    for (int k = 1; k <= 16; ++k) {
        Frames();
        ASSERT_FALSE(attacks->IsAttacking()) << k;
        EXPECT_EQ(attacks->GetAttackCoolDownRemaining(0), 1.0f - static_cast<float>(k) * kFrame) << k;
    }
    Frames();
    EXPECT_TRUE(attacks->IsAttacking());
    // Started, finished and started again. The presses refused during the cool-down left no event.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(AttackTest, AnAttackCoolingDownIsPassedOverForTheNextThatFits) {
    BasicAttacks* attacks = MakeHero<BasicAttacks>([this](BasicAttacks& a) {
        a.attacks = {Melee("heavy", 0.25f), Melee("light", 0.25f)};
        a.attacks[0].coolDown = 2.0f;
    });
    Press();
    EXPECT_EQ(*attacks->ActiveAttackName(), "heavy");
    UntilIdle();
    // "heavy" still has most of its 32 frames to wait, so the search goes on to "light", which
    // answers to the same button.
    Press();
    ASSERT_TRUE(attacks->IsAttacking());
    EXPECT_EQ(*attacks->ActiveAttackName(), "light");
    UntilIdle();
    EXPECT_GT(attacks->GetAttackCoolDownRemaining(0), 0);
    EXPECT_EQ(attacks->GetAttackCoolDownRemaining(1), 0);
}

TEST_F(AttackTest, CoolDownQueriesOfBadIndexesOrWithoutCoolDownsAreZero) {
    BasicAttacks* cooling = MakeHero<BasicAttacks>([this](BasicAttacks& a) {
        a.attacks = {Melee("slash", 0.25f)};
        a.attacks[0].coolDown = 1.0f;
    });
    // One below the first index, one just past the single record and one far outside.
    for (int i : {-1, 1, 7}) {
        EXPECT_EQ(cooling->GetAttackCoolDown(i), 0);
        EXPECT_EQ(cooling->GetAttackCoolDownRemaining(i), 0);
    }
    FreshWorld();
    BasicAttacks* plain = MakeHero<BasicAttacks>([this](BasicAttacks& a) { a.attacks = {Melee("slash", 0.25f)}; });
    // A record without a cool-down answers 0 both before an attack and, further down, after one
    // has run.
    EXPECT_EQ(plain->GetAttackCoolDown(0), 0);
    Press();
    UntilIdle();
    EXPECT_EQ(plain->GetAttackCoolDownRemaining(0), 0);
}

// --- damage during an attack ---

TEST_F(AttackTest, DamageCutsTheAttackShortWithoutACoolDown) {
    BasicAttacks* attacks = MakeHero<BasicAttacks>([this](BasicAttacks& a) {
        a.attacks = {Melee("slash", 1.0f, 0.0f, 1.0f)};
        a.attacks[0].coolDown = 1.0f;
        a.attackSystemWantsMovementControl = true;
    });
    Press();
    Frames(2);
    ASSERT_TRUE(hitCollider->Enabled());
    DamageInfo hit(1, DamageType::PHYSICAL, Vec2{1, 0});
    // Comes between frames, so the attack has to end inside the Damage call. Its finish is logged
    // under 6, the last frame run: 3 for the setup, 1 for the press and 2 after it.
    hero.character->Damage(&hit);
    EXPECT_FALSE(attacks->IsAttacking());
    EXPECT_FALSE(hitCollider->Enabled());
    EXPECT_EQ(hitBox->HitTimer(), 0);
    // The cool-down belongs to an attack that ran to its end, so one cut short leaves nothing to
    // wait for.
    EXPECT_EQ(attacks->GetAttackCoolDownRemaining(0), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"4 started slash", "6 finished slash"}));
    // The stopped routines do not finish the attack a second time.
    Frames(20);
    // Twenty frames are 1.25 s, longer than the whole 1 s attack, so a routine still alive would
    // have logged or switched the box on by now.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(hitCollider->Enabled());
    // And the attack may start again at once.
    Press();
    EXPECT_TRUE(attacks->IsAttacking());
}

// --- projectiles and ammunition ---

TEST_F(AttackTest, AProjectileLeavesOnceWhenTheDelayIsReached) {
    struct Case {
        float time, delay;
        int frameOfShot;  // counted from the press, 1 = the press frame; 0 = none
    };
    // The timer stands at 1/16 s after the press frame and at 4/16 s after the fourth. A delay of
    // 0.2 lies above 3/16 and so also waits for the fourth frame. A delay of 0.5 is beyond the end
    // of a 0.25 s attack and never comes due.
    const Case cases[] = {{0.5f, 0.0f, 1}, {0.5f, 0.25f, 4}, {0.5f, 0.2f, 4}, {0.25f, 0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " " << c.delay);
        FreshWorld();
        MakeHero<BasicAttacks>([&](BasicAttacks& a) { a.attacks = {Projectile("shot", c.time, c.delay)}; });
        // Frames raises the counter before it steps, so the press will run as the next number.
        const int pressFrame = frame + 1;
        Press();
        UntilIdle();
        if (c.frameOfShot == 0) {
            EXPECT_TRUE(shots.empty());
        } else {
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_EQ(shots[0].frame - pressFrame + 1, c.frameOfShot);
            EXPECT_EQ(shots[0].amount, 3);
            EXPECT_EQ(shots[0].type, DamageType::COLD);
            EXPECT_EQ(shots[0].causer, hero.character);
            // The projectile is told once that its attack is over, neither left out nor told
            // again.
            EXPECT_EQ(shots[0].finished, 1);
        }
        EXPECT_EQ(log.size(), 2u);  // the attack runs its time either way
    }
}

TEST_F(AttackTest, AProjectileFliesTheAimersWayFromTheAimersOffsetOrElseTheFacingWay) {
    struct Case {
        const char* what;
        bool aimer;
        int walk;  // the way walked before shooting
        Vec2 direction;
        Vec2 offset;
    };
    const Case cases[] = {
        {"aimed up", true, 0, {0, 1}, {0.5f, 1.5f}},
        {"facing right", false, 1, {1, 0}, {0, 0}},
        {"facing left", false, -1, {-1, 0}, {0, 0}},
        {"before facing anywhere", false, 0, {1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        MakeHero<BasicAttacks>([&](BasicAttacks& a) {
            a.attacks = {Projectile("shot", 0.25f, 0)};
            // Added before the character starts, on the same object as the attacks. Without one
            // the shot takes the facing direction and leaves from the character's own position.
            if (c.aimer) a.Owner().AddComponent<Aimer>();
        });
        if (c.walk != 0) {
            hero.input->horizontalDigital = c.walk;
            Frames(2);
            hero.input->horizontalDigital = 0;
            // Lets the character come to rest, since the position read below must still hold in
            // the frame that fires.
            Frames(2);
        }
        const Vec2 at = hero.Position();
        Press();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_TRUE(Near(shots[0].direction, c.direction));
        EXPECT_TRUE(Near(shots[0].position, at + c.offset));
    }
}

TEST_F(AttackTest, AmmunitionIsUsedPerShotAndAnEmptyStoreStopsTheAttack) {
    Items* items = nullptr;
    BasicAttacks* attacks = MakeHero<BasicAttacks>([&](BasicAttacks& a) {
        a.attacks = {Projectile("shot", 0.125f, 0)};
        // Must equal the type the Items inventory answers to, or the count would read 0 from the
        // start.
        a.attacks[0].ammoType = "arrow";
        items = a.Owner().AddComponent<Items>();
        items->count = 2;
    });
    // The delay is 0, so the arrow is gone by the end of the press frame: 2 becomes 1, then 0. The
    // third press finds no arrow and starts nothing, leaving two shots and four log lines.
    for (int expected : {1, 0}) {
        Press();
        EXPECT_TRUE(attacks->IsAttacking());
        EXPECT_EQ(items->count, expected);
        UntilIdle();
    }
    Press();
    EXPECT_FALSE(attacks->IsAttacking());
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(AttackTest, AmmunitionWithoutAnInventoryWarnsAndTheAttackIsNeverAvailable) {
    BasicAttacks* attacks = MakeHero<BasicAttacks>([&](BasicAttacks& a) {
        a.attacks = {Projectile("shot", 0.125f, 0)};
        a.attacks[0].ammoType = "arrow";
    });
    // Checked before any press: the warning is given while the character starts, not when the
    // attack is tried.
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning, "Attack requires ammo but item manager could not be found"));
    Press();
    EXPECT_FALSE(attacks->IsAttacking());
    EXPECT_TRUE(shots.empty());
}

TEST_F(AttackTest, AProjectileAttackWithoutTemplateFiresNothingButRunsItsTime) {
    BasicAttacks* attacks = MakeHero<BasicAttacks>([&](BasicAttacks& a) {
        a.attacks = {Projectile("shot", 0.25f, 0)};
        // A null template takes away the shot but not the attack, which still logs its start and
        // its finish.
        a.attacks[0].projectilePrefab = nullptr;
    });
    Press();
    EXPECT_TRUE(attacks->IsAttacking());
    UntilIdle();
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AttackTest, TheIndexlessProjectileCallFiresTheDeferredAttack) {
    BasicAttacks* attacks = MakeHero<BasicAttacks>([&](BasicAttacks& a) {
        a.attacks = {Melee("slash", 0.25f), Projectile("shot", 0.25f, 0)};
        a.attacks[1].damageAmount = 9;
        // Picks the second record for a call that names no index. The damage of 9, not the usual
        // 3, proves which record was used, and no attack needs to be running.
        a.deferredAttackIndex = 1;
    });
    attacks->InstantiateProjectile();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].amount, 9);
}

TEST_F(AttackTest, AMultiProjectileAttackFiresEachShotAtItsDelayMirroredToTheFacing) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        FreshWorld();
        Items* items = nullptr;
        MultiProjectileAttacks* attacks = MakeHero<MultiProjectileAttacks>([&](MultiProjectileAttacks& a) {
            MultiProjectileAttackData record;
            // Assigns through the base reference, so the common fields are filled from Projectile
            // and the record's own list of shots is left alone.
            static_cast<BasicAttackData&>(record) = Projectile("spread", 0.5f, 0);
            // Set once on the record, yet each shot uses an arrow: 5 less 3 leaves the 2 checked
            // below.
            record.ammoType = "arrow";
            const float delays[] = {0, 0.125f, 0.25f};
            const float angles[] = {-15, 0, 15};
            for (int i = 0; i < 3; ++i) {
                MultiProjectileData d;
                d.projectilePrefab = ArrowTemplate();
                d.delay = delays[i];
                d.angleOffset = angles[i];
                d.positionOffset = {1, 0.5f};
                record.projectileData.push_back(d);
            }
            a.projectileData = {record};
            items = a.Owner().AddComponent<Items>();
            items->count = 5;
        });
        hero.input->horizontalDigital = facing;
        Frames(2);
        hero.input->horizontalDigital = 0;
        Frames(2);
        const Vec2 at = hero.Position();
        Press();
        UntilIdle();
        ASSERT_EQ(shots.size(), 3u);
        const float angles[] = {-15, 0, 15};
        for (int i = 0; i < 3; ++i) {
            // The factor turns degrees into radians. Facing left negates x and leaves y, so -15
            // degrees gives about (0.966, -0.259) to the right and (-0.966, -0.259) to the left;
            // the position offset of 1 is mirrored in the same way.
            const float r = angles[i] * 0.017453292f;
            EXPECT_TRUE(Near(shots[static_cast<size_t>(i)].direction, Vec2{facing * std::cos(r), std::sin(r)})) << i;
            EXPECT_TRUE(Near(shots[static_cast<size_t>(i)].position, at + Vec2{1.0f * facing, 0.5f})) << i;
        }
        // 0.125 s is two frames and 0.25 s is four, counted from the first shot.
        EXPECT_EQ(shots[1].frame - shots[0].frame, 2);
        EXPECT_EQ(shots[2].frame - shots[0].frame, 4);
        EXPECT_EQ(items->count, 2);
        EXPECT_EQ(log.size(), 2u);
        // One delay and one angle per shot leave nothing a single direct call could fire, so it
        // gives a message and adds no shot.
        attacks->InstantiateProjectile(0);
        EXPECT_EQ(shots.size(), 3u);
        EXPECT_TRUE(
            console.Contains("Multi-projectile attack does not support InstantiateProjectile() being called directly"));
    }
}

TEST_F(AttackTest, MultiProjectileFlipsTurnTheShot) {
    struct Case {
        bool flipX, flipY;
        Vec2 direction;
    };
    // Cosine and sine of 45 degrees, about 0.707. flipX negates the x part and flipY the y part,
    // each leaving the other as it was.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {{false, false, {h, h}}, {true, false, {-h, h}}, {false, true, {h, -h}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        FreshWorld();
        MakeHero<MultiProjectileAttacks>([&](MultiProjectileAttacks& a) {
            MultiProjectileAttackData record;
            static_cast<BasicAttackData&>(record) = Projectile("up", 0.25f, 0);
            MultiProjectileData d;
            d.projectilePrefab = ArrowTemplate();
            d.angleOffset = 45;  // from facing right: up and ahead
            d.flipX = c.flipX;
            d.flipY = c.flipY;
            record.projectileData = {d};
            a.projectileData = {record};
        });
        Press();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_TRUE(Near(shots[0].direction, c.direction));
    }
}

// --- combos ---

class ComboTest : public AttackTest {
protected:
    ComboAttackData Combo(const std::string& name, ComboType type, const std::string& after, float from, float to,
                          int button = 0) {
        ComboAttackData c;
        // Fills the shared melee part through the base reference. A length of 1 s makes seconds
        // and normalised time the same number, so a window of 0.5 to 1.0 is frames 8 to 16.
        static_cast<BasicAttackData&>(c) = Melee(name, 1.0f, 0.0f, 1.0f);
        c.comboType = type;
        c.initialAttack = after;
        // The window is measured on the attack named in `after`, the one already running, and not
        // on the combo itself.
        c.minWindowTime = from;
        c.maxWindowTime = to;
        c.actionButtonIndex = button;
        return c;
    }
    /// "slash" opens (its window admits no running attack) and `follow` may follow it.
    ComboAttacks* MakeCombos(ComboAttackData follow) {
        return MakeHero<ComboAttacks>([&](ComboAttacks& a) {
            // `follow` was made by the test before the hero existed, when `hitBox` was null or
            // left from another hero, so it is given the current one here.
            follow.hitBox = hitBox;
            a.comboAttacks = {Combo("slash", ComboType::QUEUED, "", -1, -1), follow};
        });
    }
    void RunUntilNormalisedTime(float t) {
        // Works with 1/16 steps of a 1 s attack, and the cap of 100 frames ends the wait if no
        // attack is running.
        for (int i = 0; i < 100 && hero.character->AttackNormalisedTime() < t; ++i) Frames();
    }
};

TEST_F(ComboTest, AQueuedComboStartsWhenTheAttackEndsIfPressedInItsWindow) {
    struct Case {
        float pressAt;
        bool follows;
    };
    // 0.75 lies inside the window of 0.5 to 1.0 and is remembered. 0.25 comes too early, and that
    // press is dropped instead of being kept until the window opens.
    const Case cases[] = {{0.75f, true}, {0.25f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressAt);
        FreshWorld();
        ComboAttacks* combos = MakeCombos(Combo("slash2", ComboType::QUEUED, "slash", 0.5f, 1.0f));
        Press();  // queued
        // Even an opening attack goes through the queue when its type is QUEUED: the press stores
        // its index and the next frame starts it.
        EXPECT_EQ(combos->QueuedAttack(), 0);
        Frames();  // and started
        ASSERT_NE(hero.character->AttackName(), nullptr);
        RunUntilNormalisedTime(c.pressAt);
        Press();
        EXPECT_EQ(*hero.character->AttackName(), "slash");
        UntilIdle();
        // UntilIdle returns in the gap between the two attacks, and this frame is the one in which
        // a queued follower starts.
        Frames();
        if (c.follows) {
            ASSERT_EQ(log.size(), 3u);
            EXPECT_NE(log[1].find("finished slash"), std::string::npos);
            EXPECT_NE(log[2].find("started slash2"), std::string::npos);
            // In the frame after the one that ended it.
            EXPECT_EQ(std::stoi(log[2]), std::stoi(log[1]) + 1);
        } else {
            EXPECT_EQ(log.size(), 2u);
            EXPECT_EQ(hero.character->AttackName(), nullptr);
        }
    }
}

TEST_F(ComboTest, ACancellingComboEndsTheAttackAndStartsInTheSameFrame) {
    // The follower listens on button 1, so the press that cancels cannot be mistaken for a second
    // request for "slash" on button 0.
    ComboAttacks* combos = MakeCombos(Combo("thrust", ComboType::CANCEL, "slash", 0.25f, 0.75f, 1));
    Press();
    Frames();
    RunUntilNormalisedTime(0.5f);
    ASSERT_TRUE(hitCollider->Enabled());
    Press(1);
    ASSERT_NE(combos->ActiveAttackName(), nullptr);
    EXPECT_EQ(*combos->ActiveAttackName(), "thrust");
    // The new attack has already used the frame it started in, so its timer shows one frame and
    // not 0.
    EXPECT_EQ(combos->CurrentAttackTimer(), kFrame);
    ASSERT_EQ(log.size(), 3u);
    // Finish and start must carry the same number and come in this order, so listeners hear the
    // end of "slash" before "thrust" begins.
    const int f = std::stoi(log[1]);
    EXPECT_EQ(log[1], std::to_string(f) + " finished slash");
    EXPECT_EQ(log[2], std::to_string(f) + " started thrust");
    UntilIdle();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ComboTest, APostHitComboFollowsOnlyAnAttackThatHit) {
    for (bool target : {true, false}) {
        SCOPED_TRACE(target);
        FreshWorld();
        MakeCombos(Combo("uppercut", ComboType::POST_HIT, "slash", 0.5f, 1.0f));
        if (target) Target({1.1f, 1.0f});
        Press();
        Frames();
        // 0.75 is inside the window in both cases, so whether "slash" has hit is the only thing
        // that can decide.
        RunUntilNormalisedTime(0.75f);
        EXPECT_EQ(hero.character->AttackHasHit(), target);
        Press();
        UntilIdle();
        // The follower waits for "slash" to end and starts in the frame after it, like a queued
        // one.
        Frames();
        const std::string* now = hero.character->AttackName();
        if (target) {
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(*now, "uppercut");
        } else {
            EXPECT_EQ(now, nullptr);
        }
    }
}

TEST_F(ComboTest, ACancellingComboCutsShortTheAttackOfAnotherMovementRunningBesideTheWalk) {
    BasicAttacks* basic = nullptr;
    ComboAttacks* combos = MakeHero<ComboAttacks>([&](ComboAttacks& a) {
        // Not a combo opening: "thrust" only cancels the other movement's "slash".
        a.comboAttacks = {Combo("thrust", ComboType::CANCEL, "slash", 0.25f, 0.75f, 1)};
        // A second attack movement on the same character. Its "slash" is known to the combos only
        // by the name the character reports.
        basic = a.Owner().AddComponent<BasicAttacks>();
        basic->attacks = {Melee("slash", 1.0f)};
    });
    Press();
    ASSERT_TRUE(basic->IsAttacking());
    // The walk is in charge, so the running attack is not the active movement, and the combo has
    // to find it and cut it short all the same.
    ASSERT_TRUE(hero.GroundInControl());
    RunUntilNormalisedTime(0.5f);
    Press(1);
    EXPECT_FALSE(basic->IsAttacking());
    ASSERT_TRUE(combos->IsAttacking());
    EXPECT_EQ(*hero.character->AttackName(), "thrust");
    // The cut attack's routine is gone: it does not end a second time under the combo.
    UntilIdle();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(log[1].find("finished slash"), std::string::npos);
    EXPECT_NE(log[2].find("started thrust"), std::string::npos);
    EXPECT_NE(log[3].find("finished thrust"), std::string::npos);
}

TEST_F(ComboTest, CombosAfterRecordsLeftInTheInheritedListStartTheirOwnRecord) {
    ComboAttacks* combos = MakeHero<ComboAttacks>([&](ComboAttacks& a) {
        // Both lists have a record at index 0. A lookup in the inherited list would start
        // "leftover", so the name shows which one was used.
        a.attacks = {Melee("leftover", 0.25f)};
        // A CANCEL opening has no attack to follow and starts in the press frame itself, without
        // the queued frame that a QUEUED opening needs.
        a.comboAttacks = {Combo("slash", ComboType::CANCEL, "", -1, -1)};
    });
    Press();
    ASSERT_TRUE(combos->IsAttacking());
    EXPECT_EQ(*combos->ActiveAttackName(), "slash");
}

TEST_F(ComboTest, AComboQueuedBehindAnAttackCutByDamageDoesNotFollow) {
    ComboAttacks* combos = MakeCombos(Combo("slash2", ComboType::QUEUED, "slash", 0.5f, 1.0f));
    Press();
    Frames();
    RunUntilNormalisedTime(0.75f);
    Press();
    // Index 1 is "slash2" in the combo list, so the follower really was waiting before the damage
    // came.
    ASSERT_EQ(combos->QueuedAttack(), 1);
    DamageInfo hit(1, DamageType::PHYSICAL, Vec2{1, 0});
    hero.character->Damage(&hit);
    // Damage has to empty the queue along with ending the attack, otherwise the next frame would
    // start "slash2" out of the hit.
    EXPECT_EQ(combos->QueuedAttack(), -1);
    Frames(5);
    EXPECT_EQ(hero.character->AttackName(), nullptr);
    EXPECT_EQ(log.size(), 2u);
}

// --- the other attack kinds ---

TEST_F(AttackTest, ABlockAttackBlocksHitsFromTheDirectionsItCovers) {
    struct Case {
        BlockDirection direction;
        Vec2 source;  // from the character towards the hit's source
        int facing;
        int vertical;  // the digital vertical axis
        bool blocked;
    };
    // Sources as seen from the character, with y above 0 for high and below 0 for low. Front and
    // behind are named for facing right, and facing left swaps them.
    const Vec2 above{0, 1}, highFront{1, 1.5f}, front{1, 0}, lowFront{1, -1.5f}, behind{-1, 0};
    const Case cases[] = {
        {BlockDirection::ALL, behind, 1, 0, true},
        {BlockDirection::FRONT, front, 1, 0, true},
        {BlockDirection::FRONT, above, 1, 0, false},
        {BlockDirection::FRONT, behind, 1, 0, false},
        {BlockDirection::FRONT, behind, -1, 0, true},  // facing left, the left is in front
        {BlockDirection::BACK, behind, 1, 0, true},
        {BlockDirection::BACK, front, 1, 0, false},
        {BlockDirection::FRONT_NOT_HIGH, highFront, 1, 0, false},
        {BlockDirection::FRONT_NOT_HIGH, lowFront, 1, 0, true},
        {BlockDirection::FRONT_NOT_LOW, lowFront, 1, 0, false},
        {BlockDirection::FRONT_NOT_LOW, highFront, 1, 0, true},
        // Low and high: high hits while standing, low hits while down is held, as the hurt box.
        {BlockDirection::FRONT_WITH_LOW_HIGH, highFront, 1, 0, true},
        {BlockDirection::FRONT_WITH_LOW_HIGH, front, 1, 0, true},
        {BlockDirection::FRONT_WITH_LOW_HIGH, lowFront, 1, 0, false},
        {BlockDirection::FRONT_WITH_LOW_HIGH, highFront, 1, -1, false},
        {BlockDirection::FRONT_WITH_LOW_HIGH, front, 1, -1, true},
        {BlockDirection::FRONT_WITH_LOW_HIGH, lowFront, 1, -1, true},
        {BlockDirection::FRONT_WITH_LOW_HIGH, behind, 1, -1, false},
    };
    BlockAttack* block = MakeHero<BlockAttack>([this](BlockAttack& a) {
        // Lasts 100 s so that the guard cannot run out while the table is worked through.
        a.attacks = {Melee("guard", 100.0f)};
        a.attackSystemWantsMovementControl = true;
    });
    DamageInfo probe(1, DamageType::PHYSICAL, front);
    EXPECT_FALSE(block->IsBlocking(&probe));  // not guarding
    for (int facing : {1, -1}) {
        // Face the way, then guard.
        block->InterruptAttack();
        hero.input->horizontalDigital = facing;
        // Two frames of walking turn the character, and the one after the release comes before the
        // guard is pressed. The facing is asserted below because the table depends on it.
        Frames(2);
        hero.input->horizontalDigital = 0;
        Frames();
        Press();
        ASSERT_TRUE(block->IsAttacking());
        ASSERT_EQ(hero.character->LastFacedDirection(), facing);
        for (const Case& c : cases) {
            // The guard is raised once for each facing, so the rows for the other way are left to
            // their own round.
            if (c.facing != facing) continue;
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " from " << c.source.x << ","
                                            << c.source.y << " facing " << facing << " vertical " << c.vertical);
            // Direction and vertical axis are read when IsBlocking is asked, so they can change
            // from row to row without a frame in between.
            block->blockDirection = c.direction;
            hero.input->verticalDigital = c.vertical;
            DamageInfo hit(1, DamageType::PHYSICAL, c.source);
            EXPECT_EQ(block->IsBlocking(&hit), c.blocked);
        }
        hero.input->verticalDigital = 0;
    }
    block->blockDirection = BlockDirection::ALL;
    // The guard is still running and ALL covers every side, so being disabled is the only reason
    // left not to block.
    block->SetEnabled(false);
    EXPECT_FALSE(block->IsBlocking(&probe));
}

TEST_F(AttackTest, ADashMovesTheCharacterTheWayItFacesWithoutGravity) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        FreshWorld();
        DashAttack* dash = MakeHero<DashAttack>([this](DashAttack& a) {
            a.attacks = {Melee("dash", 0.5f)};
            a.attackSystemWantsMovementControl = true;
            // Units a second, so a frame of 1/16 s moves the character 0.25.
            a.dashSpeed = 4;
        });
        hero.input->horizontalDigital = facing;
        Frames(2);
        hero.input->horizontalDigital = 0;
        Frames(2);
        Press();
        ASSERT_EQ(hero.character->ActiveMovement(), dash);
        // Taken from the facing when the attack starts, as 1 or -1; the horizontal input is
        // already back at 0 by then.
        EXPECT_EQ(dash->dashDirection, facing);
        EXPECT_FALSE(dash->ShouldApplyGravity());
        // Measured after the press frame, so exactly four dashing frames count: 4 x 4 x 1/16 = 1
        // unit to the side faced.
        const float x = hero.Position().x;
        Frames(4);
        EXPECT_NEAR(hero.Position().x - x, 4 * facing * 4 * kFrame, 1e-4f);
        EXPECT_EQ(hero.character->Velocity().x, 4.0f * facing);
    }
}

TEST_F(AttackTest, APowerBombHangsDropsLandsWithItsHitBoxAndHolds) {
    PowerBombAttack* bomb = MakeHero<PowerBombAttack>([this](PowerBombAttack& a) {
        a.attacks = {Melee("bomb", 0.25f)};
        a.attacks[0].damageAmount = 5;
        a.attackSystemWantsMovementControl = true;
        // Four frames of hanging, then the fall under the attack's own gravity, then four frames
        // held on the ground.
        a.pauseTime = 0.25f;
        a.dropGravity = -40;
        a.landingTime = 0.25f;
        // A band this wide lets the attack start at whatever speed the jump has reached; the next
        // test narrows it.
        a.minVelocity = -100;
        a.maxVelocity = 100;
        // The box for the landing is named separately from the record's own, though here both are
        // the same one.
        a.landingDamageHitHox = hitBox;
    });
    int lands = 0;
    bomb->PowerBombLand.Add([&](Engine::Component&, const AttackEventArgs& e) {
        ++lands;
        EXPECT_EQ(e.Name(), "bomb");
    });
    // Not on the ground.
    Press();
    // A press while standing must be refused, as the attack needs the air to drop from.
    EXPECT_FALSE(bomb->IsAttacking());

    hero.input->jump = ButtonState::DOWN;
    Frames();
    hero.input->jump = ButtonState::HELD;
    Frames(6);
    hero.input->jump = ButtonState::NONE;
    ASSERT_FALSE(hero.character->Grounded());
    Press();
    ASSERT_TRUE(bomb->IsAttacking());
    ASSERT_EQ(hero.character->ActiveMovement(), bomb);
    const float hangY = hero.Position().y;
    // With the press that makes three of the four hanging frames, so the pause is still on and
    // neither height nor vertical speed may have changed.
    Frames(2);
    EXPECT_GT(bomb->PausedTimer(), 0);
    EXPECT_EQ(hero.Position().y, hangY);
    EXPECT_EQ(hero.character->Velocity().y, 0);
    int frames = 0;
    while (!hero.character->Grounded() && frames++ < 100) Frames();
    // One more frame after touching the ground, so that the landing has been noticed, its event
    // raised and the hit box switched on.
    Frames();
    EXPECT_EQ(lands, 1);
    EXPECT_GT(bomb->LandedTimer(), 0);
    EXPECT_TRUE(hitCollider->Enabled());
    // The record's 5, not Melee's usual 2, so the landing box has been given the damage of this
    // attack.
    EXPECT_EQ(hitBox->GetDamageInfo().Amount(), 5);
    UntilIdle();
    EXPECT_FALSE(hitCollider->Enabled());
    // Still one after the hold on the ground: standing there must not count as landing again.
    EXPECT_EQ(lands, 1);
    EXPECT_NE(log.back().find("finished bomb"), std::string::npos);
}

TEST_F(AttackTest, APowerBombStartsOnlyWithinItsVelocityBandAndWithDownWhenAsked) {
    struct Case {
        const char* what;
        float minVelocity, maxVelocity;
        bool requireDown, downHeld;
        bool starts;
    };
    // Six frames into a jump the vertical speed is still above -50, so the band from -100 to -50
    // refuses it. The other rows use the wide band, which leaves the down key to decide.
    const Case cases[] = {
        {"within the band", -100, 100, false, false, true},
        {"above the band", -100, -50, false, false, false},
        {"down asked and held", -100, 100, true, true, true},
        {"down asked, not held", -100, 100, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        PowerBombAttack* bomb = MakeHero<PowerBombAttack>([&](PowerBombAttack& a) {
            a.attacks = {Melee("bomb", 0.25f)};
            a.attackSystemWantsMovementControl = true;
            a.minVelocity = c.minVelocity;
            a.maxVelocity = c.maxVelocity;
            a.requireDownKey = c.requireDown;
        });
        hero.input->jump = ButtonState::DOWN;
        Frames();
        hero.input->jump = ButtonState::HELD;
        Frames(6);
        hero.input->jump = ButtonState::NONE;
        // Set just before the press, since the key has to be down in the frame the attack is asked
        // for.
        if (c.downHeld) hero.input->verticalDigital = -1;
        Press();
        EXPECT_EQ(bomb->IsAttacking(), c.starts);
    }
}

TEST_F(AttackTest, AttackRecordsAndMovementsAreReadFromSceneText) {
    // Stands on its own without a world or a frame, because only the reading of fields is tested.
    ComboAttacks combos;
    Engine::FieldAccess::SetJson(combos, "comboAttacks",
                                 R"([{"name": "slash", "attackType": 1, "attackTime": 0.5, "coolDown": 1.5,
                                      "ammoType": "arrow", "comboType": 3, "initialAttack": "jab",
                                      "minWindowTime": 0.25, "maxWindowTime": 0.75}])");
    // A field declared by the base class is reached through the derived object under its plain
    // name.
    Engine::FieldAccess::SetJson(combos, "attackSystemWantsMovementControl", "true");
    ASSERT_EQ(combos.comboAttacks.size(), 1u);
    const ComboAttackData& c = combos.comboAttacks[0];
    EXPECT_EQ(c.name, "slash");
    // The text stores numbers: 1 reads as PROJECTILE and, below, 3 as CANCEL. Reordering either
    // enum would change what stored scenes mean.
    EXPECT_EQ(c.attackType, AttackType::PROJECTILE);
    EXPECT_EQ(c.coolDown, 1.5f);
    EXPECT_EQ(c.ammoType, "arrow");
    EXPECT_EQ(c.comboType, ComboType::CANCEL);
    EXPECT_EQ(c.initialAttack, "jab");
    EXPECT_EQ(c.maxWindowTime, 0.75f);
    EXPECT_TRUE(combos.attackSystemWantsMovementControl);
    // Relies on RegisterAttackTypes from the fixture's constructor. Each type must be found by
    // name, be creatable from a scene and offer `attacks`, whether it declares the list or
    // inherits it.
    for (const char* name : {"BasicAttacks", "MultiProjectileAttacks", "BlockAttack", "BasicAttacksWithAutoFire",
                             "DashAttack", "PowerBombAttack"}) {
        const Engine::TypeInfo* info = Engine::TypeRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->CanCreate()) << name;
        EXPECT_NE(info->FindField("attacks"), nullptr) << name;
    }
    // QUEUED has no text of its own here, so the lookup has to answer with the general sentence
    // and not with null.
    EXPECT_STREQ(GetDescription(ComboType::QUEUED), "No information available.");
    EXPECT_EQ(BasicAttacks::Info().Name, "Basic Attacks");
    EXPECT_EQ(MultiProjectileAttacks::Info().Description, "Projectile attacks that luanch more than one projectile.");
}

}  // namespace
