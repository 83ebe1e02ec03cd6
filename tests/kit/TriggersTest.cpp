/*
 * Fires triggers and compares what they report, mostly as the exact order of strings in one shared
 * log. A trigger is built and configured inside a world batch, gets listeners that write its name
 * with "+" or "-", and is stepped so that it starts before anything is expected of it. After that
 * a test either calls EnterTrigger and LeaveTrigger by hand, often with a null character, or moves
 * a hero and steps the world so that the trigger notices by itself. Because the log is shared, the
 * order between different triggers is checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "kit/doors/Door.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/level/RespawnPoint.hpp"
#include "kit/triggers/EngineTrigger.hpp"
#include "kit/triggers/OneWayTrigger.hpp"
#include "kit/triggers/ProximityTrigger.hpp"
#include "kit/triggers/TimerTrigger.hpp"
#include "kit/triggers/TriggerCombiner.hpp"
#include "kit/triggers/WindAffector.hpp"

using namespace Stridekit;
using namespace KitTests;

namespace {

// Adds nothing to Trigger, so its tests see the base behaviour alone, fired by hand and without a
// detection rule that could interfere.
class PlainTrigger : public Trigger {};

/// A condition the test opens and closes.
class Gate : public AdditionalCondition {
public:
    // Closed at the start, so a trigger that consults this condition is vetoed until the test
    // opens it.
    bool open = false;
    bool CheckCondition(Character*, const ConditionAsker&) override { return open; }
};

/// A component of the scene that a trigger may require to be on.
class Switch : public Engine::Component {};

class Triggers : public EnemyFixture {
protected:
    // Runs setUp between BeginBatch and EndBatch, so the fields are set and extra components added
    // before the batch closes. Listening starts after that, so a firing during EndBatch would not
    // reach the log. setUp is tested first because calling an empty std::function throws.
    template <class T> T* Make(const std::string& name, Engine::Vec2 at, const std::function<void(T&)>& setUp = {}) {
        Engine::SceneObject* o = Object(name, at);
        world->BeginBatch();
        T* t = o->AddComponent<T>();
        if (setUp) setUp(*t);
        world->EndBatch();
        Listen(*t, name);
        return t;
    }
    /// Writes "name+" and "name-" into the log as the trigger fires and leaves.
    void Listen(Trigger& t, const std::string& name) {
        // The name is captured by value because the listener outlives this call; the log is
        // reached through the fixture.
        t.TriggerEntered.Add([this, name](Engine::Component&, const CharacterEventArgs& a) {
            log.push_back(name + "+");
            // The event is declared with the base argument type, so the cast proves that an entry
            // really carries a TriggerEventArgs with a trigger in it. Exits are only logged.
            const auto* record = dynamic_cast<const TriggerEventArgs*>(&a);
            EXPECT_TRUE(record && record->GetTrigger());
        });
        t.TriggerExited.Add([this, name](Engine::Component&, const CharacterEventArgs&) { log.push_back(name + "-"); });
    }
    // Writes the transform directly and gives the hero no velocity, so a trigger must detect the
    // jump from positions. Nothing is expected until a later Step.
    void MoveTo(Hero& hero, Engine::Vec2 at) { hero.object->GetTransform().SetPosition({at.x, at.y, 0}); }

    std::vector<std::string> log;
};

// With stacking, a's two entries make 2 and reach the threshold, b makes 3, b's leave brings it
// back to 2, and only a's leave drops it below. Without stacking, a counts once, b completes the
// 2, and b's leave alone ends it. In both orders a trigger's own event comes before the one it
// forwards.
TEST_F(Triggers, ACombinerFiresAtItsThresholdAndLeavesBelowIt) {
    for (bool stacking : {true, false}) {
        // Both rounds share one world and the same names, so the first round's entries would
        // otherwise spoil the second comparison.
        log.clear();
        auto* combiner = Make<TriggerCombiner>("both", {0, 0}, [&](TriggerCombiner& c) {
            c.threshold = 2;
            c.allowStacking = stacking;
        });
        auto forwarding = [&](TriggerCombiner& to) {
            // Capturing the parameter by reference binds to the combiner itself, so the returned
            // lambda stays valid after forwarding has returned.
            return [&to](PlainTrigger& t) {
                TriggerTarget row;
                row.receiver = &to.Owner();
                row.enterAction = TriggerActionType::FORWARD;
                row.leaveAction = TriggerActionType::FORWARD;
                t.receivers = {row};
            };
        };
        auto* a = Make<PlainTrigger>("a", {0, 0}, forwarding(*combiner));
        auto* b = Make<PlainTrigger>("b", {0, 0}, forwarding(*combiner));
        Step();
        a->EnterTrigger(nullptr);
        a->EnterTrigger(nullptr);
        EXPECT_EQ(combiner->isEntered, stacking) << "the same trigger twice counts twice only with stacking";
        b->EnterTrigger(nullptr);
        EXPECT_TRUE(combiner->isEntered);
        b->LeaveTrigger(nullptr);
        a->LeaveTrigger(nullptr);
        EXPECT_FALSE(combiner->isEntered);
        const std::vector<std::string> expected =
            stacking ? std::vector<std::string>{"a+", "a+", "both+", "b+", "b-", "a-", "both-"}
                     : std::vector<std::string>{"a+", "a+", "b+", "both+", "b-", "both-", "a-"};
        EXPECT_EQ(log, expected) << stacking;
    }
}

// One cycle lasts 1 + 0.5 = 1.5 s. In 10 s six whole cycles fit, ending at 9 s, and the seventh
// would end only at 10.5 s, hence the count of 6. The limited trigger is through after 3 s and has
// to stay silent for the other 7.
TEST_F(Triggers, ATimerTriggerRepeatsItsNumberOfTimesThenStops) {
    MakeHero();
    auto* twice = Make<TimerTrigger>("twice", {0, 0}, [](TimerTrigger& t) {
        t.timeToEnter = 1;
        t.timeToExit = 0.5f;
        t.numberOfRepeats = 2;
    });
    auto* always = Make<TimerTrigger>("always", {0, 0}, [](TimerTrigger& t) {
        t.timeToEnter = 1;
        t.timeToExit = 0.5f;
    });
    Step(Frames(10));
    EXPECT_EQ(twice->repeatCount, 2);
    EXPECT_EQ(always->repeatCount, 6) << "with -1 it never stops";
    std::vector<std::string> first;
    for (const std::string& e : log)
        if (e.rfind("twice", 0) == 0) first.push_back(e);
    EXPECT_EQ(first, (std::vector<std::string>{"twice+", "twice-", "twice+", "twice-"}));
}

// Velocity 1 means towards positive x, so going from -0.3 to 0.3 fires. The way back logs nothing
// but is still needed: it puts the hero on the starting side again, and without that there is no
// second crossing to detect.
TEST_F(Triggers, AOneWayTriggerFiresOnlyOnCrossingInItsDirection) {
    Hero hero = MakeHero({-0.3f, 1});
    Make<OneWayTrigger>("line", {0, 0}, [](OneWayTrigger& t) {
        t.height = 2;
        t.velocity = 1;
    });
    // Velocity 0: never fires.
    Make<OneWayTrigger>("still", {0, 0}, [](OneWayTrigger& t) { t.height = 2; });
    Step(2);
    MoveTo(hero, {0.3f, 1});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"line+"});
    MoveTo(hero, {-0.3f, 1});
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"line+"}) << "crossing back does not fire";
    MoveTo(hero, {0.3f, 1});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"line+", "line+"})) << "from the starting side again it fires again";
}

TEST_F(Triggers, AOneWayTriggerTurnedByOtherThanNinetyDegreesWarnsAndWorksUnturned) {
    Hero hero = MakeHero({-0.3f, 1});
    Engine::SceneObject* o = Object("tilted");
    // The rotation is set before the component is added, which is why this test builds its object
    // by hand instead of through Make.
    o->GetTransform().SetRotation(45);
    world->BeginBatch();
    auto* t = o->AddComponent<OneWayTrigger>();
    t->height = 2;
    t->velocity = 1;
    world->EndBatch();
    Listen(*t, "tilted");
    Step(2);
    // Comparing the whole list also proves that the warning comes once and not again with each
    // step. The trigger then treats the crossing along x just as an unturned one does.
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "One way trigger may be rotated by 0 or 90 degrees, no other values are supported"});
    EXPECT_FALSE(t->isUpAndDownTrigger);
    MoveTo(hero, {0.3f, 1});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"tilted+"});
}

// A turn of 90 degrees makes y the axis that counts, and velocity -1 picks the downward direction,
// so y going from 0.3 to -0.3 fires while x stays at 1.
TEST_F(Triggers, AnUpAndDownOneWayTriggerFiresOnCrossingDownwards) {
    Hero hero = MakeHero({1, 0.3f});
    Engine::SceneObject* o = Object("floor");
    o->GetTransform().SetRotation(90);
    world->BeginBatch();
    auto* t = o->AddComponent<OneWayTrigger>();
    t->height = 2;
    t->velocity = -1;
    world->EndBatch();
    Listen(*t, "floor");
    Step(2);
    MoveTo(hero, {1, -0.3f});
    Step();
    EXPECT_TRUE(t->isUpAndDownTrigger);
    EXPECT_EQ(log, std::vector<std::string>{"floor+"});
}

// At distance 1 the hero is within the radius of 2, but the closed gate refuses it. The hero does
// not move again before the gate opens, so the firing shows that a refused entry is not remembered
// as made. Distance 3 then ends it.
TEST_F(Triggers, AProximityTriggerRetriesAVetoedEntryWhileTheCharacterStaysClose) {
    Hero hero = MakeHero({5, 0});
    Gate* gate = nullptr;
    auto* near = Make<ProximityTrigger>("near", {0, 0}, [&](ProximityTrigger& t) {
        t.radius = 2;
        // The condition goes on the trigger's own object, inside the batch that creates the
        // trigger.
        gate = t.Owner().AddComponent<Gate>();
    });
    Step();
    MoveTo(hero, {1, 0});
    Step(3);
    EXPECT_TRUE(log.empty());
    gate->open = true;
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"near+"});
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"near+"}) << "entered once";
    MoveTo(hero, {3, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"near+", "near-"}));
    (void)near;
}

// The hero jumps to distance 5, far outside the radius of 2, and the next step still logs no
// leave. Only when the second has run out does "near-" appear.
TEST_F(Triggers, AProximityTriggerWithAutoLeaveLeavesByTimeNotByDistance) {
    Hero hero = MakeHero({1, 0});
    Make<ProximityTrigger>("near", {0, 0}, [](ProximityTrigger& t) {
        t.radius = 2;
        t.autoLeaveTime = 1;
    });
    Step(2);
    MoveTo(hero, {5, 0});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"near+"});
    Step(Frames(1));
    EXPECT_EQ(log, (std::vector<std::string>{"near+", "near-"}));
}

// The first firing, at 0 s, is due to leave at 1 s, and the second, at 0.25 s, would be due at
// 1.25 s. The first check comes at 1.05 s, between the two, and the last at 2.05 s, when a second
// leave would have shown.
TEST_F(Triggers, TwoQuickFiringsLeaveOnceAtTheFirstFiringsTime) {
    auto* t = Make<PlainTrigger>("t", {0, 0}, [](PlainTrigger& trigger) { trigger.autoLeaveTime = 1; });
    Step();
    t->EnterTrigger(nullptr);
    Step(Frames(0.25f));
    t->EnterTrigger(nullptr);
    Step(Frames(0.8f));
    EXPECT_EQ(log, (std::vector<std::string>{"t+", "t+", "t-"}));
    Step(Frames(1));
    EXPECT_EQ(log, (std::vector<std::string>{"t+", "t+", "t-"})) << "the first leave stopped the second";
}

// Without an automatic leave the trigger refuses its next entry straight away. With one it has to
// stay enabled until the leave has run, or "timed-" would never be logged.
TEST_F(Triggers, OneShotTriggersSwitchThemselvesOff) {
    auto* once = Make<PlainTrigger>("once", {0, 0}, [](PlainTrigger& t) { t.oneShot = true; });
    auto* timed = Make<PlainTrigger>("timed", {0, 0}, [](PlainTrigger& t) {
        t.oneShot = true;
        t.autoLeaveTime = 0.5f;
    });
    Step();
    EXPECT_TRUE(once->EnterTrigger(nullptr));
    EXPECT_FALSE(once->EnterTrigger(nullptr));
    EXPECT_TRUE(timed->EnterTrigger(nullptr));
    EXPECT_TRUE(timed->Enabled()) << "enabled until its automatic leave";
    Step(Frames(0.6f));
    EXPECT_FALSE(timed->Enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"once+", "timed+", "timed-"}));
}

TEST_F(Triggers, ReceiverRowsRunTheirActionsOnEnterAndLeave) {
    Engine::SceneObject* door = Object("Door");
    Engine::SceneObject* bare = Object("Bare");
    auto* t = Make<PlainTrigger>("t", {0, 0}, [&](PlainTrigger& trigger) {
        TriggerTarget open;
        open.receiver = door;
        open.enterAction = TriggerActionType::DEACTIVATE_OBJECT;
        open.leaveAction = TriggerActionType::ACTIVATE_OBJECT;
        TriggerTarget sprite;
        sprite.receiver = bare;
        sprite.enterAction = TriggerActionType::SWITCH_SPRITE;
        // A row without a receiver. It must be passed over quietly, since the list of warnings
        // below holds only the one from the sprite row.
        TriggerTarget empty;
        empty.enterAction = TriggerActionType::ACTIVATE_OBJECT;
        trigger.receivers = {open, sprite, empty};
    });
    Step();
    t->EnterTrigger(nullptr);
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Trigger tried to switch sprite but no SpriteView was found"});
    t->LeaveTrigger(nullptr);
    EXPECT_TRUE(door->ActiveSelf());
}

// Both switches count: a component left enabled on an inactive object does not let the trigger
// fire.
TEST_F(Triggers, ATriggerFiresOnlyWhileItsRequiredComponentIsSwitchedOn) {
    Engine::SceneObject* lamp = Object("Lamp");
    auto* power = lamp->AddComponent<Switch>();
    auto* t = Make<PlainTrigger>("t", {0, 0}, [&](PlainTrigger& trigger) { trigger.requiredComponent = power; });
    Step();
    struct Case {
        bool objectActive, componentEnabled, fires;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << c.objectActive << ", component " << c.componentEnabled);
        lamp->SetActive(c.objectActive);
        power->SetEnabled(c.componentEnabled);
        log.clear();
        EXPECT_EQ(t->EnterTrigger(nullptr), c.fires);
        EXPECT_EQ(log, c.fires ? std::vector<std::string>{"t+"} : std::vector<std::string>{});
        // Takes back the entry so that the next case starts fresh. The "t-" it may write is
        // dropped by the clear at the top of the loop.
        t->LeaveTrigger(nullptr);
    }
}

// The hero is put at x = 20 before each death, away from both points, so its position afterwards
// can only come from the respawn. Kill moves it back within the call, with no step between. The
// second return is to the flag at (7, 1), not to the checkpoint trigger at (7, 0).
TEST_F(Triggers, ACheckpointRowMakesItsPointTheOneADeadCharacterComesBackAt) {
    Hero hero = MakeHero({0, 0});
    world->BeginBatch();
    auto* start = Object("Start", {0, 0})->AddComponent<RespawnPoint>();
    start->identifier = "Start";
    start->isDefaultStartingPoint = true;
    Engine::SceneObject* flag = Object("Flag", {7, 1});
    flag->AddComponent<RespawnPoint>()->identifier = "Flag";
    world->EndBatch();
    auto* checkpoint = Make<PlainTrigger>("checkpoint", {7, 0}, [&](PlainTrigger& t) {
        TriggerTarget row;
        row.receiver = flag;
        row.enterAction = TriggerActionType::ACTIVATE_SPAWN_POINT;
        t.receivers = {row};
    });
    Step();
    hero.object->GetTransform().SetPosition({20, 0, 0});
    hero.health->Kill();
    EXPECT_EQ(hero.object->GetTransform().Position2D(), Engine::Vec2(0, 0)) << "before the checkpoint: the start";
    checkpoint->EnterTrigger(hero.character);
    hero.object->GetTransform().SetPosition({20, 0, 0});
    hero.health->Kill();
    EXPECT_EQ(hero.object->GetTransform().Position2D(), Engine::Vec2(7, 1));
}

TEST_F(Triggers, AVolumeFiresForACharacterMovedByItsTransformIntoIt) {
    Hero hero;
    HeroWithHurtBox(hero, {-4, 0});
    auto* volume = Make<EngineTrigger>("volume", {0, 1}, [](EngineTrigger& t) {
        auto* box = t.Owner().AddComponent<Engine::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
    });
    // The log holds only names, so a second listener records which character came in, and that it
    // came in once.
    std::vector<Character*> who;
    volume->TriggerEntered.Add(
        [&](Engine::Component&, const CharacterEventArgs& a) { who.push_back(a.GetCharacter()); });
    Step(2);
    MoveTo(hero, {0, 0});
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"volume+"});
    EXPECT_EQ(who, std::vector<Character*>{hero.character});
    MoveTo(hero, {-4, 0});
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"volume+", "volume-"}));
}

// The character registry is static and shared between triggers. Destroying one of two must not
// empty it, or the surviving proximity trigger would no longer find the hero.
TEST_F(Triggers, ADestroyedTriggerLeavesTheRegistryToTheOthers) {
    Hero hero = MakeHero({5, 0});
    Make<ProximityTrigger>("near", {0, 0}, [](ProximityTrigger& t) { t.radius = 2; });
    auto* other = Make<PlainTrigger>("other", {0, 0});
    Step();
    EXPECT_EQ(Trigger::AllCharacters().size(), 1u);
    world->Destroy(&other->Owner());
    Step();
    EXPECT_EQ(Trigger::AllCharacters().size(), 1u) << "the scene's characters stay registered";
    MoveTo(hero, {1, 0});
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"near+"}) << "the proximity trigger still hears the hero";
}

// Static data outlives a scene, so the last trigger to go has to clear it, or the next scene would
// begin with dead characters. The final count is 2 because the first hero still exists beside the
// new one.
TEST_F(Triggers, TheLastTriggerDestroyedEmptiesTheRegistryForTheNextScene) {
    MakeHero({5, 0});
    auto* a = Make<PlainTrigger>("a", {0, 0});
    auto* b = Make<PlainTrigger>("b", {0, 0});
    Step();
    ASSERT_EQ(Trigger::AllCharacters().size(), 1u);
    world->Destroy(&a->Owner());
    world->Destroy(&b->Owner());
    Step();
    EXPECT_TRUE(Trigger::AllCharacters().empty());
    EXPECT_FALSE(Trigger::IsLoaded());
    MakeHero({8, 0});
    Make<ProximityTrigger>("near", {0, 0}, [](ProximityTrigger& t) { t.radius = 2; });
    Step();
    EXPECT_EQ(Trigger::AllCharacters().size(), 2u) << "the next trigger that starts fills it again";
}

// An acceleration of 6 for half a second gives a speed of 3. The trigger is fired by hand, so the
// hero counts as inside until LeaveTrigger, however far it drifts. Afterwards the speed must stay
// exactly the same, which shows that the push has ended.
TEST_F(Triggers, WindPushesTheCharactersInsideItsTrigger) {
    Hero hero = MakeHero();
    auto* t = Make<PlainTrigger>("wind", {0, 0}, [](PlainTrigger& trigger) {
        auto* wind = trigger.Owner().AddComponent<WindAffector>();
        wind->acceleration = {0, 6};
    });
    Step();
    t->EnterTrigger(hero.character);
    Step(Frames(0.5f));
    EXPECT_NEAR(hero.character->Velocity().y, 3.0f, 0.11f);
    t->LeaveTrigger(hero.character);
    const float after = hero.character->Velocity().y;
    Step(10);
    EXPECT_EQ(hero.character->Velocity().y, after);
}

// The door's keyType and the collected item share the name "key", and that match lets the row open
// it. The door's state is read right after each call, without a step.
TEST_F(Triggers, AnOpenDoorRowOpensTheDoorOnlyForACharacterWithItsKey) {
    Hero hero = MakeHero();
    world->BeginBatch();
    auto* inventory = hero.object->AddComponent<ItemManager>();
    world->EndBatch();
    Engine::SceneObject* gate = Object("Gate", {3, 0});
    world->BeginBatch();
    auto* door = gate->AddComponent<Door>();
    door->keyType = "key";
    world->EndBatch();
    auto* plate = Make<PlainTrigger>("plate", {0, 0}, [&](PlainTrigger& t) {
        TriggerTarget row;
        row.receiver = gate;
        row.enterAction = TriggerActionType::OPEN_DOOR;
        row.leaveAction = TriggerActionType::CLOSE_DOOR;
        t.receivers = {row};
    });
    Step();
    plate->EnterTrigger(hero.character);
    EXPECT_EQ(door->state, DoorState::CLOSED) << "no key";
    // Ends the refused visit, so that the entry with the key is a new one.
    plate->LeaveTrigger(hero.character);
    inventory->CollectItem(ItemClass::KEY, "key", 1);
    plate->EnterTrigger(hero.character);
    EXPECT_EQ(door->state, DoorState::OPEN);
    plate->LeaveTrigger(hero.character);
    EXPECT_EQ(door->state, DoorState::CLOSED);
}

}  // namespace
