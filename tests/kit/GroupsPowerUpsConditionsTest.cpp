/*
 * Runs activation groups, power-ups and trigger conditions in a stepped test world, with no mocks
 * in between. The fixtures build a hero and add components inside a batch so that their fields are
 * set before they start, then step once before the test acts. Groups are judged by a log of their
 * events, power-ups by process-wide score counters that their actions add to, and conditions
 * mostly by whether a trigger lets the hero enter or leave. Refusals that should explain
 * themselves are checked against the complete list of warnings, so an extra warning fails a test
 * as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Preferences.hpp"
#include "kit/activation/ActivationGroup.hpp"
#include "kit/conditions/AndConditionCombiner.hpp"
#include "kit/conditions/CoolDownCondition.hpp"
#include "kit/conditions/HeightCondition.hpp"
#include "kit/conditions/MinimumHealthCondition.hpp"
#include "kit/conditions/MustHaveItemCondition.hpp"
#include "kit/conditions/OrConditionCombiner.hpp"
#include "kit/conditions/PowerUpActiveCondition.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/powerups/PowerUpManager.hpp"
#include "kit/scores/ScoreManager.hpp"
#include "kit/triggers/Trigger.hpp"

using namespace Stridekit;
using namespace KitTests;

namespace {

/// A trigger that fires only when told to.
class PlainTrigger : public Trigger {};

// Records what a group announces as one ordered list of short strings, so a test can check the
// order of events across the three event types and not just how many there were.
class Groups : public EnemyFixture {
protected:
    // Adds a group of items a, b and c to the hero and starts it. setUp runs after the defaults
    // and inside the batch, so it can override any of them, even the group name, before the group
    // starts.
    ActivationGroup* Group(Hero& hero, const std::function<void(ActivationGroup&)>& setUp) {
        world->BeginBatch();
        auto* g = hero.object->AddComponent<ActivationGroup>();
        g->groupName = "weapons";
        g->items = {"a", "b", "c"};
        setUp(*g);
        world->EndBatch();
        Step();
        // Subscribed after the step, so a default item switched on at start is not logged. That is
        // why the swap test's log opens with "-a" and not with "+a".
        g->Activated.Add(
            [this](Engine::Component&, const ActivationEventArgs& e) { events.push_back("+" + e.ItemId()); });
        g->Deactivated.Add(
            [this](Engine::Component&, const ActivationEventArgs& e) { events.push_back("-" + e.ItemId()); });
        // The item id is logged between brackets, so "all()" in an expected list means the event
        // carried an empty id. The name check ties this helper to "weapons": a group renamed by
        // setUp would fail here if all its items became active.
        g->AllActivated.Add([this](Engine::Component&, const ActivationEventArgs& e) {
            events.push_back("all(" + e.ItemId() + ")");
            EXPECT_EQ(e.GroupName(), "weapons");
        });
        return g;
    }
    // Shared by every group built in the test, in the order the events were raised.
    std::vector<std::string> events;
};

// With one active item at a time, activating b first switches a off. Deactivating b brings the
// default back, and deactivating the default itself raises both its off and on events, so the
// group never ends a call empty here.
TEST_F(Groups, OnlyOneActiveSwapsTheItemAndTheDefaultComesBack) {
    Hero hero = MakeHero();
    ActivationGroup* g = Group(hero, [](ActivationGroup& group) {
        group.onlyOneActive = true;
        group.defaultItem = "a";
    });
    EXPECT_EQ(g->AllActiveItems(), std::vector<std::string>{"a"}) << "a fresh group starts at its default";
    EXPECT_TRUE(g->Activate("b"));
    EXPECT_TRUE(g->Deactivate("b"));
    EXPECT_TRUE(g->Deactivate("a")) << "even the default itself comes back";
    EXPECT_EQ(events, (std::vector<std::string>{"-a", "+b", "-b", "+a", "-a", "+a"}));
    EXPECT_EQ(g->AllActiveItems(), std::vector<std::string>{"a"});
}

// Without onlyOneActive the items add up. The repeated b must leave no trace in the log, and the
// announcement for the whole group comes after the "+c" that completed it.
TEST_F(Groups, ActivatingTheLastItemAnnouncesAllActivated) {
    Hero hero = MakeHero();
    ActivationGroup* g = Group(hero, [](ActivationGroup&) {});
    g->Activate("a");
    g->Activate("b");
    EXPECT_TRUE(g->Activate("b")) << "already active: true, nothing raised";
    g->Activate("c");
    EXPECT_EQ(events, (std::vector<std::string>{"+a", "+b", "+c", "all()"}));
}

// An id outside the list returns false, warns with the id in the text and raises no event, for
// activating and deactivating alike.
TEST_F(Groups, UnknownIdentifiersWarnAndAreRefused) {
    Hero hero = MakeHero();
    ActivationGroup* g = Group(hero, [](ActivationGroup&) {});
    EXPECT_FALSE(g->Activate("z"));
    EXPECT_FALSE(g->Deactivate("z"));
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Tried to activate item z but it was not found in the list of items.",
                                        "Tried to deactivate item z but it was not found in the list of items."}));
    EXPECT_TRUE(events.empty());
}

// Holding an item is checked against the ItemManager on the same hero, which starts empty, so
// every step depends on what was collected or used up just before.
TEST_F(Groups, NextSkipsItemsTheCharacterDoesNotHold) {
    Hero hero = MakeHero();
    world->BeginBatch();
    auto* inventory = hero.object->AddComponent<ItemManager>();
    world->EndBatch();
    ActivationGroup* g = Group(hero, [](ActivationGroup& group) {
        group.onlyOneActive = true;
        group.requireMatchingItem = true;
    });
    inventory->CollectItem(ItemClass::SINGLE, "b", 1);
    inventory->CollectItem(ItemClass::SINGLE, "c", 1);
    EXPECT_FALSE(g->Activate("a")) << "not held";
    ASSERT_TRUE(g->Activate("c"));
    // Using up c leaves the group positioned on an item no longer held. The next search starts
    // from c, wraps round to a, which was never collected, and settles on b.
    inventory->ConsumeItem("c", 1);
    g->Next();
    EXPECT_EQ(g->AllActiveItems(), std::vector<std::string>{"b"}) << "a skipped, b held";
    // From b the search passes c and a, finds neither held and comes back to b. It must end after
    // one round instead of looping or leaving nothing active.
    g->Next();
    EXPECT_EQ(g->AllActiveItems(), std::vector<std::string>{"b"}) << "c and a no longer held: b stays";
    g->Previous();
    EXPECT_EQ(g->AllActiveItems(), std::vector<std::string>{"b"});
}

// Stepping through items has a meaning only when a single one is active; otherwise each call
// answers with its own warning.
TEST_F(Groups, NextAndPreviousNeedOnlyOneActive) {
    Hero hero = MakeHero();
    ActivationGroup* g = Group(hero, [](ActivationGroup&) {});
    g->Next();
    g->Previous();
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{
                  "Called Next() on an ActivationGroup that does not have 'onlyOneActive' set to true.",
                  "Called Previous() on an ActivationGroup that does not have 'onlyOneActive' set to true."}));
}

// Two groups on one hero save on every change. The last activation in "levers" must not touch what
// "weapons" stored, since the group name is part of the key.
TEST_F(Groups, EachGroupIsStoredUnderItsOwnKey) {
    Hero hero = MakeHero();
    ActivationGroup* weapons = Group(hero, [](ActivationGroup& group) { group.saveOnChange = true; });
    ActivationGroup* levers = Group(hero, [](ActivationGroup& group) {
        group.groupName = "levers";
        group.saveOnChange = true;
    });
    weapons->Activate("a");
    levers->Activate("c");
    levers->Activate("b");
    EXPECT_FALSE(Engine::Preferences::GetString("SK.Persistent.ActivationGroupData_weapons").empty());

    // A group of the same name elsewhere reads the stored list, and can announce it.
    std::vector<std::string> announced;
    // Everything is set inside the batch, including the event handler: loading happens as the
    // group starts, so a handler added after the step would miss the announcements.
    world->BeginBatch();
    auto* again = hero.object->AddComponent<ActivationGroup>();
    again->groupName = "levers";
    again->items = {"a", "b", "c"};
    again->loadOnStart = true;
    again->sendActivationEventsOnLoad = true;
    again->Activated.Add([&](Engine::Component&, const ActivationEventArgs& e) { announced.push_back(e.ItemId()); });
    world->EndBatch();
    Step();
    // The list comes back in the order of activation, c before b, and not in the order of the
    // items field.
    EXPECT_EQ(again->AllActiveItems(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"c", "b"}));
}

// Gives each test a hero with a PowerUpManager and makes every action observable: running one adds
// 1 to the score named after it.
class PowerUps : public EnemyFixture {
protected:
    // The manager sits on a child object of the hero because it looks for its character there;
    // without one it only warns, as a later test shows.
    PowerUps() {
        hero = MakeHero();
        Engine::SceneObject* o = world->CreateObject("PowerUps", &hero.object->GetTransform());
        world->BeginBatch();
        manager = o->AddComponent<PowerUpManager>();
        manager->resetResponse.actions = {Tagged("everything off")};
        // Each power-up names another response as its reset, so ending "jump" runs the response
        // "jump off", which counts itself. The "off" entries have no time and no reset of their
        // own, which ends the chain there.
        manager->responses = {Response("jump", 10, "jump off"),    Response("jump off", 0, ""),
                              Response("dash", 10, "dash off"),    Response("dash off", 0, ""),
                              Response("shield", 0, "shield off"), Response("shield off", 0, "")};
        // Index 4 is "shield", counting the list above from 0. Reordering the responses would move
        // this flag to another power-up.
        manager->responses[4].resetOnDamage = true;
        world->EndBatch();
        // The counters live for the whole process: start each test from 0.
        for (const char* name : {"everything off", "jump", "jump off", "dash", "dash off", "shield", "shield off"})
            ScoreManager::GetInstanceForType(name)->ResetScore();
        Step();
    }

    /// An action that counts its runs in the score of its name.
    EventResponse Tagged(const std::string& what) {
        // The message doubles as the score type, which is what lets Ran() find the count by the
        // same text.
        EventResponse r;
        r.responseType = EventResponseType::ADD_SCORE;
        r.message = what;
        r.intValue = 1;
        return r;
    }
    // Builds a response whose only action counts under its own type. A time of 0 means no timer,
    // so "shield" lasts until damage or death; a positive time is in seconds.
    PowerUpResponse Response(const std::string& type, int time, const std::string& reset) {
        PowerUpResponse r;
        r.type = type;
        r.time = time;
        r.powerUpReset = reset;
        r.actions = {Tagged(type)};
        return r;
    }
    /// How often each action ran (the score of its name).
    int Ran(const std::string& what) {
        // A type with no score manager reads as 0 runs.
        ScoreManager* s = ScoreManager::GetInstanceForType(what);
        return s ? s->Score() : 0;
    }

    Hero hero;
    PowerUpManager* manager = nullptr;
};

// No response carries the type "flight", so collecting it returns false and adds nothing to the
// active list.
TEST_F(PowerUps, AnUnknownTypeIsRefusedAndChangesNothing) {
    EXPECT_FALSE(manager->Collect("flight"));
    EXPECT_TRUE(manager->ActivePowerUps().empty());
}

// One timer serves all power-ups. Jump is collected at 0 s and dash at 5 s, so jump's own end
// would have come at 10 s and dash's comes at 15 s. The checks fall at 14.9 s and 15.1 s: dash has
// ended, while jump has outlived its time.
TEST_F(PowerUps, ATimedPowerUpEndsAfterItsTimeAndASecondOneReplacesTheTimer) {
    std::vector<std::string> granted;
    manager->PowerUp.Add([&](Engine::Component&, const ItemEventArgs& e) {
        granted.push_back(e.Type);
        EXPECT_EQ(e.itemClass, ItemClass::POWER_UP);
        EXPECT_EQ(e.GetCharacter(), hero.character);
    });
    ASSERT_TRUE(manager->Collect("jump"));
    Step(Frames(5));
    ASSERT_TRUE(manager->Collect("dash"));
    EXPECT_EQ(granted, (std::vector<std::string>{"jump", "dash"}));
    Step(Frames(9.9f));
    EXPECT_TRUE(manager->IsActive("dash"));
    Step(Frames(0.2f));
    EXPECT_FALSE(manager->IsActive("dash")) << "ended 10 s after it was collected";
    EXPECT_EQ(Ran("dash off"), 1);
    EXPECT_TRUE(manager->IsActive("jump")) << "its timer was replaced: it waits for a reset";
    EXPECT_EQ(Ran("jump off"), 0);
}

// Collecting twice must not subscribe to damage twice, or the first hit would already count 2
// resets.
TEST_F(PowerUps, DamageEndsAResetOnDamagePowerUpOnceWhateverHowOftenCollected) {
    manager->Collect("shield");
    manager->Collect("shield");
    hero.health->Damage(1);
    EXPECT_EQ(Ran("shield off"), 1) << "one damage subscription";
    EXPECT_EQ(manager->ActivePowerUps(), std::vector<std::string>{"shield"});
    hero.health->Damage(1);
    EXPECT_EQ(Ran("shield off"), 1);
}

TEST_F(PowerUps, DeathRunsTheResetActionsAndClearsTheList) {
    manager->Collect("jump");
    manager->Collect("shield");
    // Compared with the count just before the death, so only the runs caused by the kill matter.
    const int before = Ran("everything off");
    hero.health->Kill();
    EXPECT_EQ(Ran("everything off"), before + 1);
    EXPECT_TRUE(manager->ActivePowerUps().empty());
}

// Death must also drop the pending timer and the damage subscription, not just empty the list;
// otherwise the reset of a power-up already gone would run later.
TEST_F(PowerUps, APowerUpEndedByDeathIsNotUndoneAgainByItsTimerOrADamage) {
    manager->Collect("jump");    // timed: 10 s
    manager->Collect("shield");  // ends on damage
    hero.health->Kill();
    ASSERT_TRUE(manager->ActivePowerUps().empty());
    // Back on his feet: a hit and the jump's time passing undo nothing a second time.
    Step(Frames(2));
    // Makes sure the hit can land. A refused hit would leave the count at 0 without testing the
    // damage path. Together with the 2 s before it, the 10 s that follow take the clock past
    // jump's end.
    hero.health->SetVulnerable();
    hero.health->Damage(1);
    Step(Frames(10));
    EXPECT_EQ(Ran("shield off"), 0);
    EXPECT_EQ(Ran("jump off"), 0);
    // A power-up collected again after the death still ends as before.
    manager->Collect("shield");
    hero.health->SetVulnerable();
    hero.health->Damage(1);
    EXPECT_EQ(Ran("shield off"), 1);
}

// The object has no character above it, and the warning is raised by the time the first step is
// over.
TEST_F(PowerUps, AManagerOutsideACharacterSaysSo) {
    Engine::SceneObject* o = Object("Lost");
    o->AddComponent<PowerUpManager>();
    Step();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"A PowerUpManager must be the child of a character"});
}

/// Conditions on a trigger, the way a level uses them.
class Conditions : public EnemyFixture {
protected:
    Conditions() { hero = MakeHero({0, 0}); }

    // Puts a trigger and one condition on the same object at y 4, which is how the trigger comes
    // to consult it. The trigger field then points to the newest gate, and the condition is
    // returned so a test can change it afterwards.
    template <class C> C* Guarded(const std::function<void(C&)>& setUp) {
        Engine::SceneObject* o = Object("Gate", {0, 4});
        world->BeginBatch();
        trigger = o->AddComponent<PlainTrigger>();
        C* c = o->AddComponent<C>();
        setUp(*c);
        world->EndBatch();
        Step();
        return c;
    }

    Hero hero;
    PlainTrigger* trigger = nullptr;
};

// The first entry starts the 2 s. After 1 s of play, 5 s paused and 0.9 s more, only 1.9 s count
// and entry is refused; at 2.1 s it passes. The refused tries in between do not restart the wait.
TEST_F(Conditions, ACoolDownRefusesForItsTimeOfUnpausedPlay) {
    Guarded<CoolDownCondition>([](CoolDownCondition& c) { c.coolDownTime = 2; });
    EXPECT_TRUE(trigger->EnterTrigger(hero.character));
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    Step(Frames(1));
    TimeManager::Instance()->Pause(false);
    Step(Frames(5));
    EXPECT_FALSE(trigger->EnterTrigger(hero.character)) << "paused time does not count";
    TimeManager::Instance()->UnPause(false);
    Step(Frames(0.9f));
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    Step(Frames(0.2f));
    EXPECT_TRUE(trigger->EnterTrigger(hero.character));
}

// With startEnabled off the wait runs from the start, as if an entry had just been let through.
TEST_F(Conditions, ACoolDownThatDoesNotStartEnabledWaitsFirst) {
    Guarded<CoolDownCondition>([](CoolDownCondition& c) {
        c.coolDownTime = 1;
        c.startEnabled = false;
    });
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    Step(Frames(1.1f));
    EXPECT_TRUE(trigger->EnterTrigger(hero.character));
}

// Two keys are refused and three pass. Passing takes all three, so the count is 0 and the next
// entry is refused.
TEST_F(Conditions, MustHaveItemLetsThroughWithEnoughAndUsesThemUp) {
    world->BeginBatch();
    auto* inventory = hero.object->AddComponent<ItemManager>();
    inventory->collectibleItems = {{"key", 5, 0}};
    world->EndBatch();
    Guarded<MustHaveItemCondition>([](MustHaveItemCondition& c) {
        c.requiredItemType = "key";
        c.requiredItemCount = 3;
        c.numberConsumed = 3;
    });
    inventory->SetItemCount("key", 2);
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    inventory->SetItemCount("key", 3);
    EXPECT_TRUE(trigger->EnterTrigger(hero.character));
    EXPECT_EQ(inventory->ItemCount("key"), 0);
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
}

// The hero has no inventory in either try, yet the first warning is about the missing type: the
// type is checked first, and read anew at each check.
TEST_F(Conditions, MustHaveItemWithoutTypeOrInventoryRefusesWithAWarning) {
    auto* c = Guarded<MustHaveItemCondition>([](MustHaveItemCondition&) {});
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    c->requiredItemType = "key";
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"MustHaveItemCondition has no item configured.",
                                        "Conditions requires an item but the character has no item manager."}));
}

TEST_F(Conditions, MinimumHealthCostsHealthAndKillsWhenItWouldTakeTheLast) {
    struct Case {
        int health;
        bool dies;
        int left;
    };
    // The cost is 2: health 3 leaves 1, while health 2 leaves 0 and kills. The trigger fires in
    // both cases, since either hero meets the required 1.
    for (const Case& k : {Case{3, false, 1}, Case{2, true, 0}}) {
        Hero h = MakeHero({0, 0}, 3, false, "Hero" + std::to_string(k.health));
        Step();
        h.health->SetCurrentHealth(k.health);
        Engine::SceneObject* o = Object("Altar" + std::to_string(k.health));
        world->BeginBatch();
        auto* t = o->AddComponent<PlainTrigger>();
        auto* c = o->AddComponent<MinimumHealthCondition>();
        c->requiredHealth = 1;
        c->numberConsumed = 2;
        world->EndBatch();
        Step();
        int deaths = 0;
        h.health->Died.Add([&](Engine::Component&, const DamageInfoEventArgs&) { ++deaths; });
        EXPECT_TRUE(t->EnterTrigger(h.character));
        EXPECT_EQ(deaths, k.dies ? 1 : 0) << k.health;
        EXPECT_EQ(h.health->CurrentHealth(), k.left) << k.health;
    }
}

// The condition reaches the manager through the entering character, so the manager hangs below the
// hero and not on the gate.
TEST_F(Conditions, PowerUpActiveFollowsTheManager) {
    Engine::SceneObject* o = world->CreateObject("PowerUps", &hero.object->GetTransform());
    world->BeginBatch();
    auto* manager = o->AddComponent<PowerUpManager>();
    PowerUpResponse wings;
    wings.type = "wings";
    manager->responses = {wings};
    world->EndBatch();
    Guarded<PowerUpActiveCondition>([](PowerUpActiveCondition& c) { c.powerUpType = "wings"; });
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    manager->Collect("wings");
    EXPECT_TRUE(trigger->EnterTrigger(hero.character));
}

TEST_F(Conditions, HeightIsMeasuredFromTheConditionWhenRelative) {
    struct Case {
        bool below;
        float y;
        bool passes;
    };
    auto* c = Guarded<HeightCondition>([](HeightCondition& h) { h.height = 1; });  // the gate stands at y 4
    // Gate height 4 plus 1 puts the limit at y 5. The limit itself passes in both directions; 4.9
    // fails when the hero must be above it and 5.1 when he must be below.
    for (const Case& k :
         {Case{false, 5, true}, Case{false, 4.9f, false}, Case{true, 5, true}, Case{true, 5.1f, false}}) {
        c->mustBeBelow = k.below;
        hero.object->GetTransform().SetPosition({0, k.y, 0});
        EXPECT_EQ(c->CheckCondition(hero.character, {}), k.passes) << k.below << " " << k.y;
    }
}

// The limit lies at y 104, far above the hero, so the condition fails throughout and only
// applyOnInverse decides whether it affects leaving.
TEST_F(Conditions, ConditionsHoldBackLeavingOnlyWhenAppliedOnInverse) {
    auto* c = Guarded<HeightCondition>([](HeightCondition& h) { h.height = 100; });
    EXPECT_FALSE(trigger->EnterTrigger(hero.character));
    EXPECT_TRUE(trigger->LeaveTrigger(hero.character)) << "conditions never block leaving by default";
    c->applyOnInverse = true;
    EXPECT_FALSE(trigger->LeaveTrigger(hero.character));
}

// The conditions live on a separate object from the combiners. With absolute limits of 100 and
// -100, a hero near 0 fails the first and passes the second, so the two combiners must disagree.
TEST_F(Conditions, CombinersJoinConditionsOnOtherObjects) {
    Engine::SceneObject* parts = Object("Parts");
    world->BeginBatch();
    auto* high = parts->AddComponent<HeightCondition>();
    high->height = 100;
    high->isRelative = false;
    auto* low = parts->AddComponent<HeightCondition>();
    low->height = -100;
    low->isRelative = false;
    world->EndBatch();
    Engine::SceneObject* o = Object("Combined");
    world->BeginBatch();
    auto* all = o->AddComponent<AndConditionCombiner>();
    auto* any = o->AddComponent<OrConditionCombiner>();
    world->EndBatch();
    all->conditions = {high, low};
    any->conditions = {high, low};
    EXPECT_FALSE(all->CheckCondition(hero.character, {}));
    EXPECT_TRUE(any->CheckCondition(hero.character, {}));
    // Empty lists give the neutral answers: nothing fails for "and", nothing passes for "or".
    all->conditions.clear();
    any->conditions.clear();
    EXPECT_TRUE(all->CheckCondition(hero.character, {}));
    EXPECT_FALSE(any->CheckCondition(hero.character, {}));
}

// The list is filled before the step because the warning comes at start, without any call to check
// the condition.
TEST_F(Conditions, AnOrCombinerWarnsOfConditionsOnItsOwnObject) {
    Engine::SceneObject* o = Object("Or");
    world->BeginBatch();
    auto* own = o->AddComponent<HeightCondition>();
    auto* any = o->AddComponent<OrConditionCombiner>();
    any->conditions = {own};
    world->EndBatch();
    Step();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"The additional conditions in an OrConditionCombiner must be on a "
                                                   "different game object to the OrConditionCombiner or else they will "
                                                   "be picked up by the base object"});
}

}  // namespace
