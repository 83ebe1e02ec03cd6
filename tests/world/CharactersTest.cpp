/*
 * Tests of the characters a hero can kill or hug: NPCs, fairies and the thief minion. Helpers
 * build an object inside a batch, step the world so it starts up, and hand it to the test, which
 * then sends a hit or a hug and steps on. A kill by sword or shotgun can begin a slow motion on
 * the world's time scale, and the ending is reported only after it has run out, so the tests wait
 * in seconds and read the endings afterwards. Deaths also reach shared state that outlives the
 * object: the run's killed set, the milestones and the director's fairy count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "run/EndingFakes.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/characters/Fairy.hpp"
#include "world/characters/NPC.hpp"
#include "world/characters/NPCDeadDetector.hpp"
#include "world/characters/DummyBouncer.hpp"
#include "world/interactables/TreasureChest.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;
using Engine::Vec3;

class Characters : public WorldTests::WorldFixture {
protected:
    void TearDown() override {
        // A slow motion left running must not slow down the next test's world.
        world->GetTime().timeScale = 1;
        // The base teardown comes last, because the reset above still needs the fixture's world.
        WorldFixture::TearDown();
    }
    // The detector is added only for a non-empty id, so a test that wants to ask Killed must pass
    // one. The id is set before the batch ends, and the step afterwards lets the character start
    // up before the test changes its fields.
    NPC* MakeNPC(float x, const std::string& id = "") {
        SceneObject* o = TriggerAt("Character", {x, 1}, {1, 2});
        world->BeginBatch();
        o->AddComponent<Engine::SpriteRenderer>();
        NPC* npc = o->AddComponent<NPC>();
        if (!id.empty()) o->AddComponent<NPCDeadDetector>()->NPCId = id;
        world->EndBatch();
        Step();
        return npc;
    }
    // Asks the run's service and not the object, so it still answers after the character has been
    // destroyed.
    bool Killed(const std::string& id) { return Core::Get<Services::IGameplaySceneService>()->IsKilled(id); }
    // The height of 3 given here is the centre of the fairy's path, which the flight test measures
    // its distances from.
    Fairy* MakeFairy(float x) {
        SceneObject* o = TriggerAt("Fairy", {x, 3}, {0.5f, 0.5f});
        world->BeginBatch();
        o->AddComponent<Engine::SpriteRenderer>();
        Fairy* fairy = o->AddComponent<Fairy>();
        world->EndBatch();
        Step();
        return fairy;
    }
    // Holds one entry per event heard, in order. An event without payload or text is kept as an
    // empty string, so the size still counts it.
    std::vector<std::string> narrations;
    // Must be called before the action under test, since narrations sent earlier are not recorded.
    void ListenToNarrations() {
        Services::Events::Subscribe<Services::E_Narrate>(
            listener, [this](const Services::PayloadOf<Services::E_Narrate>& e) {
                narrations.push_back(e && e->text ? *e->text : std::string{});
            });
    }
};

// One row of the kill table: the weapon, the two endings the character offers, the hero's form,
// and the ending the run should report. None as an offered ending means the character has none for
// that weapon, and None as the expected one means the run goes on.
struct KillCase {
    const char* name;
    ItemTypes item;
    EndingTypes stab;
    EndingTypes shotgun;
    bool super;
    EndingTypes expected;
};

// Joins the character helpers with the table's parameter, so each row runs in a fresh fixture.
class KillTable : public Characters, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTable, AHitEndsTheRunAsTheCharactersEndingsAndTheHeroesFormSay) {
    const KillCase& c = GetParam();
    NPC* npc = MakeNPC(6, "victim");
    npc->stabEndingType = c.stab;
    npc->shotgunEndingType = c.shotgun;
    hero->isSuperViri = c.super;
    SceneObject* o = &npc->Owner();
    o->SendMessage("OnDamage", std::any(Hit(c.item)));
    EXPECT_TRUE(Killed("victim")) << "every kill is kept in the run's killed set";
    // In the super form the character's object is gone after this step, so neither npc nor o may
    // be used from here on. The rest of the test reads only the world, the hero and the recorded
    // endings.
    if (c.super) {
        Step();
        EXPECT_EQ(world->Find("Character"), nullptr) << "a gore kill destroys the character";
        EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1) << "no slow motion without an ending";
    }
    // The extra second lets both the delayed ending and the return of the time scale to 1 arrive
    // before they are checked. It also gives an unwanted ending time to show up in the rows that
    // expect none.
    StepSeconds(NPC::SlowMotionTime + 1);
    if (c.expected == EndingTypes::None) {
        EXPECT_TRUE(Endings().empty());
    } else {
        EXPECT_EQ(Endings(), std::vector<EndingTypes>{c.expected});
        EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    }
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1);
}

// The rows show that a weapon looks only at its own ending. A sword on a character with just a
// shotgun ending gives None, and does not fall back to the other one. A hit with no item gives
// None even when both endings are set, and the super form suppresses an ending that a sword would
// otherwise cause. The last argument names each case after its row, so the names must stay unique
// and purely alphanumeric, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Characters, KillTable,
    ::testing::Values(
        KillCase{"SwordStab", ItemTypes::Sword, EndingTypes::StabElder, EndingTypes::None, false, EndingTypes::StabElder},
        KillCase{"ShotgunWithBoth", ItemTypes::Shotgun, EndingTypes::StabPrincess, EndingTypes::ShotgunFakePrincess,
                 false, EndingTypes::ShotgunFakePrincess},
        KillCase{"SwordWithOnlyShotgunEnding", ItemTypes::Sword, EndingTypes::None, EndingTypes::ShotgunFakePrincess,
                 false, EndingTypes::None},
        KillCase{"ShotgunWithOnlyStabEnding", ItemTypes::Shotgun, EndingTypes::StabGuard, EndingTypes::None, false,
                 EndingTypes::None},
        KillCase{"DamageArea", ItemTypes::None, EndingTypes::StabGuard, EndingTypes::ShotgunFakePrincess, false,
                 EndingTypes::None},
        KillCase{"SuperFormSword", ItemTypes::Sword, EndingTypes::StabGuard, EndingTypes::None, true, EndingTypes::None},
        KillCase{"SuperFormSuperSword", ItemTypes::SuperSword, EndingTypes::StabGuard, EndingTypes::None, true,
                 EndingTypes::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Characters, AKillEndingWaitsFiveUnscaledSecondsOfSlowMotion) {
    NPC* npc = MakeNPC(6);
    npc->stabEndingType = EndingTypes::StabElder;
    npc->Owner().SendMessage("OnDamage", std::any(Hit(ItemTypes::Sword)));
    Step();
    // One step has already raised the scale slightly above its lowest value, which is what the
    // tolerance allows for.
    EXPECT_NEAR(world->GetTime().timeScale, NPC::SlowMotionScale, 0.01f);
    EXPECT_FALSE(npc->Owner().GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(director->PauseDisabled());
    StepSeconds(2.5f);
    // Half of the five seconds have passed, so half of the missing 0.9 is back: 0.1 + 0.45 = 0.55.
    EXPECT_NEAR(world->GetTime().timeScale, 0.1f + 0.9f * 0.5f, 0.03f) << "back to 1 linearly";
    StepSeconds(2.4f);
    EXPECT_TRUE(Endings().empty()) << "not before the slow motion ends";
    StepSeconds(0.8f);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::StabElder});
}

TEST_F(Characters, TheSwordStaysStuckInTheBodyAndTheBodyFallsOver) {
    CharacterItem* sword = Give(ItemTypes::Sword);
    ASSERT_NE(sword, nullptr);
    NPC* npc = MakeNPC(3);
    npc->stabEndingType = EndingTypes::StabElder;
    // The hit is built from the carried sword itself, because the test then looks for that very
    // item under the character's transform.
    Damage hit = Damage::NewHit(*sword, ItemTypes::Sword, 1, {3, 1});
    npc->OnDamage(hit);
    EXPECT_EQ(sword->GetTransform().Parent(), &npc->GetTransform());
    // While it sticks in the body the sword must refuse to be withdrawn, or it would leave the
    // character it is now a child of.
    EXPECT_TRUE(sword->WithdrawPrevented());
    // The fall runs on game time, slowed down with the rest of the world.
    StepSeconds(NPC::SlowMotionTime + 2);
    // The absolute value accepts a fall to either side. The body's centre starts at height 1 and
    // comes to rest at 0.75.
    EXPECT_NEAR(std::fabs(npc->GetTransform().Rotation()), 90, 0.5f);
    EXPECT_NEAR(npc->GetTransform().Position().y, 0.75f, 0.01f);
}

// The first hit has no item, so it kills without an ending. The second would match the shotgun
// ending set above, so an empty list shows that death was already final and no later hit can
// choose an ending.
TEST_F(Characters, ADeadCharacterIgnoresLaterHits) {
    NPC* npc = MakeNPC(6);
    npc->shotgunEndingType = EndingTypes::ShotgunFakePrincess;
    npc->OnDamage(Hit(ItemTypes::None));
    npc->OnDamage(Hit(ItemTypes::Shotgun));
    StepSeconds(NPC::SlowMotionTime + 1);
    EXPECT_TRUE(Endings().empty());
    EXPECT_FALSE(npc->isAlive);
}

/// Counts the requests to refresh the unlockable palettes.
class RefreshCountingOptions : public RunTests::DefaultOptions {
public:
    int refreshed = 0;
    void RefreshUnlockables(bool) override { ++refreshed; }
};

TEST_F(Characters, ADevelopersFirstKillAnnouncesThePaletteOnlyOnce) {
    auto options = std::make_shared<RefreshCountingOptions>();
    // The factory returns the same instance on each call, so the test can read the count the game
    // code has raised. It is provided before the first kill, which is when a refresh may be asked
    // for.
    Core::Provide<Services::IOptionsService>([options] { return options; });
    ListenToNarrations();
    // Both characters carry the same milestone. The first kill unlocks it, narrates and refreshes,
    // while the second finds it unlocked and does neither, so one narration and one refresh remain
    // after two deaths.
    for (float x : {5.0f, 9.0f}) {
        NPC* npc = MakeNPC(x);
        npc->onKillMilestone = MilestoneTypes::KillOrvel;
        npc->lutDisplayName = "Ember";
        npc->OnDamage(Hit(ItemTypes::None));
        Step();
    }
    EXPECT_TRUE(Progression().IsMilestoneUnlocked(MilestoneTypes::KillOrvel));
    ASSERT_EQ(narrations.size(), 1u);
    // The display name is only part of the narrated sentence, so the test searches for it instead
    // of comparing the whole text.
    EXPECT_NE(narrations[0].find("Ember"), std::string::npos) << narrations[0];
    EXPECT_EQ(options->refreshed, 1);
}

// Three hugs cover the three outcomes: neither ending nor credits line gives nothing, a credits
// line gives one narration, and an ending ends the run.
TEST_F(Characters, AHugEndsTheRunOrNarratesTheCreditsLine) {
    ListenToNarrations();
    NPC* quiet = MakeNPC(4);
    quiet->Hug();
    NPC* credited = MakeNPC(7);
    credited->creditsText = "narrations/paletteunlocked";
    credited->Hug();
    Step();
    EXPECT_EQ(narrations.size(), 1u) << "an empty credits line narrates nothing";
    EXPECT_TRUE(Endings().empty());
    NPC* hugger = MakeNPC(10);
    hugger->hugEndingType = EndingTypes::HugElder;
    hugger->Hug();
    // A fifth of a second is far shorter than the slow motion of a kill, so an ending found here
    // cannot have waited for one.
    StepSeconds(0.2f);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::HugElder}) << "without delay";
}

// Facing is the sign of the horizontal scale: negative towards a hero on the left, positive
// towards one on the right. Moving the hero from one side of x 6 to the other must flip it.
TEST_F(Characters, ACharacterFacesTheHero) {
    NPC* npc = MakeNPC(6);
    Step();
    EXPECT_LT(npc->GetTransform().LocalScale().x, 0) << "the hero stands left of it";
    PlaceHero(9);
    EXPECT_GT(npc->GetTransform().LocalScale().x, 0);
}

TEST_F(Characters, TheActivatorShowsWhetherTheCharacterDiedInThisRun) {
    NPC* npc = MakeNPC(6, "elder");
    // The character dies before the activator exists, so the activator has to learn of it from the
    // run's killed set and cannot rely on seeing the death.
    npc->OnDamage(Hit(ItemTypes::None));
    SceneObject* alive = world->CreateObject("Alive");
    SceneObject* dead = world->CreateObject("Dead");
    SceneObject* o = world->CreateObject("Activator");
    world->BeginBatch();
    auto* activator = o->AddComponent<NPCDeadActivator>();
    activator->NPCId = "elder";
    activator->alive = Engine::Handle<SceneObject>(alive);
    activator->dead = Engine::Handle<SceneObject>(dead);
    world->EndBatch();
    Step();
    EXPECT_TRUE(dead->ActiveSelf());
    EXPECT_FALSE(alive->ActiveSelf());
}

// Counts the kills up step by step: three hits make 3, the finished hug makes 4, and the last hit
// makes the fifth, which brings the ending.
TEST_F(Characters, TheFifthDeadFairyEndsTheRunAndAHugCounts) {
    std::vector<Fairy*> fairies;
    // A fairy strays up to 6 to either side of its start, so a spacing of 14 leaves 2 between
    // neighbouring paths. The five stand from x 20 to 76.
    for (int i = 0; i < 5; ++i) fairies.push_back(MakeFairy(20.0f + 14 * i));
    for (int i = 0; i < 3; ++i) fairies[i]->Owner().SendMessage("OnDamage", std::any(Hit(ItemTypes::Sword)));
    fairies[3]->Owner().SendMessage("OnHugStart");
    StepSeconds(0.5f);
    EXPECT_EQ(director->currentFairyMassacreCount, 3) << "a hug kills at its end";
    fairies[3]->Owner().SendMessage("OnHugEnd");
    StepSeconds(1);
    EXPECT_EQ(director->currentFairyMassacreCount, 4);
    EXPECT_TRUE(Endings().empty());
    fairies[4]->OnDamage(Hit(ItemTypes::None));
    // The two waits total 0.3 and 0.8 seconds, one on each side of the half second before the
    // ending.
    StepSeconds(0.3f);
    EXPECT_TRUE(Endings().empty()) << "half a second later";
    StepSeconds(0.5f);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::KillAllFairies});
}

TEST_F(Characters, AFairyThatMayNotEndTheRunStillCounts) {
    // Starting at 4 makes this fairy the fifth, the one that would end the run if its flag were
    // not cleared.
    director->currentFairyMassacreCount = 4;
    Fairy* fairy = MakeFairy(20);
    fairy->canTriggerMassacreEnding = false;
    fairy->OnDamage(Hit(ItemTypes::Sword));
    // The second hit must not count again, or the total would be 6.
    fairy->OnDamage(Hit(ItemTypes::Sword));
    StepSeconds(1);
    EXPECT_EQ(director->currentFairyMassacreCount, 5) << "once per fairy";
    EXPECT_TRUE(Endings().empty());
}

TEST_F(Characters, TwoFairiesFlyTheirFigureOutOfPhase) {
    Fairy* a = MakeFairy(20);
    // Both start from the same point, so whatever distance later lies between them comes from
    // their phases alone.
    Fairy* b = MakeFairy(20);
    EXPECT_NE(a->startPhase, b->startPhase);
    StepSeconds(1);
    const Vec3 pa = a->GetTransform().Position();
    const Vec3 pb = b->GetTransform().Position();
    EXPECT_GT(std::fabs(pa.x - pb.x) + std::fabs(pa.y - pb.y), 0.01f);
    for (Fairy* f : {a, b}) {
        const Vec3 p = f->GetTransform().Position();
        // Ties the position to the phase: after moving, a fairy must be exactly where its path
        // function puts the current phase.
        EXPECT_NEAR(p.x, f->GetPathPoint(f->currentPhase).x, 1e-3f);
        EXPECT_LE(std::fabs(p.x - 20), 6.001f) << "within the figure's width";
        EXPECT_LE(std::fabs(p.y - 3), 3.001f);
    }
    const Vec3 start = a->startPosition;
    EXPECT_NEAR(a->GetPathPoint(0).x, start.x + 6, 1e-4f);
    // At p = pi / 6 the sine's argument is pi / 2, so the height is the full 3 above the start.
    // The line before checks the width in the same way, 6 to the right at phase 0.
    EXPECT_NEAR(a->GetPathPoint(3.14159265f / 6).y, start.y + 3, 1e-3f) << "sin(3 p) peaks at p = pi / 6";
}

TEST_F(Characters, TwoKillsInSlowMotionEndAtNormalSpeedWithTheFirstEnding) {
    NPC* first = MakeNPC(5);
    first->stabEndingType = EndingTypes::StabElder;
    NPC* second = MakeNPC(9);
    second->stabEndingType = EndingTypes::StabGuard;
    first->OnDamage(Hit(ItemTypes::Sword));
    // Two of five seconds bring the scale to about 0.1 + 0.9 * 0.4 = 0.46, which is where the
    // second slow motion begins.
    StepSeconds(2);
    second->OnDamage(Hit(ItemTypes::Sword));
    Step();
    // The first slow motion goes on setting the scale until it ends; the second one, started
    // from where the first had brought it, ends at 1 too.
    EXPECT_LT(world->GetTime().timeScale, 1);
    // The second slow motion ends about 7 seconds after the first kill, and this wait reaches
    // about 8.5, so both are over.
    StepSeconds(NPC::SlowMotionTime + 1.5f);
    EXPECT_FLOAT_EQ(world->GetTime().timeScale, 1);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::StabElder}) << "a run ends one way";
}

// A thief acts as soon as it starts up, so each test prepares the item and the guard first and
// then checks which objects are left.
class Thief : public Characters {
protected:
    // The handles are set before the batch ends, so the thief has its targets when it starts. It
    // may destroy itself within the two steps, which is why the tests look it up by name and do
    // not use the returned pointer.
    ThiefMinion* MakeThief(SceneObject* item, SceneObject* replaced) {
        SceneObject* o = world->CreateObject("Thief");
        world->BeginBatch();
        auto* thief = o->AddComponent<ThiefMinion>();
        thief->itemToSteal = Engine::Handle<SceneObject>(item);
        if (replaced) thief->minionsToReplace.push_back(Engine::Handle<SceneObject>(replaced));
        world->EndBatch();
        Step(2);
        return thief;
    }
    TreasureChest* MakeChest(bool open) {
        SceneObject* o = TriggerAt("Chest", {12, 1}, {1, 1});
        world->BeginBatch();
        o->AddComponent<Engine::SpriteRenderer>();
        auto* chest = o->AddComponent<TreasureChest>();
        // An empty template stands in as loot: it is not null, so a null content afterwards shows
        // that the thief took it.
        chest->content = std::make_shared<Engine::ObjectTemplate>();
        world->EndBatch();
        Step();
        // The chest is opened only after the step, when it has started up closed.
        if (open) chest->Open();
        return chest;
    }
};

// A thief with nothing left to steal must not take the guard's place either, so the guard
// survives.
TEST_F(Thief, AThiefWhoseChestIsOpenAlreadyVanishes) {
    TreasureChest* chest = MakeChest(true);
    SceneObject* guard = world->CreateObject("Guard Minion");
    MakeThief(&chest->Owner(), guard);
    EXPECT_EQ(world->Find("Thief"), nullptr);
    EXPECT_NE(world->Find("Guard Minion"), nullptr);
}

TEST_F(Thief, AThiefEmptiesAClosedChestAndTakesTheGuardsPlace) {
    TreasureChest* chest = MakeChest(false);
    SceneObject* guard = world->CreateObject("Guard Minion");
    MakeThief(&chest->Owner(), guard);
    EXPECT_TRUE(chest->isOpen);
    EXPECT_EQ(chest->content, nullptr) << "nothing rises out of it";
    EXPECT_NE(world->Find("Thief"), nullptr);
    EXPECT_EQ(world->Find("Guard Minion"), nullptr);
}

TEST_F(Thief, AThiefTakesALooseItemButNotOneTheHeroCarries) {
    SceneObject* loose = world->CreateObject("Loose Item");
    MakeThief(loose, nullptr);
    EXPECT_EQ(world->Find("Loose Item"), nullptr);
    EXPECT_NE(world->Find("Thief"), nullptr);
    CharacterItem* sword = Give(ItemTypes::Sword);
    // Both thieves share a name, so the first one has to go at once or the search below would find
    // it instead of the second.
    world->DestroyImmediate(world->Find("Thief"));
    MakeThief(&sword->Owner(), nullptr);
    EXPECT_EQ(world->Find("Thief"), nullptr);
    EXPECT_TRUE(hero->HasItem(ItemTypes::Sword));
}

}  // namespace
