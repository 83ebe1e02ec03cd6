/*
 * Checks doors and ropes by building small scenes in code, running frames with Step and reading
 * back states, positions, events and warnings. The door tests share a log of raised events and two
 * small components, one answering for a character's items and one holding a condition that can be
 * switched. The rope tests hang their sections through one builder that numbers them from the top
 * down, so expected heights follow from the index. Order matters: fields are set before the frame
 * that reads them, and later expectations build on the state that earlier calls left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PlatformFixture.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/doors/Door.hpp"
#include "kit/doors/EnterableDoor.hpp"
#include "kit/doors/RisingDoor.hpp"
#include "kit/persistence/PersistableObject.hpp"
#include "kit/persistence/PersistableObjectManager.hpp"
#include "kit/ropes/Rope.hpp"
#include "kit/ropes/RopeAnchor.hpp"
#include "kit/ropes/RopeMotor.hpp"
#include "kit/ropes/RopeSection.hpp"

using namespace Stridekit;
using Engine::Vec2;

namespace {

// Answers a door's questions about items and counts the requests to use one up. Being a component,
// it can sit on an object under the character, where the door finds it.
class Items : public Engine::Component, public IItemManager {
public:
    std::map<std::string, int> held;
    int consumed = 0;
    // operator[] adds a missing type with a count of 0, so asking for a key that was not handed
    // out answers 0.
    int ItemCount(const std::string& type) override { return held[type]; }
    // The comma expression counts the call first and then returns 0, whatever type and amount were
    // asked for.
    int ConsumeItem(const std::string&, int) override { return ++consumed, 0; }
};

// Refuses until allow is set, whoever asks, so a test can switch the condition between two calls
// on the same door.
class Forbid : public AdditionalCondition {
public:
    bool allow = false;
    bool CheckCondition(Character*, const ConditionAsker&) override { return allow; }
};

class DoorsTest : public KitTests::PlatformFixture {
protected:
    std::vector<std::string> events;
    // Puts both events of a door into one list, so a test can check their order as well as their
    // number. The handlers hold the fixture's this, so the door must not raise events once the
    // fixture is gone.
    void Listen(Door& door) {
        door.Opened.Add([this](Engine::Component&, const DoorEventArgs& a) {
            events.push_back(a.GetCharacter() ? "opened by character" : "opened");
        });
        door.Closed.Add([this](Engine::Component&, const DoorEventArgs&) { events.push_back("closed"); });
    }
};

TEST_F(DoorsTest, AKeyOpensTheDoorAndIsKept) {
    auto* door = Solid<Door>("Door", {0, 1}, {1, 2});
    door->keyType = "Key";
    Listen(*door);
    KitTests::Puppet hero = MakePuppet();
    Engine::SceneObject* pocket = Object("Pocket");
    // The items sit on a child of the hero, not on the hero itself, so the door has to search
    // below the character to find them.
    pocket->GetTransform().SetParent(&hero.object->GetTransform());
    auto* items = pocket->AddComponent<Items>();
    Step();
    EXPECT_EQ(door->state, DoorState::CLOSED);
    door->Open(hero.character);
    EXPECT_EQ(door->state, DoorState::CLOSED) << "no key";
    EXPECT_TRUE(events.empty());
    items->held["Key"] = 1;
    door->Open(hero.character);
    EXPECT_EQ(door->state, DoorState::OPEN);
    EXPECT_EQ(events, (std::vector<std::string>{"opened by character"}));
    EXPECT_EQ(items->ItemCount("Key"), 1);
    EXPECT_EQ(items->consumed, 0) << "the key is not used up";
    // The second call meets a door that is already closed and still raises: one opening and two
    // closings make the three events.
    door->Close(hero.character);
    door->Close(hero.character);
    EXPECT_EQ(events.size(), 3u) << "closing raises even when closed";

    // The stranger has no items object of its own. The hero's is still in the scene, yet the door
    // warns, so the search goes by the character who opens it.
    KitTests::Puppet stranger = MakePuppet();
    door->Open(stranger.character);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Door requires a key but there is no item manager in the scene."}));
    EXPECT_EQ(door->state, DoorState::CLOSED);
}

TEST_F(DoorsTest, ConditionsGateOpeningButNotCollisionsAndActivationIsRefused) {
    auto* door = Solid<Door>("Door", {0, 1}, {1, 2});
    auto* condition = door->Owner().AddComponent<Forbid>();
    // Set after the door was added but before the first Step, and still in time to decide the
    // state the door starts in.
    door->startOpen = true;
    KitTests::Puppet hero = MakePuppet();
    Step();
    EXPECT_EQ(door->state, DoorState::OPEN) << "starts open";
    door->Close(hero.character);
    EXPECT_EQ(door->state, DoorState::OPEN) << "a failing condition keeps it";
    // This has to be asked while allow is still false, as it shows that a refused condition does
    // not make the door let the character pass through.
    EXPECT_FALSE(door->IgnoreCollision(*hero.character, *Ray(RaycastType::SIDE_LEFT)));
    condition->allow = true;
    door->Close(hero.character);
    EXPECT_EQ(door->state, DoorState::CLOSED);
    door->ForceOpen();
    EXPECT_EQ(door->state, DoorState::OPEN);
    EXPECT_TRUE(door->Activated());
    // The call leaves the door activated and open to question only through the single warning
    // below; the state is not changed by it.
    door->Deactivate(nullptr);
    EXPECT_TRUE(door->Activated());
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"You should not call Activate on a door. Instead use Open() or Close()."}));
}

TEST_F(DoorsTest, ARisingDoorTurnsBackMidwayAndReadsClosingUntilItArrives) {
    auto* door = Solid<RisingDoor>("Gate", {0, 1}, {1, 2});
    // The gate stands at y = 1, so raising it by 2 puts the open position at y = 3. It rises at 2
    // units a second and comes down at 1, so half a second up takes it to y = 2 and the way back
    // lasts about a second.
    door->raiseAmount = 2;
    door->raiseSpeed = 2;
    door->closeSpeed = 1;
    Listen(*door);
    Step();
    EXPECT_EQ(door->openPosition, Engine::Vec3(0, 3, 0));
    door->ForceOpen();
    EXPECT_EQ(door->state, DoorState::OPENING);
    Step(Frames(0.5f));
    const float midway = door->GetTransform().Position().y;
    EXPECT_NEAR(midway, 2.0f, 0.05f);
    door->ForceClosed();
    // Both events are raised when a move is ordered, not when it ends: the gate never reached its
    // open position, and it has not come back down yet.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    Step(2);
    EXPECT_LT(door->GetTransform().Position().y, midway) << "turns back from where it is";
    // Two frames and 0.9 s are just short of the second needed for one unit at speed 1, so the
    // gate is still moving. The next 0.2 s carry it past that second.
    Step(Frames(0.9f));
    EXPECT_EQ(door->state, DoorState::CLOSING);
    Step(Frames(0.2f));
    EXPECT_EQ(door->state, DoorState::CLOSED);
    EXPECT_EQ(door->GetTransform().Position(), Engine::Vec3(0, 1, 0));
    EXPECT_EQ(events.size(), 2u) << "closed came once";
}

TEST_F(DoorsTest, APersistedDoorIsPutBackAfterItsSetUp) {
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        Engine::SceneObject* o = Object("Gate", {0, 1});
        // The batch holds back waking until every component is added and its fields are set.
        // Otherwise the door could wake before its guid and starting state are known.
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>();
        auto* memory = o->AddComponent<PersistableObject>();
        memory->guid = saved ? "gate-open" : "gate-closed";
        memory->implementation = PersistableObjectType::DOOR;
        // Nothing has been saved under either guid, so this default serves as the remembered
        // state: false gives an open door, true a closed one.
        memory->defaultStateIsDisabled = !saved;
        auto* door = o->AddComponent<RisingDoor>();
        door->startOpen = !saved;  // the saved state wins over the scene's
        world->EndBatch();
        Step(2);
        EXPECT_EQ(door->state, saved ? DoorState::OPEN : DoorState::CLOSED);
        // A door set to start closed takes its placed y = 1 as the closed position and opens to 2.
        // One set to start open takes y = 1 as the open position, so closed lies at 0.
        const float expected = saved ? (door->startOpen ? 1.0f : 2.0f) : 0.0f;
        EXPECT_NEAR(door->GetTransform().Position().y, expected, 1e-5f) << "at once, without a slide";
        world->Destroy(o);
        Step();
    }
}

TEST_F(DoorsTest, AnOpenedOrClosedDoorIsFoundSoOnTheNextVisit) {
    KitTests::Puppet hero = MakePuppet();
    Engine::SceneObject* pocket = Object("Pocket");
    pocket->GetTransform().SetParent(&hero.object->GetTransform());
    pocket->AddComponent<Items>()->held["Key"] = 1;
    // One visit of the level: the door as the scene builds it, remembered under its guid.
    auto visit = [&](const std::function<void(Door&)>& act) {
        Engine::SceneObject* o = Object("Cellar Door", {0, 1});
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>();
        auto* memory = o->AddComponent<PersistableObject>();
        memory->guid = "cellar-door";
        memory->implementation = PersistableObjectType::DOOR;
        memory->defaultStateIsDisabled = true;
        auto* door = o->AddComponent<Door>();
        door->keyType = "Key";
        world->EndBatch();
        Step();
        // The state is read after the first frame but before act changes it, so each visit reports
        // what the one before left behind.
        const DoorState found = door->state;
        act(*door);
        world->Destroy(o);
        Step();
        return found;
    };
    // The three visits depend on each other and must stay in this order. The first finds the
    // default, the second finds the opening done by the first, and the third finds the closing
    // done by the second.
    EXPECT_EQ(visit([&](Door& d) { d.Open(hero.character); }), DoorState::CLOSED) << "closed until opened";
    EXPECT_EQ(visit([&](Door& d) { d.Close(hero.character); }), DoorState::OPEN) << "left open";
    EXPECT_EQ(visit([](Door&) {}), DoorState::CLOSED) << "left closed";
}

TEST_F(DoorsTest, AnEnterableDoorOpensOnTheFirstContactAndIsEnteredLater) {
    auto* door = Solid<EnterableDoor>("Exit", {0, 1}, {1, 2});
    int entered = 0;
    // The handler refers to locals of this test, so entered and door must outlive the last
    // contact.
    door->Entered.Add([&](Engine::Component& sender, const DoorEventArgs& a) {
        EXPECT_EQ(&sender, door);
        EXPECT_EQ(a.GetDoor(), door);
        ++entered;
    });
    KitTests::Puppet hero = MakePuppet();
    Step();
    // The door has no key or condition here, so touching it with the feet is enough to open it.
    // Entering takes a further contact with the door already open.
    EXPECT_FALSE(Collide(*door, *hero.character, RaycastType::FOOT));
    EXPECT_EQ(door->state, DoorState::OPEN);
    EXPECT_EQ(entered, 0) << "the first contact only opens it";
    Collide(*door, *hero.character, RaycastType::FOOT);
    EXPECT_EQ(entered, 1);
    Collide(*door, *hero.character, RaycastType::HEAD);
    EXPECT_EQ(entered, 1) << "only feet";

    // One entry method with the input held during a foot contact, and whether that contact should
    // enter the door.
    struct Case {
        DoorInputType method;
        int vertical;
        ButtonState verticalState, action;
        bool enters;
    };
    // The press has to be new in that frame: DOWN enters and HELD does not. Each method also
    // ignores the other's button, so an action press does nothing for PRESS_UP, nor an upward
    // press for PRESS_ACTION_KEY.
    const Case cases[] = {
        {DoorInputType::PRESS_UP, 1, ButtonState::DOWN, ButtonState::NONE, true},
        {DoorInputType::PRESS_UP, 1, ButtonState::HELD, ButtonState::NONE, false},
        {DoorInputType::PRESS_UP, 0, ButtonState::NONE, ButtonState::DOWN, false},
        {DoorInputType::PRESS_ACTION_KEY, 1, ButtonState::DOWN, ButtonState::HELD, false},
        {DoorInputType::PRESS_ACTION_KEY, 0, ButtonState::NONE, ButtonState::DOWN, true},
    };
    // The loop writes actions[0], so the list must have one element first.
    hero.input->actions.resize(1);
    for (const Case& c : cases) {
        door->doorEntryMethod = c.method;
        hero.input->verticalDigital = c.vertical;
        hero.input->verticalState = c.verticalState;
        hero.input->actions[0] = c.action;
        // The count keeps growing across the cases, so each one is judged by the difference its
        // own contact makes.
        const int before = entered;
        Collide(*door, *hero.character, RaycastType::FOOT);
        EXPECT_EQ(entered - before, c.enters ? 1 : 0)
            << static_cast<int>(c.method) << " " << static_cast<int>(c.verticalState);
    }
}

class RopesTest : public KitTests::PlatformFixture {
protected:
    /// A rope whose sections hang one under the other from y = 9: each `length` long, centred
    /// on its object, the first an anchor when asked.
    std::vector<RopeSection*> MakeRope(int count, float length, bool anchorFirst, bool shuffled = false,
                                       bool anchorCollider = true) {
        Engine::SceneObject* root = Object("Rope");
        world->BeginBatch();
        root->AddComponent<Rope>();
        // Filled by index rather than in order of creation, so s[0] is the top section even when
        // the rope is made bottom first.
        std::vector<RopeSection*> sections(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            const int i = shuffled ? count - 1 - k : k;  // made bottom first when shuffled
            Engine::SceneObject* o = world->CreateObject("Section", &root->GetTransform());
            // Each centre lies half a length below the section's top. With a length of 2 the
            // centres are at y = 8, 6 and 4, and the sections cover 9 to 7, 7 to 5 and 5 to 3.
            o->GetTransform().SetPosition({0, 9 - length * (static_cast<float>(i) + 0.5f), 0});
            if (!(i == 0 && anchorFirst && !anchorCollider))
                o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, length});
            sections[static_cast<size_t>(i)] =
                i == 0 && anchorFirst ? o->AddComponent<RopeAnchor>() : o->AddComponent<RopeSection>();
        }
        world->EndBatch();
        return sections;
    }
};

TEST_F(RopesTest, SectionsAreOrderedTopFirstAndHandsStayOnTheRope) {
    std::vector<RopeSection*> s = MakeRope(3, 2, false, true);
    Step();
    EXPECT_EQ(s[0]->GetSectionBelow(), s[1]) << "the middle one under the top";
    EXPECT_EQ(s[0]->GetSectionAbove(), nullptr);
    EXPECT_EQ(s[2]->GetSectionBelow(), nullptr);
    EXPECT_EQ(s[2]->GetSectionAbove(), s[1]);
    EXPECT_FLOAT_EQ(s[1]->Length(), 2.0f);
    EXPECT_EQ(s[1]->BottomEnd(), Vec2(0, 5));
    EXPECT_EQ(s[1]->TopEnd(), Vec2(0, 7));
    struct Case {
        int section;
        float position, handOffset;
        Vec2 hands;
    };
    // The position is a fraction of the section from its bottom end, and the offset is added along
    // the rope. For the middle section, 0.25 is y = 5.5; an offset of -3.5 would lead to 2, which
    // is held at the rope's lower end, 3.
    const Case cases[] = {
        {1, 0.5f, 0, {0, 6}},        // the middle
        {1, 0.5f, 1.5f, {0, 7.5f}},  // into the section above, counted in whole sections
        {2, 0.5f, 5, {0, 9}},        // above the top section: held at its top end
        {1, 0.5f, -1.5f, {0, 5}},    // below the middle's end but not a whole section: its bottom end
        {1, 0.25f, -3.5f, {0, 3}},   // down into the lowest one, past its end: held there
        {1, 2, 0, {0, 9}},           // a position past the end goes on into the section above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handOffset);
        EXPECT_EQ(s[static_cast<size_t>(c.section)]->GetCharacterPositionForPosition(c.position, c.handOffset),
                  c.hands);
    }
    // The section runs from y = 5 to 7, so 5.5 is (5.5 - 5) / 2 = 0.25 of it; the 3 in x plays no
    // part. A height of 20 is limited to the top, 1.
    EXPECT_FLOAT_EQ(s[1]->GetPositionForCharacterPosition({3, 5.5f}), 0.25f);
    EXPECT_FLOAT_EQ(s[1]->GetPositionForCharacterPosition({0, 20}), 1.0f);
    // With a fixed position the same far-off point answers the middle, 0.5, instead of the limit.
    s[1]->usedFixedPosition = true;
    EXPECT_FLOAT_EQ(s[1]->GetPositionForCharacterPosition({0, 20}), 0.5f);
    // The hands starting in the middle section reach into the lowest one, so its turn is the one
    // reported, brought into the half-turn range: 200 - 360 = -160.
    s[2]->GetTransform().SetLocalRotation(200);
    EXPECT_FLOAT_EQ(s[1]->GetCharacterRotationForPosition(0.5f, -3.5f), -160.0f) << "the turn of the hands' section";
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(RopesTest, HandsGoOnIntoALongerSectionByLength) {
    std::vector<RopeSection*> s = MakeRope(2, 1, true);
    auto* anchorBox = s[0]->GetComponent<Engine::BoxCollider2D>();
    // The anchor becomes twice as long as the section below, which covers 7 to 8. Starting at 8,
    // an offset of 1.5 gives 9.5 if counted in units; counting by sections of unequal length would
    // miss that.
    anchorBox->SetSize({0.5f, 2});
    anchorBox->SetOffset({0, 0.5f});  // from 8 up to 10
    Step();
    EXPECT_EQ(s[1]->GetCharacterPositionForPosition(1, 1.5f), Vec2(0, 9.5f)) << "1.5 units above the piece's top";
    EXPECT_EQ(s[1]->GetCharacterPositionForPosition(0.5f, 5), Vec2(0, 10)) << "held at the anchor's top";
}

TEST_F(RopesTest, AnAnchorWithoutAColliderAnswersItsOwnPlace) {
    std::vector<RopeSection*> s = MakeRope(2, 1, true, false, false);
    Engine::SceneObject* stray = Object("Stray", {4, 4});
    stray->AddComponent<RopeSection>();
    Step();
    EXPECT_TRUE(s[0]->IsAnchor());
    EXPECT_FALSE(s[1]->IsAnchor());
    // A length of 0 leaves nothing to take a fraction of, so the position answers 0 and the place
    // falls back to the object's own.
    EXPECT_EQ(s[0]->Length(), 0.0f);
    EXPECT_EQ(s[0]->GetPositionForCharacterPosition({0, 3}), 0.0f);
    EXPECT_EQ(s[0]->GetCharacterPositionForPosition(0.5f, 0), s[0]->GetTransform().Position2D());
    EXPECT_EQ(s[0]->GetCharacterRotationForPosition(0.5f, 0), 0.0f);
    // The stray has neither a Rope above it nor a box, which accounts for both warnings. The
    // anchor without a box adds no third.
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"RopeSection couldn't find a Rope in its parents.",
                                        "RopeSection must be on the same scene object as a BoxCollider2D."}));
}

TEST_F(RopesTest, AMotorSwingsBetweenItsLimitsSlowingTowardsThem) {
    // A section hanging from a fixed anchor at (0, 9) on a hinge limited to -30..30 degrees.
    std::vector<RopeSection*> s = MakeRope(2, 2, true);
    Engine::SceneObject* top = &s[0]->Owner();
    auto* anchorBody = top->AddComponent<Engine::Rigidbody2D>();
    anchorBody->SetBodyType(Engine::BodyType::Static);
    // Moving the object down to 7 and its box up by 1 leaves the anchor covering 7 to 9 as before.
    // The lower section is centred at 6, so its hinge anchor of (0, 1) meets the same point, (0,
    // 7).
    top->GetTransform().SetPosition({0, 7, 0});  // its object at the hinge point
    s[0]->GetComponent<Engine::BoxCollider2D>()->SetOffset({0, 1});
    Engine::SceneObject* swing = &s[1]->Owner();
    swing->AddComponent<Engine::Rigidbody2D>();
    auto* hinge = swing->AddComponent<Engine::HingeJoint2D>();
    hinge->SetConnectedBody(anchorBody);
    hinge->SetAnchor({0, 1});
    hinge->SetUseLimits(true);
    hinge->SetLimits(-30, 30);
    auto* motor = swing->AddComponent<RopeMotor>();
    motor->speed = 60;
    motor->slowDownModifier = 1;
    Step();
    EXPECT_EQ(motor->max, 30.0f);
    EXPECT_EQ(motor->min, -30.0f);
    // The rate follows a cosine that reaches a quarter turn at the limit: the full 60 at 0, about
    // 42.4 halfway at 15, and 0 at 30.
    EXPECT_NEAR(motor->RateAt(30), 0.0f, 1e-4f) << "the rate falls to 0 at the limit";
    EXPECT_FLOAT_EQ(motor->RateAt(0), 60.0f);
    EXPECT_NEAR(motor->RateAt(15), 60 * std::cos(45 * 3.14159265f / 180), 1e-3f);
    float lowest = 0, highest = 0;
    int turns = 0;
    // The motor changes its speed value when it turns round, so a changed value between two frames
    // counts as one turn.
    float lastSpeed = motor->speed;
    for (int i = 0; i < Frames(12); ++i) {
        Step();
        // Brings the angle into the half-turn range, so a swing to the negative side is not read
        // as one near 360 and does not spoil highest.
        const float a = NormaliseAngle180(swing->GetTransform().Rotation());
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
        if (motor->speed != lastSpeed) ++turns;
        lastSpeed = motor->speed;
        // It turns about the hinge: the section's top stays on the anchor.
        EXPECT_NEAR((s[1]->TopEnd() - Vec2(0, 7)).Length(), 0.0f, 0.02f);
    }
    EXPECT_NEAR(lowest, -30.0f, 1.0f);
    EXPECT_NEAR(highest, 30.0f, 1.0f);
    EXPECT_GE(turns, 3) << "it keeps swinging back and forth";
}

}  // namespace
