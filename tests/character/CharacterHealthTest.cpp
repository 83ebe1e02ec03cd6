/*
 * Exercises CharacterHealth inside a small simulated world: hits, immunity, invulnerability,
 * death, respawn, scene changes and saved values. A test usually builds its character through the
 * fixture, with fields changed before the component wakes, then calls the health directly and
 * compares health, lives and the order of what happened. That order comes from one shared log,
 * written by event handlers, a recording movement and a message receiver, so entries from
 * different sources line up in a single sequence. Timed behaviour is reached by counting frames
 * through Step, at 0.02 s a frame. Tests that build a hero per case destroy it at the end of the
 * round, and clear the log first where they compare it.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/core/DamageMovement.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Application.hpp"
#include "engine/Messages.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::PlayableCharacter;
using Engine::ConsoleLevel;

namespace {

/// What happened, in order, across the health's events, the reactions and the actions.
std::vector<std::string> gLog;

/// A reaction that writes down each hit it is handed; a death keeps control.
class RecordingReaction : public DamageMovement {
public:
    // The same class serves as damage and as death reaction; the flag alone decides which entry is
    // logged, and it is kept for ForceMaintainControl.
    void Damage(DamageInfo*, bool death) override {
        isDeath = death;
        gLog.push_back(death ? "death movement" : "damage movement");
    }
    // True only after a death, so an ordinary hit lets the ground movement take over again while a
    // death does not.
    bool ForceMaintainControl() override { return isDeath; }
};

/// Receives the messages the death actions send.
class ActionReceiver : public Engine::Component {
public:
    // These methods are reached by name through the message registration in the fixture's
    // constructor, so a rename has to be matched there only if the message string changes too.
    void DeathAction() { gLog.push_back("death action"); }
    void GameOverAction() { gLog.push_back("game over action"); }
};

class FakeLevelManager : public Engine::Component, public ILevelManager {
public:
    int respawns = 0;
    int clears = 0;
    void ClearRespawns() override { ++clears; }
    // Passes the call on to the character, so a respawn action has its real effect on the health
    // as well as being counted.
    void Respawn(Character& character) override {
        ++respawns;
        character.Respawn();
    }
};

class FakeScore : public IScoreManager {
public:
    int resets = 0;
    void ResetScore() override { ++resets; }
};

/// A saved component of another kind, on the object a reset action names.
class SavedNote : public Persistable {
public:
    int resets = 0;
    Character* GetCharacter() override { return nullptr; }
    std::any SaveData() override { return std::string("note"); }
    std::string Identifier() override { return "Note"; }
    void ApplySaveData(const std::any&) override {}
    std::type_index SavedObjectType() override { return typeid(std::string); }
    void ResetSaveData() override { ++resets; }
};

// Builds one row for deathActions or gameOverActions. The defaults describe an action without
// delay, text or target object, so a test spells out only what its action type uses.
DeathAction Action(DeathActionType type, float delay = 0, std::string data = {},
                   Engine::SceneObject* object = nullptr) {
    DeathAction a;
    a.actionType = type;
    a.delay = delay;
    a.supportingData = std::move(data);
    a.supportingSceneObject = object;
    return a;
}

// Both members refer to things that live in the world; destroying the character's owner object
// ends them, and `health` must not be used after that.
struct Hero {
    PlayableCharacter body;
    CharacterHealth* health = nullptr;
};

class CharacterHealthTest : public TestSupport::EngineFixture {
protected:
    CharacterHealthTest() {
        Engine::Application::SetPersistentDataPath(TempDir());
        // Stored values would otherwise carry over between tests; the test that loads lives on
        // start relies on finding nothing stored the first time.
        Engine::Preferences::DeleteAll();
        RegisterHealthTypes();
        // DeathMovement picks its movement by a string, so the class has to be registered under
        // the same name that MakeHero writes into movementType.
        Engine::TypeRegistry::Component<RecordingReaction, DamageMovement>("RecordingReaction");
        // The constructor runs for each test, but the static initialiser runs once per process, so
        // the two messages are registered a single time.
        static const bool registered = [] {
            Engine::Messages::Register<ActionReceiver>("DeathAction", &ActionReceiver::DeathAction);
            Engine::Messages::Register<ActionReceiver>("GameOverAction", &ActionReceiver::GameOverAction);
            return true;
        }();
        (void)registered;
        // The log is global and outlives a test, so it must start empty here.
        gLog.clear();
        receiver = world->CreateObject("Receiver");
        receiver->AddComponent<ActionReceiver>();
    }
    ~CharacterHealthTest() override {
        // The path and the factories are global state. The score factory set in one test captures
        // that test's local vectors by reference, so it must not stay installed once the test is
        // over.
        Engine::Application::SetPersistentDataPath({});
        IScoreManager::SetFactory(nullptr);
        ILevelManager::SetFactory(nullptr);
    }

    /// A hero on the floor with 10 of 10 health and 3 of 5 lives, a damage reaction and a death
    /// selector naming the same kind; `setUp` changes the health before it wakes.
    Hero MakeHero(const std::function<void(CharacterHealth&)>& setUp = {}, bool reactions = true) {
        CharacterTests::FlatFloor(*world);
        Hero hero;
        hero.body = PlayableCharacter::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
            // The component is created inside the callback, and its pointer is carried out through
            // the captured `hero`.
            hero.health = o.AddComponent<CharacterHealth>();
            hero.health->startingHealth = 10;
            hero.health->maxHealth = 10;
            hero.health->startingLives = 3;
            hero.health->maxLives = 5;
            // Runs after the defaults, so a test can override any of them, and before the
            // reactions are added.
            if (setUp) setUp(*hero.health);
            // Without reactions, neither the damage movement nor the death selector exists; tests
            // that only look at values use this form.
            if (reactions) {
                o.AddComponent<RecordingReaction>();
                auto* death = o.AddComponent<DeathMovement>();
                death->movementType = "RecordingReaction";
            }
        });
        Step(3);  // everything starts and the hero settles on the floor
        return hero;
    }

    /// Writes the health's events into the log.
    void Listen(CharacterHealth& health) {
        // Captures nothing and writes to the global log, so the handler stays valid as long as the
        // health does. The amount is read while the event is being raised.
        health.Damaged.Add([](Engine::Component&, const DamageInfoEventArgs& e) {
            gLog.push_back("damaged " + std::to_string(e.GetDamageInfo()->Amount()));
        });
        health.Died.Add([](Engine::Component&, const DamageInfoEventArgs&) { gLog.push_back("died"); });
        health.GameOver.Add([](Engine::Component&, const DamageInfoEventArgs&) { gLog.push_back("game over"); });
    }

    Engine::SceneObject* receiver = nullptr;
};

// --- immunity ---

TEST_F(CharacterHealthTest, ImmunityRowsRoundTheLossHalfUpAndDamagedCarriesTheUnreducedAmount) {
    struct Case {
        const char* name;
        std::vector<DamageImmunity> rows;
        DamageType type;
        int amount;
        int loss;
    };
    // The loss is amount × (1 − immunity), rounded to the nearest whole number with halves going
    // up. 3 × 0.5 = 1.5 gives 2, and 1 × 0.5 = 0.5 gives 1, where rounding halves to even would
    // give 0. 3 × 0.75 = 2.25 gives 2, which rules out always rounding up. With two FIRE rows, 4
    // loses 2 by the first; the second row, with immunity 0, would have let all 4 through.
    const std::vector<Case> cases = {
        {"half of 3 is 2", {{DamageType::FIRE, 0.5f}}, DamageType::FIRE, 3, 2},
        {"half of 1 is 1", {{DamageType::FIRE, 0.5f}}, DamageType::FIRE, 1, 1},
        {"a quarter off 3 is 2", {{DamageType::FIRE, 0.25f}}, DamageType::FIRE, 3, 2},
        {"no row for the kind", {{DamageType::FIRE, 0.5f}}, DamageType::COLD, 3, 3},
        {"the first row of the kind wins",
         {{DamageType::COLD, 1}, {DamageType::FIRE, 0.5f}, {DamageType::FIRE, 0}},
         DamageType::FIRE,
         4,
         2},
        {"no rows", {}, DamageType::FIRE, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero hero = MakeHero([&](CharacterHealth& h) { h.damageImmunity = c.rows; });
        std::vector<int> damaged;
        hero.health->Damaged.Add(
            [&](Engine::Component&, const DamageInfoEventArgs& e) { damaged.push_back(e.GetDamageInfo()->Amount()); });
        DamageInfo hit(c.amount, c.type, {1, 0});
        hero.health->Damage(&hit);
        EXPECT_EQ(hero.health->CurrentHealth(), 10 - c.loss);
        // Listeners see the amount of the hit as it was dealt: for 3 at half immunity the event
        // says 3 although only 2 health is lost.
        EXPECT_EQ(damaged, std::vector<int>{c.amount});
        // Heroes are made at the same spot, so the old one has to go before the next case. It also
        // ends the handler that refers to this round's `damaged`.
        world->DestroyImmediate(&hero.body.character->Owner());
    }
}

// Full immunity turns the 3 into a loss of 0. The switch then decides about the whole hit: without
// it there is no event, no reaction and no invulnerability; with it all three happen although
// health stays at 10.
TEST_F(CharacterHealthTest, AHitThatImmunityTakesWhollyCountsOnlyWhenZeroDamageSendsEvents) {
    for (bool sendEvents : {false, true}) {
        SCOPED_TRACE(sendEvents ? "sends events on zero damage" : "silent on zero damage");
        gLog.clear();
        Hero hero = MakeHero([&](CharacterHealth& h) {
            h.damageImmunity = {{DamageType::FIRE, 1}};
            h.sendEventsOnZeroDamage = sendEvents;
            // A window is configured in both rounds, so the silent round shows that an absorbed
            // hit does not start it.
            h.invulnerableTime = 1;
        });
        Listen(*hero.health);
        DamageInfo hit(3, DamageType::FIRE, {1, 0});
        hero.health->Damage(&hit);
        EXPECT_EQ(hero.health->CurrentHealth(), 10);
        if (sendEvents) {
            EXPECT_EQ(gLog, (std::vector<std::string>{"damaged 3", "damage movement"}));
            EXPECT_TRUE(hero.health->IsInvulnerable());
        } else {
            EXPECT_TRUE(gLog.empty());
            EXPECT_FALSE(hero.health->IsInvulnerable());
            EXPECT_TRUE(hero.body.GroundInControl());
        }
        world->DestroyImmediate(&hero.body.character->Owner());
    }
}

// --- invulnerability ---

TEST_F(CharacterHealthTest, AHitStartsAnInvulnerabilityWindowCountedInFrameTime) {
    // At 0.02 s a frame the window spans about five frames. The same DamageInfo is used for all
    // the hits, which works because taking a hit leaves its amount as it was.
    Hero hero = MakeHero([](CharacterHealth& h) { h.invulnerableTime = 0.1f; });
    DamageInfo hit(2, DamageType::PHYSICAL, {1, 0});
    hero.health->Damage(&hit);
    ASSERT_EQ(hero.health->CurrentHealth(), 8);
    hero.health->Damage(&hit);
    EXPECT_EQ(hero.health->CurrentHealth(), 8) << "ignored while invulnerable";

    TimeManager::Instance()->Pause(false);
    // Twenty frames would be 0.4 s, four times the window, so the timer would have run out had it
    // counted during the pause.
    Step(20);
    EXPECT_TRUE(hero.health->IsInvulnerable()) << "a pause stops the timer";
    TimeManager::Instance()->UnPause(false);
    Step(6);  // 0.12 s of frame time
    EXPECT_FALSE(hero.health->IsInvulnerable());
    hero.health->Damage(&hit);
    EXPECT_EQ(hero.health->CurrentHealth(), 6);
}

TEST_F(CharacterHealthTest, EndlessInvulnerabilityLastsUntilMadeVulnerable) {
    Hero hero = MakeHero();
    // Called without a duration, this sets no end; the 500 frames that follow amount to 10 s.
    hero.health->SetInvulnerable();
    Step(500);
    DamageInfo hit(2, DamageType::PHYSICAL, {1, 0});
    hero.health->Damage(&hit);
    // The short form is blocked by invulnerability too, even though it passes by immunity.
    hero.health->Damage(2);
    EXPECT_EQ(hero.health->CurrentHealth(), 10);
    hero.health->SetVulnerable();
    hero.health->Damage(&hit);
    EXPECT_EQ(hero.health->CurrentHealth(), 8);
}

TEST_F(CharacterHealthTest, TheShortDamageFormSkipsImmunityAndNamesTheCharacterAsCauser) {
    // The short form deals damage of type NONE. Full immunity to that type would reduce the 4 to 0
    // if the rows were consulted, so ending at 6 proves they are not.
    Hero hero = MakeHero([](CharacterHealth& h) { h.damageImmunity = {{DamageType::NONE, 1}}; });
    // Used afterwards only to check that an event came. Type and causer are copied inside the
    // handler, since the record need not outlive the call. `type` starts as FIRE so that NONE can
    // only have come from the event.
    const DamageInfo* seen = nullptr;
    DamageType type = DamageType::FIRE;
    IMob* causer = nullptr;
    hero.health->Damaged.Add([&](Engine::Component&, const DamageInfoEventArgs& e) {
        seen = e.GetDamageInfo();
        type = seen->GetDamageType();
        causer = seen->DamageCauser;
    });
    hero.health->Damage(4);
    EXPECT_EQ(hero.health->CurrentHealth(), 6);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(type, DamageType::NONE);
    EXPECT_EQ(causer, static_cast<IMob*>(hero.body.character));
    EXPECT_EQ(gLog, std::vector<std::string>{"damage movement"});
}

// --- death and game over ---

TEST_F(CharacterHealthTest, AKillingHitRunsItsStepsInOrderAndTheLastLifeEndsInGameOver) {
    struct Case {
        const char* name;
        int lives;
        bool skipDamageAnimation;
        bool skipDeathActions;
        std::vector<std::string> expected;
    };
    // A fatal hit first goes through the ordinary steps of a hit, then through those of a death.
    // Game over follows only when the lost life was the last: 1 − 1 = 0 ends in it, 2 − 1 = 1 does
    // not. Skipping the damage animation drops the movement but keeps the Damaged event, and
    // skipping death actions has an effect only in the game-over case.
    const std::vector<Case> cases = {
        {"a life left", 2, false, false, {"damaged 10", "damage movement", "died", "death movement", "death action"}},
        {"the last life",
         1,
         false,
         false,
         {"damaged 10", "damage movement", "died", "death movement", "death action", "game over", "game over action"}},
        {"no damage animation on death", 2, true, false, {"damaged 10", "died", "death movement", "death action"}},
        {"only the game-over actions on game over",
         1,
         false,
         true,
         {"damaged 10", "damage movement", "died", "death movement", "game over", "game over action"}},
        {"death actions still run with a life left",
         2,
         false,
         true,
         {"damaged 10", "damage movement", "died", "death movement", "death action"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gLog.clear();
        Hero hero = MakeHero([&](CharacterHealth& h) {
            h.startingLives = c.lives;
            h.skipDamageAnimationOnDeath = c.skipDamageAnimation;
            h.skipDeathActionsOnGameOver = c.skipDeathActions;
            h.deathActions = {Action(DeathActionType::SEND_MESSAGE, 0, "DeathAction", receiver)};
            h.gameOverActions = {Action(DeathActionType::SEND_MESSAGE, 0, "GameOverAction", receiver)};
        });
        Listen(*hero.health);
        DamageInfo hit(10, DamageType::PHYSICAL, {1, 0});
        hero.health->Damage(&hit);
        // The actions have no delay, so the whole sequence is finished when Damage returns and no
        // frame has to be stepped.
        EXPECT_EQ(gLog, c.expected);
        EXPECT_EQ(hero.health->CurrentLives(), c.lives - 1);
        EXPECT_TRUE(hero.health->IsDying());
        world->DestroyImmediate(&hero.body.character->Owner());
    }
}

TEST_F(CharacterHealthTest, ADyingCharacterIsNeitherHurtNorKilledAgain) {
    Hero hero = MakeHero();
    Listen(*hero.health);
    hero.health->Kill();
    ASSERT_EQ(hero.health->CurrentLives(), 2);
    // Drops the entries of the first death, so whatever appears later must come from a second one.
    gLog.clear();

    DamageInfo hit(3, DamageType::PHYSICAL, {1, 0});
    hero.health->Damage(&hit);
    hero.health->Kill();
    hero.health->Kill(&hit);
    // On a living character, setting the lives to 0 kills it. Here the number is still stored, but
    // the running death keeps a new one from starting.
    hero.health->SetCurrentLives(0);
    EXPECT_EQ(hero.health->CurrentLives(), 0) << "the lives are set";
    EXPECT_TRUE(gLog.empty()) << "but no second death: " << (gLog.empty() ? "" : gLog.front());
}

TEST_F(CharacterHealthTest, KillCarriesAnEmptyRecordAndHandsTheCharacterToItsDeathMovement) {
    Hero hero = MakeHero();
    // The starting values differ from the expected ones, so the checks fail if the handler is not
    // called. The handler reads the record without a null check, because Kill without an argument
    // still supplies one.
    int amount = -1;
    DamageType type = DamageType::FIRE;
    IMob* causer = hero.body.character;
    hero.health->Died.Add([&](Engine::Component&, const DamageInfoEventArgs& e) {
        amount = e.GetDamageInfo()->Amount();
        type = e.GetDamageInfo()->GetDamageType();
        causer = e.GetDamageInfo()->DamageCauser;
    });
    hero.health->Kill();
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(type, DamageType::NONE);
    EXPECT_EQ(causer, nullptr);
    EXPECT_EQ(hero.health->CurrentHealth(), 0);
    EXPECT_TRUE(hero.health->IsInvulnerable()) << "no health left";
    // Kill goes straight to the death: no damage movement is logged before it. Events are missing
    // here only because Listen was not called.
    EXPECT_EQ(gLog, std::vector<std::string>{"death movement"});
    Step(10);
    EXPECT_FALSE(hero.body.GroundInControl()) << "the death keeps control";
}

TEST_F(CharacterHealthTest, DelayedActionsWaitScaledSecondsAndRespawnRestoresTheCharacter) {
    auto* manager = world->CreateObject("Level")->AddComponent<FakeLevelManager>();
    Hero hero = MakeHero([&](CharacterHealth& h) {
        // The delayed action comes first in the list to show that it does not hold up the one
        // behind it.
        h.deathActions = {Action(DeathActionType::RESPAWN, 0.5f), Action(DeathActionType::CLEAR_RESPAWN_POINTS)};
    });
    DamageInfo hit(10, DamageType::PHYSICAL, {1, 0});
    hero.health->Damage(&hit);
    EXPECT_EQ(manager->clears, 1) << "an action without delay runs at once";
    Step(20);  // 0.4 s
    EXPECT_EQ(manager->respawns, 0);
    EXPECT_TRUE(hero.health->IsDying());
    // Together with the 20 frames before, this makes 26 frames or 0.52 s, just past the delay of
    // 0.5 s.
    Step(6);
    EXPECT_EQ(manager->respawns, 1);
    EXPECT_FALSE(hero.health->IsDying());
    EXPECT_EQ(hero.health->CurrentHealth(), 10);
    EXPECT_TRUE(hero.body.GroundInControl());
    // The respawn ended the dying state, so this hit counts again. It does not give back the life:
    // 3 became 2 at the first death and becomes 1 now.
    hero.health->Damage(&hit);
    EXPECT_EQ(hero.health->CurrentLives(), 1) << "alive again, the next killing hit costs a life";
}

TEST_F(CharacterHealthTest, EachActionKindDoesItsOneThing) {
    // Owns the score managers, as the factory hands out plain pointers. Holding them by unique_ptr
    // keeps those pointers valid when the vector grows.
    std::vector<std::unique_ptr<FakeScore>> scores;
    std::vector<std::string> scoreTypes;
    IScoreManager::SetFactory([&](const std::string& type) -> IScoreManager* {
        scoreTypes.push_back(type);
        scores.push_back(std::make_unique<FakeScore>());
        return scores.back().get();
    });
    auto* manager = world->CreateObject("Level")->AddComponent<FakeLevelManager>();
    Engine::SceneObject* holder = world->CreateObject("Holder");
    auto* note = holder->AddComponent<SavedNote>();
    // The character is destroyed by the last action, after the others have had their turn. The
    // value 3 is cast in by number; the checks below expect that it triggers no respawn and does
    // not stop the action after it.
    Hero hero = MakeHero([&](CharacterHealth& h) {
        h.deathActions = {Action(DeathActionType::RESET_SCORE, 0, "coins"),
                          Action(DeathActionType::RESET_DATA, 0, "", holder),
                          Action(DeathActionType::CLEAR_RESPAWN_POINTS), Action(static_cast<DeathActionType>(3)),
                          Action(DeathActionType::DESTROY_CHARACTER)};
    });
    // Taken before the kill, because a plain pointer could not tell afterwards whether the object
    // still exists.
    const Engine::Handle<Engine::SceneObject> body(&hero.body.character->Owner());
    hero.health->Kill();
    EXPECT_EQ(scoreTypes, std::vector<std::string>{"coins"});
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]->resets, 1);
    EXPECT_EQ(note->resets, 1);
    EXPECT_EQ(manager->clears, 1);
    EXPECT_EQ(manager->respawns, 0);
    // The handle is checked after a frame, so the object need not be gone the moment Kill returns.
    Step();
    EXPECT_FALSE(body) << "the character's object is destroyed";
}

TEST_F(CharacterHealthTest, SceneActionsReloadOrLoadAnotherSceneAndRememberTheLevelLeft) {
    struct Case {
        DeathActionType type;
        const char* data;
        const char* expectedScene;
    };
    for (const Case& c : {Case{DeathActionType::RELOAD_SCENE, "", "Level"},
                          Case{DeathActionType::LOAD_ANOTHER_SCENE, "Other", "Other"}}) {
        SCOPED_TRACE(c.expectedScene);
        // Static, so the name left by an earlier round or test could otherwise satisfy the check
        // at the end.
        ILevelManager::PreviousLevel.clear();
        std::vector<std::string> built;
        CharacterHealth* health = nullptr;
        // The builder runs once per load and notes it, so a reload shows as "Level" twice. It also
        // sets `health` anew each time, leaving it pointing at the component of the latest build.
        AddScene("Level", [&](Engine::World& w) {
            built.push_back("Level");
            Engine::SceneObject* o = w.CreateObject("Hero");
            o->AddComponent<Character>();
            health = o->AddComponent<CharacterHealth>();
            health->startingHealth = health->maxHealth = 10;
            health->startingLives = 3;
            health->maxLives = 3;
            health->deathActions = {Action(c.type, 0, c.data)};
        });
        AddScene("Other", [&](Engine::World&) { built.push_back("Other"); });
        world->LoadSceneImmediate("Level");
        Step();
        health->Kill();
        // The scene change is looked at after this frame, not directly after Kill.
        Step();
        EXPECT_EQ(built, (std::vector<std::string>{"Level", c.expectedScene}));
        EXPECT_EQ(world->ActiveScene().name, c.expectedScene);
        if (c.type == DeathActionType::LOAD_ANOTHER_SCENE) { EXPECT_EQ(ILevelManager::PreviousLevel, "Level"); }
    }
}

// --- values ---

TEST_F(CharacterHealthTest, HealthAndLivesSettersClipRefuseAndReport) {
    Hero hero = MakeHero();
    CharacterHealth& h = *hero.health;
    std::vector<std::string> events;
    h.Healed.Add(
        [&](Engine::Component&, const HealedEventArgs& e) { events.push_back("healed " + std::to_string(e.Amount)); });
    h.GainLives.Add(
        [&](Engine::Component&, const HealedEventArgs& e) { events.push_back("lives " + std::to_string(e.Amount)); });
    h.MaxValuesUpdated.Add(
        [&](Engine::Component&, const HealedEventArgs& e) { events.push_back("max " + std::to_string(e.Amount)); });

    h.Damage(1);
    // From 9 only 1 point fits below the maximum, yet Healed reports the 5 that were asked for.
    h.Heal(5);
    EXPECT_EQ(h.CurrentHealth(), 10) << "clipped to the maximum";
    h.SetCurrentHealth(0);
    EXPECT_TRUE(console.Contains(
        ConsoleLevel::Error,
        "Cannot set character health to zero or less. Use Kill() if that is what you are trying to do."));
    EXPECT_EQ(h.CurrentHealth(), 10);
    h.SetCurrentHealth(25);
    EXPECT_EQ(h.CurrentHealth(), 10);
    h.SetMaxHealth(6);
    EXPECT_EQ(h.CurrentHealth(), 6);
    h.SetCurrentLives(2);
    // Setting the value already held raises no event, which is why only one "lives -1" is
    // expected.
    h.SetCurrentLives(2);
    h.SetCurrentLives(9);
    EXPECT_EQ(h.CurrentLives(), 5) << "clipped to the maximum";
    h.SetMaxLives(4);
    EXPECT_EQ(h.CurrentLives(), 4);
    // GainLives reports the signed change after clipping: 3 to 2 gives -1, and 2 to 9, clipped to
    // 5, gives 3. Changes of a maximum report 0, and lowering one pulls the current value down
    // without a Healed or GainLives event. Setting health directly, as with 25, raises none
    // either.
    EXPECT_EQ(events, (std::vector<std::string>{"healed 5", "max 0", "lives -1", "lives 3", "max 0"}));

    bool died = false;
    h.Died.Add([&](Engine::Component&, const DamageInfoEventArgs&) { died = true; });
    h.SetCurrentLives(0);
    EXPECT_TRUE(died) << "no lives left kills";
}

TEST_F(CharacterHealthTest, HealthAsAFractionOfTheMaximumHasNoDivisionByZero) {
    struct Case {
        int health, max;
        float expected;
    };
    // A maximum of zero or below gives 0 instead of a quotient: 3 of 0 would be infinite and 3 of
    // -4 would be -0.75.
    for (const Case& c : {Case{5, 10, 0.5f}, Case{10, 10, 1.0f}, Case{3, 0, 0.0f}, Case{3, -4, 0.0f}}) {
        Hero hero = MakeHero(
            [&](CharacterHealth& h) {
                h.startingHealth = c.health;
                h.maxHealth = c.max;
            },
            false);
        const float fraction = hero.health->CurrentHealthAsPercentage();
        EXPECT_TRUE(std::isfinite(fraction));
        EXPECT_FLOAT_EQ(fraction, c.expected) << c.health << " of " << c.max;
        world->DestroyImmediate(&hero.body.character->Owner());
    }
}

// --- start-up and saved data ---

TEST_F(CharacterHealthTest, StartUpTakesTheStartingValuesOnlyWhereNothingIsSet) {
    Engine::SceneObject* o = world->CreateObject("Lone");
    // Holds back the component's wake-up until EndBatch, so the starting values are in place by
    // then.
    world->BeginBatch();
    auto* health = o->AddComponent<CharacterHealth>();
    health->startingHealth = 4;
    health->startingLives = 2;
    world->EndBatch();
    // No frame has been stepped, so this call is what makes the component set itself up. With no
    // Character on the object it returns null, and the message is logged once, not again for
    // repeated attempts.
    EXPECT_EQ(health->GetCharacter(), nullptr) << "asked before start, it sets up without recursing";
    EXPECT_EQ(
        console.Count("The CharacterHealth script expected to be on the same SceneObject as the Character script"), 1u);
    EXPECT_EQ(health->CurrentHealth(), 4);
    EXPECT_EQ(health->CurrentLives(), 2);
    health->Damage(1);  // nowhere to hand the hit: no crash
    EXPECT_EQ(health->CurrentHealth(), 3);
}

TEST_F(CharacterHealthTest, SavedDataRestoresLivesAndHealthOnlyWhenHealthIsKept) {
    for (bool keepHealth : {false, true}) {
        SCOPED_TRACE(keepHealth ? "health kept" : "lives only");
        Hero hero = MakeHero([&](CharacterHealth& h) { h.saveHealthBetweenLevels = keepHealth; }, false);
        int loaded = 0;
        hero.health->Loaded.Add([&](Engine::Component&, const EventArgs&) { ++loaded; });
        // The saved form is a list of two numbers, lives first and then health. When health is not
        // kept, the 7 is ignored and health stays at 10.
        hero.health->ApplySaveData(std::vector<int32_t>{2, 7});
        EXPECT_EQ(hero.health->CurrentLives(), 2);
        EXPECT_EQ(hero.health->CurrentHealth(), keepHealth ? 7 : 10);
        EXPECT_EQ(loaded, 1);
        // The cast needs exactly this vector type and throws on another. SaveData writes the
        // current health in both modes, so without kept health the list is {2, 10}.
        EXPECT_EQ(std::any_cast<std::vector<int32_t>>(hero.health->SaveData()),
                  (std::vector<int32_t>{2, keepHealth ? 7 : 10}));

        hero.health->Damage(1);
        hero.health->ResetSaveData();
        EXPECT_EQ(hero.health->CurrentLives(), 3);
        // The damage took health from 7 to 6 or from 10 to 9. The reset returns lives to 3 in both
        // modes but restores health only where health is part of the kept data, so the 9 remains
        // otherwise.
        EXPECT_EQ(hero.health->CurrentHealth(), keepHealth ? 10 : 9);
        world->DestroyImmediate(&hero.body.character->Owner());
    }
}

TEST_F(CharacterHealthTest, UnexpectedSavedDataIsRefusedAndChangesNothing) {
    // Health is kept here, so a payload that slipped through could change either value and be
    // noticed.
    Hero hero = MakeHero([](CharacterHealth& h) { h.saveHealthBetweenLevels = true; }, false);
    for (const std::any& data : {std::any(std::vector<int32_t>{1, 2, 3}), std::any(std::vector<int32_t>{1}),
                                 std::any(std::string("2,7")), std::any()}) {
        // Emptied for each payload, so that each has to produce its own error: too many numbers,
        // too few, another type and no value at all.
        console.Clear();
        hero.health->ApplySaveData(data);
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Tried to apply unexpected data: "));
        EXPECT_EQ(hero.health->CurrentLives(), 3);
        EXPECT_EQ(hero.health->CurrentHealth(), 10);
    }
}

TEST_F(CharacterHealthTest, LivesKeptAcrossADeathReachTheNextScene) {
    const std::string key = "SK.Persistent.CharacterHealth.Lives";
    {
        Hero first = MakeHero([](CharacterHealth& h) {
            h.saveOnDeath = true;
            h.loadOnStart = true;
        });
        EXPECT_EQ(first.health->CurrentLives(), 3) << "nothing stored: the starting lives";
        // Lowers the lives from 3 to 2 and, through saveOnDeath, stores them at the moment of
        // death.
        first.health->Kill();
        EXPECT_TRUE(Engine::Preferences::HasKey(key));
        world->DestroyImmediate(&first.body.character->Owner());
    }
    // Loads without saveOnDeath, since the two switches work independently. The stored 2 replaces
    // the starting 3, while health begins at its starting 10 and not at the 0 the first hero died
    // with.
    Hero next = MakeHero([](CharacterHealth& h) { h.loadOnStart = true; });
    EXPECT_EQ(next.health->CurrentLives(), 2);
    EXPECT_EQ(next.health->CurrentHealth(), 10);
}

}  // namespace
