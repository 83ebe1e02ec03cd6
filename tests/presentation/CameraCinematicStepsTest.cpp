/*
 * Plays camera steps inside cinematics and checks the camera's path and zoom, the rig's targets
 * and whether rooms and boundaries are enabled. Each test makes its steps, hands them to Cinematic
 * in playing order, calls Play and moves time on by hand where the steps need it. A travel takes
 * the camera from the rig by clearing its targets and switching rooms and boundaries off. Several
 * tests therefore look at how control is given back: at the end, after a skip, or by a later
 * enable step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CinematicFixture.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/cinematics/CameraCinematicSteps.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"

namespace CinematicTests {
namespace {

using namespace Brem;
using namespace Brem::Services;

class CameraSteps : public CinematicFixture {
protected:
    // Points lie at depth 0, whatever the depth of the camera; the test on keeping the depth
    // relies on that difference.
    Engine::SceneObject* Point(const std::string& name, Engine::Vec2 at) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        return o;
    }
    // The size is the orthographic size the view has on arrival, and the time is how many seconds
    // the leg takes.
    CameraMovementWaypoint Leg(Engine::SceneObject* to, float size, Engine::Ease ease, float time) {
        CameraMovementWaypoint w;
        w.transform = to;
        w.size = size;
        w.ease = ease;
        w.time = time;
        return w;
    }
    Engine::Vec3 CameraAt() const { return rig->GetTransform().Position(); }
};

TEST_F(CameraSteps, ATravelPlaysItsWholeTimelineWithTheEaseOfTheReturnLeg) {
    // Taken before Play, because the waypoints and the expected path are all measured from where
    // the camera stood.
    const Engine::Vec3 start = CameraAt();
    auto travel = Make<CameraMovementCinematicStep>();
    // The legs' own eases differ from cameraEase on purpose: the expected path below ignores them
    // and eases the timeline as a whole.
    travel->wayPoints = {Leg(Point("P1", {start.x + 10, start.y}), 3, Engine::Ease::InQuad, 1),
                         Leg(Point("P2", {start.x + 20, start.y}), 4, Engine::Ease::OutCubic, 1)};
    travel->toOrigPositionTime = 2;
    travel->cameraEase = Engine::Ease::OutSine;
    CinematicManager* m = Cinematic({travel});
    m->Play();
    EXPECT_TRUE(rig->Targets().empty());
    EXPECT_FALSE(rooms->Enabled());
    EXPECT_FALSE(boundaries->Enabled());
    // The legs are linear pieces of one timeline of 4 seconds eased with OutSine.
    auto expected = [&](float t) {
        // The variable s is the eased place on the timeline in seconds. For t = 2 it is 4 * sin(45
        // degrees), about 2.83, which is already on the way back: x is about start + 11.7 and the
        // size about 4.41.
        const float s = 4 * Engine::Easing::Evaluate(Engine::Ease::OutSine, t / 4);
        if (s < 1) return Engine::Vec2{start.x + 10 * s, 5 - 2 * s};
        if (s < 2) return Engine::Vec2{start.x + 10 + 10 * (s - 1), 3 + (s - 1)};
        // The return covers 20 units and one unit of size in 2 seconds, hence 10 and 0.5 per
        // second.
        return Engine::Vec2{start.x + 20 - 10 * (s - 2), 4 + 0.5f * (s - 2)};
    };
    for (float t : {0.5f, 1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(t);
        // Steps by what is still missing since the travel began, so rounding to whole frames does
        // not add up over the rounds.
        StepSeconds(t - static_cast<float>(Engine::Time::UnscaledTimeSinceStart() - travel->startTime));
        // The time is read again because the frames may not land exactly on t; the expectation
        // uses the moment really reached.
        const float now = static_cast<float>(Engine::Time::UnscaledTimeSinceStart() - travel->startTime);
        EXPECT_NEAR(CameraAt().x, expected(now).x, 0.35f);
        EXPECT_NEAR(view->orthographicSize, expected(now).y, 0.05f);
    }
    // Goes from about 3 s past the end at 4 s.
    StepSeconds(1.1);
    EXPECT_FALSE(m->Playing());
    EXPECT_NEAR(CameraAt().x, start.x, 1e-3f);
    EXPECT_NEAR(view->orthographicSize, 5, 1e-4f);
    EXPECT_EQ(rig->Targets().size(), 1u) << "the hero is followed again";
    EXPECT_TRUE(rooms->Enabled());
    EXPECT_TRUE(boundaries->Enabled());
}

TEST_F(CameraSteps, ASkippedTravelJumpsToItsEndAndGivesTheCameraBack) {
    const Engine::Vec3 start = CameraAt();
    auto travel = Make<CameraMovementCinematicStep>();
    // Without the loop the travel ends at its last waypoint, so that is where a skip has to put
    // the camera.
    travel->loop = false;
    travel->roomsToRemove = {"Far"};
    travel->wayPoints = {Leg(Point("P1", {start.x + 10, start.y + 2}), 3, Engine::Ease::OutQuad, 2)};
    CinematicManager* m = Cinematic({travel});
    m->Play();
    EXPECT_EQ(rooms->IndexOf("Far"), -1) << "taken out during the travel";
    Step(30);
    Events::Trigger<E_SkipCinematic>();
    // Seen when the screen opens again: the rig follows the hero from its next late update on.
    Engine::Vec3 atEnd;
    std::size_t targets = 0;
    Events::Subscribe<E_CameraTransitionEnter>(world->CreateObject("Watcher"), std::function<void()>([&] {
                                                   atEnd = CameraAt();
                                                   targets = rig->Targets().size();
                                               }));
    ScreenClosed();
    Step();
    EXPECT_FALSE(m->Playing());
    EXPECT_NEAR(atEnd.x, start.x + 10, 1e-3f);
    EXPECT_NEAR(atEnd.y, start.y + 2, 1e-3f);
    EXPECT_NEAR(view->orthographicSize, 3, 1e-4f);
    EXPECT_EQ(targets, 1u);
    // IndexOf gives -1 for a room that is not there, so this shows that the removed room has been
    // put back.
    EXPECT_NE(rooms->IndexOf("Far"), -1);
    EXPECT_TRUE(rooms->Enabled());
    EXPECT_TRUE(boundaries->Enabled());
}

TEST_F(CameraSteps, ATravelGoesToItsWaypointInThePlaneAndKeepsTheCamerasDepth) {
    const Engine::Vec3 placed = CameraAt();
    rig->GetTransform().SetPosition({placed.x, placed.y, -10});
    // Lets the rig run once with the new depth before the start is read; the assertion below makes
    // sure that -10 survived.
    Step();
    const Engine::Vec3 start = CameraAt();
    ASSERT_FLOAT_EQ(start.z, -10);
    auto travel = Make<CameraMovementCinematicStep>();
    travel->loop = false;
    // Keeps the rig from following the hero again, which would move the camera off the waypoint
    // before it is checked.
    travel->enableCameraRigBehavioursOnEnd = false;
    // A point of the scene, at depth 0 like everything the camera looks at.
    travel->wayPoints = {Leg(Point("Lookout", {start.x + 6, start.y + 3}), 5, Engine::Ease::Linear, 1)};
    CinematicManager* m = Cinematic({travel});
    m->Play();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(CameraAt().z, -10) << "halfway";
    StepSeconds(0.6);
    EXPECT_FALSE(m->Playing());
    EXPECT_NEAR(CameraAt().x, start.x + 6, 1e-3f);
    EXPECT_NEAR(CameraAt().y, start.y + 3, 1e-3f);
    EXPECT_FLOAT_EQ(CameraAt().z, -10) << "still in front of the scene";
}

TEST_F(CameraSteps, AnEnableStepStopsATravelThatLetTheCinematicGoOnAndRestoresTheSceneStartTargets) {
    const Engine::Vec3 start = CameraAt();
    auto travel = Make<CameraMovementCinematicStep>();
    // The step is over after 0.5 s although its leg takes 10 s. At 0.6 s a linear travel would
    // have covered about 1.8 of the 30 units, so the enable step meets it on the move.
    travel->timeToFinishStep = 0.5f;
    travel->loop = false;
    travel->wayPoints = {Leg(Point("P1", {start.x + 30, start.y}), 5, Engine::Ease::Linear, 10)};
    auto enable = Make<EnableCameraBehavioursCinematicStep>();
    CinematicManager* m = Cinematic({travel, enable});
    // A target added after the scene started is not one the enable step gives back.
    Engine::SceneObject* extra = Point("Extra", {0, 0});
    rig->AddTarget(extra->GetTransform());
    m->Play();
    StepSeconds(0.6);
    EXPECT_FALSE(m->Playing()) << "done after its own time while the camera still travelled";
    // The id must be the one the travel tweens under, or this check would hold without proving
    // anything.
    EXPECT_FALSE(Engine::Tweens::IsTweening("CameraTravelling")) << "stopped where it was";
    ASSERT_EQ(rig->Targets().size(), 1u);
    EXPECT_EQ(rig->Targets()[0]->TargetTransform(), &hero->GetTransform());
    EXPECT_TRUE(rooms->Enabled());
    EXPECT_TRUE(boundaries->Enabled());
}

TEST_F(CameraSteps, TheCameraTurnsToAPointAndBackToTheHero) {
    Engine::SceneObject* point = Point("Look", {8, 3});
    auto toPoint = Make<HeroToTransforCameraPoint>();
    toPoint->toPoint = point;
    toPoint->time = 0.5f;
    auto back = Make<ReturnCameraToHeroCameraPoint>();
    back->time = 0.5f;
    auto wait = Make<DelayCinematicStep>();
    wait->delay = 0.2f;
    CinematicManager* m = Cinematic({toPoint, wait, back});
    m->Play();
    // The turn takes 0.5 s and the wait 0.2 s, so 0.6 s falls inside the wait: the turn is
    // complete and the return has not begun.
    StepSeconds(0.6);
    ASSERT_EQ(rig->Targets().size(), 2u);
    EXPECT_FLOAT_EQ(rig->Targets()[0]->horizontalInfluence, 0) << "the hero stays a target without influence";
    EXPECT_FLOAT_EQ(rig->Targets()[1]->verticalInfluence, 1);
    // Leaves ample time for the last 0.1 s of the wait and the 0.5 s return, after which the point
    // is gone and the hero has its full influence again.
    StepSeconds(1);
    EXPECT_FALSE(m->Playing());
    ASSERT_EQ(rig->Targets().size(), 1u);
    EXPECT_FLOAT_EQ(rig->Targets()[0]->horizontalInfluence, 1);
    EXPECT_EQ(rig->Targets()[0]->TargetTransform(), &hero->GetTransform());
}

TEST_F(CameraSteps, ReturningToTheHeroWithOnlyTheHeroLogsItsErrorAndEndsAtOnce) {
    auto back = Make<ReturnCameraToHeroCameraPoint>();
    CinematicManager* m = Cinematic({back});
    m->Play();
    // No frame runs after Play, so the step has to finish within that call.
    EXPECT_FALSE(m->Playing());
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "Camera targets doesnt have aditional targets apart hero"));
}

TEST_F(CameraSteps, SettingTheHeroAsTargetLeavesOnlyTheHero) {
    // A second target with half influence, which the step has to remove.
    rig->AddTarget(Point("Other", {3, 3})->GetTransform(), 0.5f, 0.5f);
    CinematicManager* m = Cinematic({Make<SetHeroCameraTargetCinematicStep>()});
    m->Play();
    ASSERT_EQ(rig->Targets().size(), 1u);
    EXPECT_EQ(rig->Targets()[0]->TargetTransform(), &hero->GetTransform());
    EXPECT_FLOAT_EQ(rig->Targets()[0]->verticalInfluence, 1);
}

}  // namespace
}  // namespace CinematicTests
