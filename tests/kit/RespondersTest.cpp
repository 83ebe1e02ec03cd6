/*
 * Checks how an EventResponder finds an event on another object by type and event name, filters it
 * by its arguments and carries out its actions. Tests of subscribing, filtering and delays build a
 * responder with the Responder helper, raise the real event and look at whether a lamp object came
 * on. Tests of single actions skip the events and call DoImmediateAction with a hand-made
 * EventResponse, plus a character record or null, to see which target the action picks. A
 * responder needs a Step after it is made before the sender raises anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "kit/activation/ActivationGroup.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/responders/EventResponder.hpp"
#include "kit/triggers/EngineTrigger.hpp"

using namespace Stridekit;
using namespace KitTests;

namespace {

/// A character that faces left, and a mob that keeps the velocity it is given.
class LeftFacingCharacter : public StillCharacter {
public:
    // Fixed at left, so a push relative to facing must come out with its x reversed. A character
    // facing right would give the same result whether or not facing was used.
    int LastFacedDirection() const override { return -1; }
};
class RecordingMob : public MobComponent {
public:
    Engine::Vec2 v;
    Engine::Vec2 Velocity() const override { return v; }
    void SetVelocityX(float x) override { v.x = x; }
    void SetVelocityY(float y) override { v.y = y; }
};

// The lamp is the sensor for these tests: it starts off, so finding it on means that an event got
// through the filters and its action ran.
class Responders : public EnemyFixture {
protected:
    /// A responder on its own object that switches `lamp` on whenever its event passes.
    EventResponder* Responder(Engine::SceneObject* sender, const std::string& typeName, const std::string& eventName,
                              const std::function<void(EventResponder&)>& setUp = {}) {
        Engine::SceneObject* o = Object("Responder");
        // The sender, both names, the action and whatever setUp changes are all in place before
        // the batch closes, so the responder never starts half configured.
        world->BeginBatch();
        auto* r = o->AddComponent<EventResponder>();
        r->sender = sender;
        r->typeName = typeName;
        r->eventName = eventName;
        EventResponse on;
        on.responseType = EventResponseType::ACTIVATE_OBJECT;
        on.targetObject = lamp;
        // There is exactly one action, so setUp can safely reach it as actions[0] to change its
        // delay or target.
        r->actions = {on};
        // Runs last so that it can override the defaults above. An empty std::function tests
        // false, so callers that leave it out skip this.
        if (setUp) setUp(*r);
        world->EndBatch();
        return r;
    }
    void Off() { lamp->SetActive(false); }
    bool On() const { return lamp->ActiveSelf(); }

    Engine::SceneObject* lamp = nullptr;
    void SetUp() override {
        lamp = Object("Lamp");
        Off();
    }
};

// A type name matches the component's own class or its base, so both EngineTrigger and Trigger
// hear the plate. A name with its namespace does not match, nor does a type or event that is not
// there.
TEST_F(Responders, SubscribeByTheTypeAndEventNames) {
    Engine::SceneObject* o = Object("Plate");
    auto* plate = o->AddComponent<EngineTrigger>();
    struct Case {
        std::string typeName;
        std::string eventName;
        bool acts;
    };
    // TriggerExited belongs to the same component, but EnterTrigger does not raise it, so that
    // case checks that the event name is respected too.
    for (const Case& k : {Case{"EngineTrigger", "TriggerEntered", true}, Case{"Trigger", "TriggerEntered", true},
                          Case{"Trigger", "TriggerExited", false}, Case{"Door", "TriggerEntered", false},
                          Case{"Trigger", "Opened", false}, Case{"Stridekit.Trigger", "TriggerEntered", false}}) {
        Off();
        EventResponder* r = Responder(o, k.typeName, k.eventName);
        Step();
        plate->EnterTrigger(nullptr);
        EXPECT_EQ(On(), k.acts) << k.typeName << "." << k.eventName;
        // Removes this case's responder before the next one; a matching one left behind would
        // switch the lamp on and spoil the cases that must stay dark.
        world->Destroy(&r->Owner());
        Step();
    }
    EXPECT_TRUE(Warnings().empty()) << "a responder that finds nothing stays silent";
}

// Disabling and enabling take effect at once: no Step runs between SetEnabled and the next event.
TEST_F(Responders, ADisabledResponderIsDeafAndHearsAgainWhenEnabled) {
    Engine::SceneObject* o = Object("Plate");
    auto* plate = o->AddComponent<EngineTrigger>();
    EventResponder* r = Responder(o, "Trigger", "TriggerEntered");
    Step();
    r->SetEnabled(false);
    plate->EnterTrigger(nullptr);
    EXPECT_FALSE(On());
    r->SetEnabled(true);
    plate->EnterTrigger(nullptr);
    EXPECT_TRUE(On());
}

// Both filters must pass. One coin fails on amount, five gems fail on type, and two coins pass, so
// the lower limit includes its own value.
TEST_F(Responders, ItemEventsPassByTypeAndLeastAmount) {
    Hero hero = MakeHero();
    world->BeginBatch();
    auto* inventory = hero.object->AddComponent<ItemManager>();
    inventory->collectibleItems = {{"coin", 100, 0}, {"gem", 100, 0}};
    world->EndBatch();
    Responder(hero.object, "ItemManager", "ItemCollected", [](EventResponder& r) {
        r.stringFilter = "coin";
        r.intFilter = 2;
    });
    Step();
    struct Case {
        std::string type;
        int amount;
        bool passes;
    };
    for (const Case& k :
         {Case{"coin", 1, false}, Case{"gem", 5, false}, Case{"coin", 2, true}, Case{"coin", 7, true}}) {
        Off();
        inventory->CollectItem(ItemClass::STACKABLE, k.type, k.amount);
        EXPECT_EQ(On(), k.passes) << k.type << " " << k.amount;
    }
}

// The filter is changed on a responder that is already subscribed, so it has to be read when each
// event arrives. NONE lets any state through.
TEST_F(Responders, AnimationEventsPassOnlyTheFilteredStateUnlessNone) {
    Enemy* enemy = MakeEnemy({3, 0});
    Step();
    EventResponder* r = Responder(&enemy->Owner(), "Enemy", "ChangeAnimationState");
    Step();
    struct Case {
        AnimationState filter;
        AnimationState state;
        bool passes;
    };
    for (const Case& k : {Case{AnimationState::IDLE, AnimationState::IDLE, true},
                          Case{AnimationState::IDLE, AnimationState::WALK, false},
                          Case{AnimationState::NONE, AnimationState::WALK, true}}) {
        Off();
        r->animationStateFilter = k.filter;
        // The record's second state is IDLE in every case. The WALK case with an IDLE filter must
        // stay dark, which shows that only the first state is compared.
        enemy->ChangeAnimationState.Raise(*enemy, AnimationEventArgs(k.state, AnimationState::IDLE, nullptr));
        EXPECT_EQ(On(), k.passes) << static_cast<int>(k.filter) << " " << static_cast<int>(k.state);
    }
}

// A delay of 1 s must run on unpaused time, and a waiting action must not survive its object being
// switched off.
TEST_F(Responders, ADelayedActionWaitsForUnpausedFrameTimeAndIsLostWithItsObject) {
    Engine::SceneObject* o = Object("Plate");
    auto* plate = o->AddComponent<EngineTrigger>();
    EventResponder* r =
        Responder(o, "Trigger", "TriggerEntered", [](EventResponder& resp) { resp.actions[0].delay = 1; });
    Step();
    plate->EnterTrigger(nullptr);
    Step(Frames(0.5f));
    // Half a second has passed by now. If the two paused seconds counted, the lamp would be on at
    // the next check.
    TimeManager::Instance()->Pause(false);
    Step(Frames(2));
    EXPECT_FALSE(On()) << "paused time does not count";
    TimeManager::Instance()->UnPause(false);
    // 0.5 s before the pause and 0.6 s after it make 1.1 s, just past the delay.
    Step(Frames(0.6f));
    EXPECT_TRUE(On());

    Off();
    plate->EnterTrigger(nullptr);
    Step(Frames(0.5f));
    // Off and on again with no frame between. The steps then reach 1.5 s after the event, so an
    // action that had been kept would have run.
    r->Owner().SetActive(false);
    r->Owner().SetActive(true);
    Step(Frames(1));
    EXPECT_FALSE(On()) << "switching the responder off drops its waiting actions";
}

// The response names the enemy as its target, so no sender, event or character record is needed.
TEST_F(Responders, InvulnerabilityResponsesReachEnemies) {
    Enemy* enemy = MakeEnemy({3, 0}, [](Enemy& e) { e.health = 5; });
    Step();
    Engine::SceneObject* o = Object("Shrine");
    auto* responder = o->AddComponent<EventResponder>();
    EventResponse shield;
    shield.responseType = EventResponseType::MAKE_INVULNERABLE;
    shield.targetComponent = enemy;
    responder->DoImmediateAction(shield, nullptr);
    EXPECT_TRUE(enemy->IsInvulnerable());
    // Invulnerability given this way is a very long timer and not a separate flag, and
    // MAKE_VULNERABLE has to end it early.
    EXPECT_EQ(enemy->InvulnerableTimer(), 100000000.0f);
    shield.responseType = EventResponseType::MAKE_VULNERABLE;
    responder->DoImmediateAction(shield, nullptr);
    EXPECT_FALSE(enemy->IsInvulnerable());
}

// Facing left turns the push (2, 1) into (-2, 1). Only x follows the facing; y is left as it is.
TEST_F(Responders, AddVelocityRelativeToFacingPushesTheWayTheCharacterFaces) {
    Engine::SceneObject* o = Object("Runner");
    auto* runner = o->AddComponent<LeftFacingCharacter>();
    auto* responder = o->AddComponent<EventResponder>();
    EventResponse push;
    push.responseType = EventResponseType::ADD_VELOCITY;
    push.vectorValue = {2, 1};
    // Makes the vector relative to facing. It stays on for the rest of the test, SET_VELOCITY
    // included.
    push.boolValue = true;
    responder->DoImmediateAction(push, nullptr);
    EXPECT_EQ(runner->Velocity(), Engine::Vec2(-2, 1)) << "standing still";
    // Moving at -3 and pushed by -2 gives -5 and not -2, so ADD_VELOCITY builds on the current
    // speed.
    runner->SetVelocity({-3, 0});
    responder->DoImmediateAction(push, nullptr);
    EXPECT_EQ(runner->Velocity(), Engine::Vec2(-5, 1)) << "moving: its own velocity plus the push it faces";

    // A kit mob named as the target gets the same; SET_VELOCITY replaces.
    auto* mob = Object("Mob")->AddComponent<RecordingMob>();
    // A mob's facing is taken from this field, so it plays the part that LastFacedDirection plays
    // for the character. From 4, the push of -2 leaves 2.
    mob->lastFaced = -1;
    mob->v = {4, 0};
    push.targetComponent = mob;
    responder->DoImmediateAction(push, nullptr);
    EXPECT_EQ(mob->v, Engine::Vec2(2, 1));
    // Replaces the (2, 1) left by the push. The result is (-2, 1), so facing is applied here as
    // well.
    push.responseType = EventResponseType::SET_VELOCITY;
    responder->DoImmediateAction(push, nullptr);
    EXPECT_EQ(mob->v, Engine::Vec2(-2, 1));

    // A collider cannot take a velocity, so the action only warns. Comparing the whole list also
    // shows that none of the earlier actions warned.
    push.targetComponent = lamp->AddComponent<Engine::BoxCollider2D>();
    responder->DoImmediateAction(push, nullptr);
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"Tried to set velocity on an object that wasnt a Character, Enemy or Body2D"});
}

// An explicit health target is used whatever the record is; otherwise the health comes from the
// character in the record. With neither, the action warns and does nothing.
TEST_F(Responders, HealthActionsFindTheirTarget) {
    Hero hero = MakeHero();
    Step();
    Engine::SceneObject* o = Object("Trap");
    auto* responder = o->AddComponent<EventResponder>();
    EventResponse hurt;
    hurt.responseType = EventResponseType::DAMAGE;
    hurt.intValue = 3;
    hurt.damageType = DamageType::FIRE;
    responder->DoImmediateAction(hurt, nullptr);
    EXPECT_EQ(hero.health->CurrentHealth(), 10) << "no health given and no character record: no target";
    EXPECT_EQ(Warnings(), std::vector<std::string>{"No characterHealth found on target, cannot damage."});
    // The record leads to the hero's health, which goes from 10 to 7. The direct target then takes
    // it from 7 to 4 without a record.
    const CharacterEventArgs record(hero.character);
    responder->DoImmediateAction(hurt, &record);
    EXPECT_EQ(hero.health->CurrentHealth(), 7);
    hurt.targetComponent = hero.health;
    responder->DoImmediateAction(hurt, nullptr);
    EXPECT_EQ(hero.health->CurrentHealth(), 4) << "a health given directly works with any record";

    EventResponse lives;
    lives.responseType = EventResponseType::UPDATE_MAX_LIVES;
    // The value is a change and not a new total: -1 leaves 4, so the hero began with 5.
    lives.intValue = -1;
    lives.targetComponent = hero.health;
    responder->DoImmediateAction(lives, nullptr);
    EXPECT_EQ(hero.health->MaxLives(), 4);
}

// Item actions take the item's name from message and the number from intValue, and reach the
// inventory through the character.
TEST_F(Responders, ItemActionsReachTheCharactersInventory) {
    Hero hero = MakeHero();
    world->BeginBatch();
    auto* inventory = hero.object->AddComponent<ItemManager>();
    inventory->collectibleItems = {{"coin", 100, 0}};
    world->EndBatch();
    Step();
    auto* responder = Object("Chest")->AddComponent<EventResponder>();
    const CharacterEventArgs record(hero.character);
    EventResponse max;
    max.responseType = EventResponseType::SET_ITEM_MAX;
    max.message = "coin";
    max.intValue = 5;
    // Has to come before the collecting: 9 coins are then cut to the new maximum of 5, and
    // consuming 2 leaves 3.
    responder->DoImmediateAction(max, &record);
    EXPECT_EQ(inventory->ItemMax("coin"), 5);
    EventResponse give;
    give.responseType = EventResponseType::COLLECT_ITEM;
    give.message = "coin";
    give.intValue = 9;
    responder->DoImmediateAction(give, &record);
    EXPECT_EQ(inventory->ItemCount("coin"), 5);
    give.responseType = EventResponseType::CONSUME_ITEM;
    give.intValue = 2;
    responder->DoImmediateAction(give, nullptr);
    EXPECT_EQ(inventory->ItemCount("coin"), 3) << "without a record the scene's character is used";
}

// Menu names have the form group, slash, action. A value outside the enum falls back to Other and
// its number, so it still gets a readable name.
TEST_F(Responders, EveryActionHasItsMenuName) {
    EXPECT_EQ(EventResponseExtensions::GetName(EventResponseType::DEBUG_LOG), "General/Debug Log");
    EXPECT_EQ(EventResponseExtensions::GetName(EventResponseType::DEACTIVATE_ITEM), "Activation Group/Deactivate");
    EXPECT_EQ(EventResponseExtensions::GetName(static_cast<EventResponseType>(99)), "Other/99");
    EXPECT_EQ(EventResponseExtensions::GetDescription(EventResponseType::KILL), "");
}

// Two responders listen to different components of the same sender object, one filtered by damage
// type and one by item name.
TEST_F(Responders, DamageAndActivationEventsPassByKindAndName) {
    Hero hero = MakeHero();
    world->BeginBatch();
    auto* group = hero.object->AddComponent<ActivationGroup>();
    group->groupName = "levers";
    group->items = {"red", "blue"};
    world->EndBatch();
    Responder(hero.object, "CharacterHealth", "Damaged",
              [](EventResponder& r) { r.damageTypeFilter = DamageType::FIRE; });
    // The damage responder already uses the shared lamp, so the activation responder gets its own,
    // put in place of the default target.
    Engine::SceneObject* second = Object("Second lamp");
    Responder(hero.object, "ActivationGroup", "Activated", [&](EventResponder& r) {
        r.stringFilter = "blue";
        r.actions[0].targetObject = second;
    });
    Step();
    // The two hits follow each other without a Step, so invulnerability after the COLD hit would
    // swallow the FIRE one and its event.
    hero.health->invulnerableTime = 0;
    struct Case {
        DamageType type;
        bool passes;
    };
    for (const Case& k : {Case{DamageType::COLD, false}, Case{DamageType::FIRE, true}}) {
        Off();
        DamageInfo info(1, k.type, {1, 0});
        hero.health->Damage(&info);
        EXPECT_EQ(On(), k.passes) << static_cast<int>(k.type);
    }
    // Unlike the shared lamp this object was created active, so it must be switched off before red
    // can be shown to leave it alone.
    second->SetActive(false);
    group->Activate("red");
    EXPECT_FALSE(second->ActiveSelf());
    group->Activate("blue");
    EXPECT_TRUE(second->ActiveSelf());
}

}  // namespace
