/*
 * Tests how EndingPointsManager finds the position marker of an ending. The manager gathers the
 * markers below its own object, at any depth and whether active or not, and GetMarker then looks
 * one up through the current instance. A lookup that fails returns null and logs an error, with
 * different messages for a missing manager and a missing marker.
 */
#include <gtest/gtest.h>

#include "RunFixture.hpp"
#include "engine/Transform.hpp"
#include "run/endings/EndingPointsManager.hpp"

namespace {

using namespace Brem;
using RunTests::RunFixture;

class EndingPointsTest : public RunFixture {
protected:
    // The object gets its active state before the component is added, so an inactive marker has
    // never been active. The ending is set after AddComponent, so whatever reads it must run later
    // than this call.
    EndingPositionMarker* Marker(Engine::SceneObject* parent, EndingTypes ending, bool active = true) {
        Engine::SceneObject* o = world->CreateObject("Marker");
        o->GetTransform().SetParent(&parent->GetTransform(), false);
        o->SetActive(active);
        EndingPositionMarker* m = o->AddComponent<EndingPositionMarker>();
        m->endingType = ending;
        return m;
    }
};

TEST_F(EndingPointsTest, TheManagerKnowsEveryMarkerUnderItAndALaterOneReplacesAnEarlier) {
    Engine::SceneObject* points = world->CreateObject("EndingPoints");
    // The root stays inactive until the markers stand below it and the manager is attached.
    // Activating it last lets the manager wake with the whole tree, and every marker's ending, in
    // place.
    points->SetActive(false);
    Engine::SceneObject* group = world->CreateObject("Castle");
    group->GetTransform().SetParent(&points->GetTransform(), false);
    EndingPositionMarker* lava = Marker(group, EndingTypes::FallIntoLava);
    EndingPositionMarker* hidden = Marker(points, EndingTypes::HugDragon, false);
    Marker(points, EndingTypes::StabElder);
    EndingPositionMarker* later = Marker(points, EndingTypes::StabElder);
    points->AddComponent<EndingPointsManager>();
    points->SetActive(true);

    EXPECT_EQ(EndingPointsManager::GetMarker(EndingTypes::FallIntoLava), lava);
    EXPECT_EQ(EndingPointsManager::GetMarker(EndingTypes::HugDragon), hidden) << "inactive markers count";
    EXPECT_EQ(EndingPointsManager::GetMarker(EndingTypes::StabElder), later);
    // Four markers but three endings: the two for StabElder share one entry, which holds the later
    // one.
    EXPECT_EQ(EndingPointsManager::instance()->Markers().size(), 3u);
}

TEST_F(EndingPointsTest, AnEndingWithoutAMarkerIsReportedAndPointsNowhere) {
    EXPECT_EQ(EndingPointsManager::GetMarker(EndingTypes::FallIntoLava), nullptr);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "no ending points in this scene"));
    Engine::SceneObject* points = world->CreateObject("EndingPoints");
    points->AddComponent<EndingPointsManager>();
    console.Clear();
    EXPECT_EQ(EndingPointsManager::GetMarker(EndingTypes::FallIntoLava), nullptr);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "the ending FallIntoLava has no marker"));
    // The object goes away during the next step, and the manager's instance has to be cleared with
    // it, not left pointing at a destroyed object.
    world->Destroy(points);
    Step();
    EXPECT_EQ(EndingPointsManager::instance(), nullptr);
}

TEST_F(EndingPointsTest, AMarkersEndingFollowsItsPlaceAmongItsSiblings) {
    Engine::SceneObject* points = world->CreateObject("EndingPoints");
    Marker(points, EndingTypes::None);
    Marker(points, EndingTypes::None);
    EndingPositionMarker* third = Marker(points, EndingTypes::None);
    third->UpdateEndingType();
    // Places count from one: the third child has sibling index 2 and gets the ending with value 3,
    // whatever it held before.
    EXPECT_EQ(third->endingType, static_cast<EndingTypes>(3));
}

}  // namespace
