/*
 * Checks that a character can change fields on its movements through text tags, and that small
 * companion components find their character and report or repair their set-up. In the first half,
 * two movement classes register tagged fields, the character is asked to set, add to or multiply a
 * tag, and the fields of both movements are read back. The second half attaches companions to
 * child objects and runs one frame so that they start. The console is part of the expected result
 * throughout: some cases need an exact message and others need silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "character/core/CharacterCompanions.hpp"
#include "character/core/GroundMovement.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;

namespace {

/// Movements with tagged fields, as movement classes mark them at registration.
class TunedGround : public GroundMovement {
public:
    float factor = 3;
    bool flag = false;
    int count = 1;
    std::string label;
};

// Adds no fields, so whatever a tag changes here is found through the base class registration. It
// also gives the exclusion tests a second, distinct type.
class OtherTunedGround : public TunedGround {};

class TaggedPropertiesTest : public TestSupport::EngineFixture {
protected:
    TaggedPropertiesTest() {
        // The built-in types go first because TunedGround is registered as derived from
        // GroundMovement, and OtherTunedGround in turn names TunedGround.
        RegisterCharacterTypes();
        // A field may carry several tags and a tag may sit on several fields. "tuning" is on a
        // float and a text on purpose, so one call can meet both a fitting and an unfitting field.
        Engine::TypeRegistry::Component<TunedGround, GroundMovement>("TunedGround")
            .Field("factor", &TunedGround::factor, {"tuning", "factor"})
            .Field("flag", &TunedGround::flag, {"flag"})
            .Field("count", &TunedGround::count, {"count"})
            .Field("label", &TunedGround::label, {"label", "tuning"});
        Engine::TypeRegistry::Component<OtherTunedGround, TunedGround>("OtherTunedGround");
        FlatFloor(*world);
        hero = PlayableCharacter::Make<>(*world, {0, 0}, [this](Engine::SceneObject& o) {
            // Both movements belong to the same character, so one call on it has to reach two
            // objects of different classes.
            first = o.AddComponent<TunedGround>();
            second = o.AddComponent<OtherTunedGround>();
        });
        Step();
    }

    // Shortens the calls below; it is valid once the constructor has built the hero.
    Character& C() { return *hero.character; }

    PlayableCharacter hero;
    TunedGround* first = nullptr;
    OtherTunedGround* second = nullptr;
};

TEST_F(TaggedPropertiesTest, AFlagIsSetUnlessGivenZeroOrFalse) {
    struct Case {
        const char* name;
        TaggedValue value;
        bool flag;
    };
    // Only a zero or false value clears the flag. A text or even an empty value still sets it, so
    // a tag can be used as a bare switch without giving a value.
    const Case cases[] = {
        {"integer 0", int32_t{0}, false},
        {"integer 2", int32_t{2}, true},
        {"false", false, false},
        {"true", true, true},
        {"a text", std::string("x"), true},
        {"nothing", std::monostate{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags start at the opposite of the expected result, so a call that does nothing
        // fails in each case.
        first->flag = second->flag = !c.flag;
        C().SetTaggedProperty("flag", c.value);
        EXPECT_EQ(first->flag, c.flag);
        EXPECT_EQ(second->flag, c.flag);
    }
    // Conversion to a flag counts as normal use: none of the value kinds above may produce a
    // warning.
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(TaggedPropertiesTest, FloatFieldsAreSetAddedToAndMultipliedOnEveryMovementOnce) {
    // From 3 the result must be 6. An inherited field visited once for the base and again for the
    // derived class would give 12 on the second movement.
    C().MultiplyTaggedProperty("factor", 2);
    EXPECT_EQ(first->factor, 6);
    EXPECT_EQ(second->factor, 6);
    C().AddToTaggedProperty("factor", 1.5f);
    EXPECT_EQ(first->factor, 7.5f);
    EXPECT_EQ(second->factor, 7.5f);
    C().SetTaggedProperty("factor", 2.0f);
    EXPECT_EQ(first->factor, 2);
    C().SetTaggedProperty("factor", int32_t{4});  // an integer widens to the float
    EXPECT_EQ(second->factor, 4);

    // An excluded class is left alone.
    C().MultiplyTaggedProperty("factor", 2, {std::type_index(typeid(OtherTunedGround))});
    EXPECT_EQ(first->factor, 8);
    EXPECT_EQ(second->factor, 4);
    // Exclusion compares the exact class. Excluding TunedGround does not protect OtherTunedGround,
    // although it derives from it, so its count still becomes 5.
    C().SetTaggedProperty("count", int32_t{5}, {std::type_index(typeid(TunedGround))});
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(second->count, 5);
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(TaggedPropertiesTest, AValueOfTheWrongKindIsReportedAndTheWalkGoesOn) {
    // "tuning" names a float field and a text field: the text is set, the float warns.
    C().SetTaggedProperty("tuning", std::string("fast"));
    // The float is registered before the text, so a set label shows that the mismatch did not end
    // the walk through the fields.
    EXPECT_EQ(first->label, "fast");
    EXPECT_EQ(second->label, "fast");
    EXPECT_EQ(first->factor, 3);
    // Two warnings, one for the float field of each movement.
    EXPECT_EQ(
        console.Count("Tried to set wrong value type for named attribute tuning this may cause crashes in builds"), 2u);
    console.Clear();
    // Adding has no meaning for a text: the label keeps its value and the same kind of warning
    // appears, now naming the tag "label".
    C().AddToTaggedProperty("label", 1);
    EXPECT_EQ(first->label, "fast");
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning,
                         "Tried to set wrong value type for named attribute label this may cause crashes in builds"));
}

TEST_F(TaggedPropertiesTest, ANameNoFieldCarriesChangesNothing) {
    C().SetTaggedProperty("nothing", 1.0f);
    // Multiplying by 0 would be plain to see if it reached a field by mistake. An unknown tag is
    // also silent, so a mistyped name gives no hint.
    C().MultiplyTaggedProperty("nothing", 0);
    EXPECT_EQ(first->factor, 3);
    EXPECT_TRUE(console.Entries().empty());
}

class CompanionTest : public TestSupport::EngineFixture {};

TEST_F(CompanionTest, TheDepthHandlerFollowsTheMobsZLayer) {
    FlatFloor(*world);
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    // The sprite hangs below the character in the transform tree, which is how the companions on
    // it find their character.
    Engine::SceneObject* sprite = world->CreateObject("Sprite", &hero.character->GetTransform());
    world->BeginBatch();
    auto* renderer = sprite->AddComponent<Engine::SpriteRenderer>();
    renderer->sortingOrder = 5;
    auto* depth = sprite->AddComponent<EngineSpriteDepthHandler>();
    depth->multipler = 10;
    auto* reference = sprite->AddComponent<CharacterReference>();
    world->EndBatch();
    Step();
    // The character's layer adds nothing yet, so the renderer keeps the order of 5 it was given.
    EXPECT_EQ(renderer->sortingOrder, 5);
    EXPECT_EQ(reference->GetCharacter(), hero.character);
    hero.character->SetZLayer(2);
    Step();
    // The starting order plus layer times multiplier: 5 + 2 * 10 = 25. The layer is followed
    // during frames, so a step is needed after the change.
    EXPECT_EQ(renderer->sortingOrder, 25);
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(CompanionTest, CompanionsReportWhatTheyMiss) {
    // The object has no parent, renderer or collider, so each of the three companions lacks
    // something. The depth handler lacks two things, which is why four messages are expected from
    // three components.
    Engine::SceneObject* alone = world->CreateObject("Alone");
    world->BeginBatch();
    alone->AddComponent<CharacterReference>();
    alone->AddComponent<EngineSpriteDepthHandler>();
    alone->AddComponent<CharacterPhysicsCollider>();
    world->EndBatch();
    Step();
    for (const char* e : {"A CharacterReference must be the child of a character",
                          "Depth Handler facer can't find the animatable reference",
                          "The EngineSpriteDepthHandler should be placed on the same game object as the SpriteRenderer",
                          "CharacterPhysicsCollider must have a 2D collider attached."})
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, e)) << e;
}

TEST_F(CompanionTest, ThePhysicsColliderMendsItsSetUp) {
    FlatFloor(*world);
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    Engine::SceneObject* child = world->CreateObject("Body", &hero.character->GetTransform());
    child->SetLayer(3);
    world->BeginBatch();
    // Box and body start out wrong on purpose: the box is a trigger and the body is not set to
    // kinematic. The companion corrects both on start-up and logs an error for each.
    auto* box = child->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    auto* body = child->AddComponent<Engine::Rigidbody2D>();
    auto* companion = child->AddComponent<CharacterPhysicsCollider>();
    world->EndBatch();
    Step();
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_EQ(body->GetBodyType(), Engine::BodyType::Kinematic);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Collider cannot be a trigger, removing."));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Rigidbody must be kinematic, setting."));
    EXPECT_EQ(companion->GetCharacter(), hero.character);
    // Being on layer 3 is acceptable, so the layer complaint must stay absent while the other two
    // errors appear.
    EXPECT_FALSE(console.Contains("cannot be in a layer"));
}

}  // namespace
