#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The room label of the run's level as a player meets it, on a new slot with the hero out of bed:
// the name of the room the camera is in, hidden while a cinematic, a narration or a teleport runs.
class GameplayRooms : public TestSupport::PlayedRunLevel {
protected:
    void SetUp() override {
        TestSupport::PlayedRunLevel::SetUp();
        if (HasFatalFailure()) return;
        SceneObject* label = world->Find("Run HUD/Room Label");
        ASSERT_NE(label, nullptr);
        group = label->GetComponent<CanvasGroup>();
        text = world->Find("Run HUD/Room Label/Text")->GetComponent<TextLabel>();
        ASSERT_NE(group, nullptr);
        ASSERT_NE(text, nullptr);
        CameraRig* rig = CameraRig::Instance();
        rooms = rig ? rig->GetComponent<CameraRooms>() : nullptr;
        ASSERT_NE(rooms, nullptr);
        StepSeconds(1);  // the label's slide in after the wake-up
    }
    bool Shown() const { return group->alpha > 0.99f; }
    bool Hidden() const { return group->alpha < 0.01f; }
    std::string Room() const { return rooms->CurrentRoom() ? rooms->CurrentRoom()->id : std::string("none"); }

    CanvasGroup* group = nullptr;
    TextLabel* text = nullptr;
    CameraRooms* rooms = nullptr;
};

TEST_F(GameplayRooms, TheLabelNamesTheRoomOfTheCameraAndFollowsItIntoTheNextRoom) {
    EXPECT_TRUE(Shown()) << "the wake-up's end gives the label back";
    EXPECT_EQ(Room(), "meadow");
    EXPECT_EQ(text->text, "Sleepy Meadow");
    // On the far side of the pond, in the next room: the camera glides there and the label
    // names it.
    Place({50, 0});
    StepSeconds(1);
    EXPECT_EQ(Room(), "pond");
    EXPECT_EQ(text->text, "Spike Pond");
    EXPECT_TRUE(Shown());
}

TEST_F(GameplayRooms, ACinematicHidesTheLabelAndItsEndGivesItBack) {
    auto* look = world->Find("Cinematics/First Look")->GetComponent<CinematicManager>();
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(Shown());
    // Walking right from the bed starts the first look at the level.
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return look->Playing(); }, 5));
    Let(KeyCode::RightArrow);
    StepSeconds(0.5f);
    EXPECT_TRUE(Hidden()) << "the label hides while the cinematic plays";
    ASSERT_TRUE(StepUntil([&] { return !look->Playing(); }, 30));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown()) << "the cinematic's end gives the label back";
}

TEST_F(GameplayRooms, ANarrationThatHidesTheRoomLabelGivesItBackWhenItEnds) {
    SceneObject* listener = world->CreateObject("Listener");
    int finished = 0;
    Events::Subscribe<E_NarrationFinished>(listener, std::function<void()>([&] { ++finished; }));
    auto request = std::make_shared<E_Narrate>();
    request->text = "Press jump.";
    request->behaviour = NarrationBehaviour::EndOnInput;
    ASSERT_TRUE(request->hideMapZone);
    Events::Trigger<E_Narrate>(request);
    StepSeconds(1);
    EXPECT_TRUE(Hidden()) << "hidden while the box narrates";
    Press(KeyCode::Z, 2);
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 3));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown());

    // One that keeps the label leaves it on screen.
    auto keeping = std::make_shared<E_Narrate>();
    keeping->text = "Press jump.";
    keeping->behaviour = NarrationBehaviour::EndOnInput;
    keeping->hideMapZone = false;
    Events::Trigger<E_Narrate>(keeping);
    StepSeconds(1);
    EXPECT_TRUE(Shown());
    Press(KeyCode::Z, 2);
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }, 3));
}

TEST_F(GameplayRooms, APortalPutsTheCameraInTheRoomOfItsTwinAndTheLabelNamesIt) {
    // The developers' stage's portal, on the lever hall's floor at x 542: walked into from the left.
    Place({539, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 541.6f; }, 2));
    Let(KeyCode::RightArrow);
    StepSeconds(1);
    EXPECT_EQ(Room(), "portalhall");
    Press(KeyCode::X, 2);
    StepSeconds(0.3f);
    EXPECT_TRUE(Hidden()) << "the label hides while the screen closes";
    StepSeconds(3);
    EXPECT_GT(At().x, 1440) << "the hero came out on the stage";
    EXPECT_EQ(Room(), "devstage");
    EXPECT_EQ(text->text, "The Developers' Stage");
    EXPECT_TRUE(Shown());
    // Back in the rooms' own hands: the camera stays inside the stage while the hero walks.
    const float left = CameraRig::Instance()->GetTransform().Position().x - 20;
    EXPECT_GE(left, 1440 - 0.01f) << "the view stays inside the stage";
}

}  // namespace
