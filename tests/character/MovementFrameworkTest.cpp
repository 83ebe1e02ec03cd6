/*
 * Exercises the movement framework: how a ground family component makes the implementation it
 * names, what the base movement does with Init and conditions, how side collisions are counted,
 * and how movement variables compare and are read. HeroWithFamily puts a family component on a
 * hero and keeps it in the fixture; after a Step the real movement stands on the same object.
 * Those tests then look at the character's movement list, the console and how far the hero walks.
 * The others call the movement classes directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/core/BaseMovement.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

class CountingCondition : public AdditionalCondition {
public:
    bool answer = true;
    int asked = 0;
    int activated = 0;
    bool CheckCondition(Character*, const ConditionAsker&) override {
        ++asked;
        return answer;
    }
    void Activated(Character*, const ConditionAsker&) override { ++activated; }
};

// Adds nothing, so the tests that use it see the behaviour of Movement itself.
class PlainMovement : public Movement {};

class MovementFrameworkTest : public TestSupport::EngineFixture {
protected:
    MovementFrameworkTest() {
        RegisterCharacterTypes();
        Engine::TypeRegistry::Component<PlainMovement, Movement>("PlainMovement");
    }

    /// A hero whose walk is a ground family component naming its implementation.
    PlayableCharacter HeroWithFamily(const std::string& type, MovementData data, bool familyEnabled = true) {
        FlatFloor(*world);
        // The callback sets the family up while the hero is being made. It moves data out, so a
        // second run would find nothing left to hand over.
        PlayableCharacter hero = PlayableCharacter::Make<>(*world, {0, 0}, [&](Engine::SceneObject& o) {
            family = o.AddComponent<GroundMovement>();
            family->SetMovementType(type);
            family->SetMovementData(std::move(data));
            // The qualified call switches just the component's own flag and goes past the family's
            // SetEnabled, which also switches the implementation.
            if (!familyEnabled) family->Engine::Component::SetEnabled(false);
        });
        return hero;
    }

    GroundMovement* family = nullptr;
};

TEST_F(MovementFrameworkTest, AFamilyComponentCreatesItsImplementationByClassName) {
    PlayableCharacter hero = HeroWithFamily("GroundMovement_Digital", MovementData{MovementVariable(7.0f)});
    Step();
    auto* made = dynamic_cast<GroundMovement_Digital*>(family->Implementation());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->Owner(), &family->Owner());
    EXPECT_EQ(made->speed, 7.0f);
    EXPECT_EQ(made->GetCharacter(), hero.character);
    // The implementation, the later ground movement, stands in the list and is the default.
    EXPECT_EQ(hero.character->DefaultGroundMovement(), made);
    const auto& list = hero.character->Movements();
    // These are the walk, the jump and the implementation. The family component that made the last
    // one is not listed itself.
    EXPECT_EQ(list.size(), 3u);
    for (const auto& m : list) EXPECT_NE(m.Get(), family);
    hero.input->horizontalDigital = 1;
    Step(10);
    // The one data entry is the speed: 7 units a second over ten frames of 0.02 s take the hero
    // from 0 to x = 1.4, at full speed from the first frame.
    EXPECT_NEAR(hero.Position().x, 7.0f * 0.02f * 10, 1e-4f);
}

// Covers a blank name, a name that no class has, and a registered class that is not a movement.
// The last is reported twice, once for its kind and once for the failed creation.
TEST_F(MovementFrameworkTest, AMovementThatCannotBeCreatedIsLeftOutOfTheList) {
    struct Case {
        const char* type;
        std::vector<const char*> errors;
    };
    const Case cases[] = {
        {"", {"No movement type selected"}},
        {"GroundMovement_Nothing", {"Unable to create movement of type: GroundMovement_Nothing"}},
        {"Gravity", {"Provided class is not a Movement class: Gravity", "Unable to create movement of type: Gravity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        world.reset();
        world = std::make_unique<Engine::World>();
        console.Clear();
        PlayableCharacter hero = HeroWithFamily(c.type, {});
        Step();
        for (const char* e : c.errors) EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, e)) << e;
        // No empty slot: the character goes on with the walk and the jump.
        EXPECT_EQ(hero.character->Movements().size(), 2u);
        for (const auto& m : hero.character->Movements()) EXPECT_NE(m.Get(), nullptr);
        EXPECT_EQ(hero.character->DefaultGroundMovement(), hero.ground);
        EXPECT_EQ(family->Owner().GetComponent<Gravity>(), hero.gravity);  // nothing foreign was added
        hero.input->horizontalDigital = 1;
        Step(5);
        EXPECT_TRUE(hero.character->Enabled());
        EXPECT_GT(hero.Position().x, 0.0f);
    }
}

// The implementation is made even when the family is off, and starts in that same state.
// Afterwards the family's SetEnabled drives both.
TEST_F(MovementFrameworkTest, ADisabledFamilyMakesADisabledImplementationAndSwitchesBoth) {
    PlayableCharacter hero = HeroWithFamily("GroundMovement_Digital", MovementData{MovementVariable(7.0f)}, false);
    Step();
    Movement* made = family->Implementation();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->Enabled());
    EXPECT_FALSE(family->Enabled());
    family->SetEnabled(true);
    EXPECT_TRUE(made->Enabled());
    EXPECT_TRUE(family->Engine::Component::Enabled());
    family->SetEnabled(false);
    EXPECT_FALSE(made->Enabled());
}

// The order matters: Init with data has to come before the plain Init, because the character is
// null only until the latter assigns it. The refused call logs an error, yet still returns the
// movement.
TEST_F(MovementFrameworkTest, TheBaseMovementTakesNoDataAndValidatesItsInit) {
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    auto* plain = hero.character->Owner().AddComponent<PlainMovement>();
    EXPECT_EQ(plain->PostInitValidation(),
              "No character has been assigned after Init, if you don't call Movement.Init() you need to do this "
              "yourself.");
    EXPECT_EQ(plain->Init(*hero.character, MovementData{MovementVariable(1.0f)}), plain);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "The Movement class shouldn't be initialised with movement data. Did you forget to "
                                 "override the Init method?"));
    EXPECT_EQ(plain->GetCharacter(), nullptr);
    EXPECT_EQ(plain->Init(*hero.character), plain);
    EXPECT_EQ(plain->PostInitValidation(), "");
    EXPECT_EQ(Movement::Info().Name, "Movement");
    EXPECT_EQ(GroundMovement_Digital::Info().Name, "Digital/Basic");
}

// Before Init no condition is asked, and the first check after it asks both. Once the first
// refuses, its count goes to 2 while the second stays at 1. Activation is different: it reaches
// both, including the one that refused.
TEST_F(MovementFrameworkTest, ConditionsAreAskedInOrderAndStopAtTheFirstRefusal) {
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    Engine::SceneObject* o = world->CreateObject("Gated");
    auto* first = o->AddComponent<CountingCondition>();
    auto* second = o->AddComponent<CountingCondition>();
    auto* gated = o->AddComponent<PlainMovement>();
    EXPECT_TRUE(gated->CheckAdditionalConditions());  // not initialised: no conditions
    gated->Init(*hero.character);
    EXPECT_TRUE(gated->CheckAdditionalConditions());
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(second->asked, 1);
    first->answer = false;
    EXPECT_FALSE(gated->CheckAdditionalConditions());
    EXPECT_EQ(first->asked, 2);
    EXPECT_EQ(second->asked, 1);
    gated->ConditionsActivated();
    EXPECT_EQ(first->activated, 1);
    EXPECT_EQ(second->activated, 1);
}

TEST_F(MovementFrameworkTest, SideCollisionsAreCountedOnlyOnRaysWhollyOfTheGivenTypes) {
    FlatFloor(*world);
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    Box(*world, {0.9f, 1}, {0.6f, 4});  // touches the right ray
    Step(2);
    Character& c = *hero.character;
    c.DoBaseCollisionsForRaycastType(RaycastType::ALL);
    struct Case {
        int required;
        RaycastType types;
        bool expected;
    };
    // The box gives one hit on the sides and the floor three on the feet, so ALL reaches 4 but not
    // 5. A requirement of 0 is met without a hit.
    const Case cases[] = {
        {0, RaycastType::SIDES, true},      {1, RaycastType::SIDES, true}, {2, RaycastType::SIDES, false},
        {1, RaycastType::SIDE_LEFT, false}, {3, RaycastType::FOOT, true},  {4, RaycastType::ALL, true},
        {5, RaycastType::ALL, false},       {1, RaycastType::HEAD, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.required);
        SCOPED_TRACE(static_cast<int>(k.types));
        EXPECT_EQ(Movement::CheckSideCollisions(c, k.required, k.types), k.expected);
    }
}

// Variables that differ only in curve and object are equal and hash alike. The five others each
// differ from a default variable in a value of another kind, which is enough to make them unequal.
TEST_F(MovementFrameworkTest, MovementVariablesCompareWithoutTheirCurveAndObject) {
    MovementVariable a(2.0f), b(2.0f);
    b.SetCurveValue(AnimationCurve{{{0, 1}, {1, 3}}});
    b.SetSceneObjectValue(world->CreateObject("X"));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Hash(), b.Hash());
    const MovementVariable differing[] = {MovementVariable(3.0f), MovementVariable(int32_t{1}),
                                          MovementVariable("text"), MovementVariable(true),
                                          MovementVariable(Vec2{0, 1})};
    for (const MovementVariable& d : differing) EXPECT_FALSE(MovementVariable() == d);
    EXPECT_EQ(MovementVariable(int32_t{4}).IntValue(), 4);
    EXPECT_EQ(MovementVariable(int32_t{4}).FloatValue(), 0.0f);
    // Halfway between the keys (0, 1) and (1, 3) the curve is at 2. Times outside the keys take
    // the value of the nearer end, so -1 gives 1 and 5 gives 3; a curve without keys gives 0.
    EXPECT_EQ(b.CurveValue().Evaluate(0.5f), 2.0f);
    EXPECT_EQ(b.CurveValue().Evaluate(-1), 1.0f);
    EXPECT_EQ(b.CurveValue().Evaluate(5), 3.0f);
    EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0.0f);
}

TEST_F(MovementFrameworkTest, MovementDataIsReadFromAScene) {
    // The family component and its data as a scene file gives them.
    Engine::SceneObject* o = world->CreateObject("Walker");
    auto* g = o->AddComponent<GroundMovement>();
    // SetJson takes JSON text, so a string value carries its own quotes inside the literal.
    Engine::FieldAccess::SetJson(*g, "movementType", "\"GroundMovement_Digital\"");
    Engine::FieldAccess::SetJson(*g, "movementData", R"([{"floatValue": 6.5}])");
    EXPECT_EQ(g->MovementType(), "GroundMovement_Digital");
    ASSERT_EQ(g->GetMovementData().size(), 1u);
    EXPECT_EQ(g->GetMovementData()[0].FloatValue(), 6.5f);
}

}  // namespace
