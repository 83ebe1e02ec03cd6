/*
 * Checks how objects are ordered, kept and placed on the one canvas that is shared between scenes.
 * Objects go onto it with a priority, and the tests read the order back from the children of its
 * transform, where the first child stands furthest back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/ui/Canvas.hpp"

namespace {

using namespace Brem;

class GlobalCanvasTest : public MenusTest::MenusFixture {
protected:
    Engine::SceneObject* Place(const std::string& name, int priority) {
        Engine::SceneObject* o = world->CreateObject(name);
        canvas->AddInstance(o, priority);
        return o;
    }
    // Reads the real child order, so it shows what would be drawn and not what the canvas has
    // noted down about priorities.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        Engine::Transform& t = canvas->GlobalCanvas();
        for (size_t i = 0; i < t.ChildCount(); ++i) names.push_back(t.GetChild(i)->Owner().Name());
        return names;
    }
};

// 500 has to slip in before an object already placed, while the second 1000 goes after the first.
// The later 700 and 0 cover the middle and the very back.
TEST_F(GlobalCanvasTest, PrioritiesStandBackToFrontAndEqualOnesInTheOrderTheyCame) {
    Place("first 1000", 1000);
    Place("500", 500);
    Place("second 1000", 1000);
    EXPECT_EQ(Order(), (std::vector<std::string>{"500", "first 1000", "second 1000"}));
    Place("700", 700);
    Place("0", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"0", "500", "700", "first 1000", "second 1000"}));
}

TEST_F(GlobalCanvasTest, TheCanvasIsMadeOnceFromItsTemplateAndKeptAcrossSceneLoads) {
    Engine::Transform& first = canvas->GlobalCanvas();
    EXPECT_EQ(first.Owner().Name(), "GlobalCanvas");
    EXPECT_NE(first.Owner().GetComponent<Engine::Canvas>(), nullptr);
    Engine::SceneObject* menu = Place("menu", 1000);
    AddScene("Next", [](Engine::World& w) { w.CreateObject("Scenery"); });
    world->LoadScene("Next");
    Step();
    // Addresses are compared, since a canvas rebuilt from the template would have the same name.
    EXPECT_EQ(&canvas->GlobalCanvas(), &first);
    EXPECT_EQ(world->Find("GlobalCanvas"), &first.Owner());
    EXPECT_EQ(Engine::Handle<Engine::SceneObject>(menu).Get(), menu) << "what stands on it stays too";
}

TEST_F(GlobalCanvasTest, AnObjectDestroyedOnTheCanvasLeavesTheOrderRight) {
    // The destroyed object stood at the back. If its entry were still counted, later objects would
    // be put one place too far forward, so the three that follow aim at the middle, the front and
    // the back.
    Engine::SceneObject* gone = Place("100", 100);
    Place("1000", 1000);
    world->Destroy(gone);
    Step();
    Place("500", 500);
    Place("2000", 2000);
    Place("50", 50);
    EXPECT_EQ(Order(), (std::vector<std::string>{"50", "500", "1000", "2000"}));
}

TEST_F(GlobalCanvasTest, ATemplateIsCopiedUnderItsOwnNameOrTheGivenOne) {
    auto menu = Engine::Resources::Load<Engine::ObjectTemplate>("Architecture/Options/Options");
    // Stops the test here, because the template is dereferenced next.
    ASSERT_NE(menu, nullptr);
    Engine::SceneObject* a = canvas->Instantiate(*menu, 1000);
    // Despite its name, this copy ends up at the back: 10 is below 1000, and the name plays no
    // part in the order.
    Engine::SceneObject* b = canvas->Instantiate(*menu, 10, std::string("Front"));
    EXPECT_EQ(a->Name(), "Options");
    EXPECT_EQ(b->Name(), "Front");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Front", "Options"}));
}

TEST_F(GlobalCanvasTest, AnObjectMovedOntoTheCanvasKeepsItsWorldPosition) {
    Engine::SceneObject* o = world->CreateObject("moved");
    // Placed while it still has no parent, so these are world coordinates that the change of
    // parent must not alter.
    o->GetTransform().SetPosition({12, 34, 0});
    canvas->AddInstance(o, 1);
    EXPECT_EQ(o->GetTransform().Parent(), &canvas->GlobalCanvas());
    EXPECT_FLOAT_EQ(o->GetTransform().Position().x, 12);
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, 34);
}

}  // namespace
