/*
 * Checks that interface components can be created by name from the type registry and that their
 * fields survive a round trip through JSON text. A component is made from its TypeInfo and added
 * to an object, then FieldAccess writes a field and reads it back as a string. The types have to
 * be registered before anything is looked up, which SetUp does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Selectable.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class UISerialization : public TestSupport::EngineFixture {
protected:
    // Runs before every test of the fixture, so registering the types has to work more than once
    // in one process.
    void SetUp() override { RegisterEngineTypes(); }
};

TEST_F(UISerialization, EveryUIComponentIsMadeByNameAndItsFieldsAreWrittenAsRead) {
    struct Case {
        const char* type;
        const char* field;
        // The same text is both the input and the expected output, compared as a string. It must
        // therefore be in the exact form the writer uses: "30.0" for a fractional field but "7"
        // for a whole one, with all keys in order and nulls written out.
        const char* json;  // as it is written back
    };
    // Enumerations by name, records as objects, references as paths.
    const Case cases[] = {
        {"RectTransform", "anchorMin", "[0.0,1.0]"},
        {"RectTransform", "sizeDelta", "[40.0,12.0]"},
        {"Canvas", "renderMode", "\"WorldSpace\""},
        {"Canvas", "sortingOrder", "7"},
        {"CanvasGroup", "blocksRaycasts", "false"},
        {"UIImage", "color", "[1.0,0.5,0.0,1.0]"},
        {"UIImage", "imageType", "\"Filled\""},
        {"UIImage", "fillMethod", "\"Radial360\""},
        {"UIImage", "fillOrigin", "\"Top\""},
        {"UIImage", "fillAmount", "0.25"},
        {"Button", "interactable", "false"},
        {"Button", "transition", "\"SpriteSwap\""},
        {"Button", "navigation",
         R"({"mode":"Explicit","selectOnUp":"Other","selectOnDown":null,"selectOnLeft":null,"selectOnRight":null})"},
        {"Button", "onClick", R"({"calls":[{"target":"Other","method":"Open"}]})"},
        {"Toggle", "isOn", "true"},
        {"Slider", "direction", "\"TopToBottom\""},
        {"Slider", "wholeNumbers", "true"},
        {"InputField", "characterLimit", "12"},
        {"InputField", "text", "\"Viri\""},
        {"ScrollView", "movementType", "\"Clamped\""},
        {"LayoutElement", "preferredWidth", "30.0"},
        {"VerticalLayoutGroup", "padding", R"({"left":1,"right":2,"top":3,"bottom":4})"},
        {"HorizontalLayoutGroup", "childAlignment", "\"BottomRight\""},
        {"GridLayoutGroup", "constraint", "\"FixedColumnCount\""},
        {"AspectRatioFitter", "aspectMode", "\"EnvelopeParent\""},
        {"EventSystem", "inputMapPlayer", "0"},
        {"UIEventBindings", "bindings", R"([{"kind":"PointerEnter","callback":{"calls":[]}}])"},
    };
    // Has to exist before the loop, because the navigation and onClick cases refer to it by path.
    // It carries a Selectable since selectOnUp points to one.
    world->CreateObject("Other")->AddComponent<Selectable>();
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::Find(c.type);
        ASSERT_NE(info, nullptr) << c.type;
        ASSERT_TRUE(info->CanCreate()) << c.type;
        // A new object for each case keeps one case's values out of the next. The objects are
        // named after their types, so none competes with "Other" for the path.
        SceneObject* o = world->CreateObject(c.type);
        // The registry only makes the component; its name and execution order are handed over when
        // it is added to the object.
        Component* component = o->AddComponent(info->CreateComponent(), c.type, info->ExecutionOrder());
        FieldAccess::SetJson(*component, c.field, c.json);
        EXPECT_EQ(FieldAccess::GetJson(*component, c.field), c.json) << c.type << "." << c.field;
    }
    // These two have no field in the table, so only their registration is checked.
    EXPECT_NE(TypeRegistry::Find("CanvasRaycaster"), nullptr);
    EXPECT_NE(TypeRegistry::Find("RectMask"), nullptr);
    // An abstract type is still registered and can be found, but it cannot be created.
    EXPECT_FALSE(TypeRegistry::Find("Graphic")->CanCreate()) << "the base of the drawn elements is abstract";
}

TEST_F(UISerialization, ABadValueIsAnErrorNamingTheField) {
    SceneObject* o = world->CreateObject("Image");
    const TypeInfo* info = TypeRegistry::Find("UIImage");
    Component* image = o->AddComponent(info->CreateComponent(), "UIImage", info->ExecutionOrder());
    try {
        FieldAccess::SetJson(*image, "fillMethod", "\"Sideways\"");
        // Reached only when SetJson accepts the unknown name. FAIL() records the failure and
        // leaves the test, so the check after the try block is then skipped.
        FAIL() << "no error";
    } catch (const SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("fillMethod"), std::string::npos) << e.what();
    }
    // "Horizontal" is the value the field had before the attempt, so a failed read must not change
    // it.
    EXPECT_EQ(FieldAccess::GetJson(*image, "fillMethod"), "\"Horizontal\"") << "the field is left as it was";
}

}  // namespace
