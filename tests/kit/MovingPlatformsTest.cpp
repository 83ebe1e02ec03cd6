/*
 * Moves the kit's platforms frame by frame and compares their positions, activation and events
 * with values worked out by hand. A platform is made with Solid(), its fields are set before the
 * first Step(), because start-up activation happens in that frame, and its motion then follows
 * from speed and frame count. The arithmetic rests on sixty frames a second, so a speed of 6 means
 * 0.1 per frame. Riders are either puppets handed straight to the platform or a playable hero who
 * walks and stands under the physics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/movements/wallclimb/WallMovement_WallCling.hpp"
#include "engine/Transform.hpp"
#include "kit/platforms/BackAndForthPlatform.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"
#include "kit/platforms/RotatingPlatform.hpp"
#include "kit/platforms/UpAndDownPlatform.hpp"
#include "kit/platforms/UpAndDownPlatformWithReturn.hpp"
#include "kit/platforms/WaypointMoverPlatform.hpp"
#include "kit/util/KitRandom.hpp"

using namespace Stridekit;
using Engine::Vec2;

namespace {

class MovingPlatformsTest : public KitTests::PlatformFixture {
protected:
    // The random source is shared beyond a single test, and one test installs a lambda that refers
    // to its own local variable. Clearing it here stops later tests from calling into a dead stack
    // frame.
    ~MovingPlatformsTest() override { KitRandom::SetSource({}); }

    std::vector<std::string> events;
    // Notes whether a character came with the event, which separates activation by a rider from
    // activation at start, at an extent or by a call with null.
    void Listen(Platform& p) {
        p.PlatformActivated.Add([this](Engine::Component&, const CharacterEventArgs& a) {
            events.push_back(a.GetCharacter() ? "activated by character" : "activated");
        });
        p.PlatformDeactivated.Add([this](Engine::Component&, const CharacterEventArgs& a) {
            events.push_back(a.GetCharacter() ? "deactivated by character" : "deactivated");
        });
    }
};

// Along y for the vertical kind, along x for the horizontal one: both share the motion.
TEST_F(MovingPlatformsTest, AStepPastAnExtentEndsTheFrameAtItsStartAndTurns) {
    // Trace for both axes: frames 1 to 9 move from 0 to 0.9, and frame 10 would reach 1.0, past
    // 0.95, so the platform stays at 0.9 and turns. Frame 11 brings it to 0.8, and the run ends
    // near 0.3.
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "up and down" : "back and forth");
        ParentOnStandPlatform* platform = nullptr;
        if (vertical) {
            auto* p = Solid<UpAndDownPlatform>("Lift", {0, 0}, {2, 0.5f});
            p->topOffset = 0.95f;
            p->bottomOffset = 0.5f;
            p->speed = 6;  // 0.1 a frame: the tenth step would pass 0.95
            platform = p;
        } else {
            auto* p = Solid<BackAndForthPlatform>("Slider", {0, 0}, {2, 0.5f});
            p->rightOffset = 0.95f;
            p->leftOffset = 0.5f;
            p->speed = 6;
            platform = p;
        }
        // Set after creation but before the first Step(), which is when Start() reads it.
        platform->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
        auto along = [&] {
            const Engine::Vec3 p = platform->GetTransform().Position();
            return vertical ? p.y : p.x;
        };
        std::vector<float> seen;
        for (int i = 0; i < 16; ++i) {
            Step();
            seen.push_back(along());
        }
        // Start() runs on the first frame, the first move on the same frame.
        float highest = -1;
        // Starts from -1, below any position in this run, so the first sample always replaces it.
        for (float v : seen) highest = std::max(highest, v);
        EXPECT_NEAR(highest, 0.9f, 1e-4f) << "its last position short of the extent";
        EXPECT_LE(highest, 0.95f) << "never beyond it";
        // Two frames in a row at the top: the step that would pass it was undone.
        int top = 0;
        while (seen[static_cast<size_t>(top)] < highest - 1e-4f) ++top;
        // With the numbers above, top is 8: seen[8] and seen[9] are both 0.9 and seen[10] is 0.8.
        // The small tolerances absorb the rounding from adding 0.1 repeatedly.
        EXPECT_NEAR(seen[static_cast<size_t>(top) + 1], highest, 1e-5f);
        EXPECT_LT(seen[static_cast<size_t>(top) + 2], highest - 0.05f) << "and it comes back from there";
        // Destroyed and followed by a frame, so the first platform is gone before the next pass
        // builds its own at the same place.
        world->Destroy(&platform->Owner());
        Step();
    }
}

// The top extent is 3 - 1 = 2, already below the start at 3. The first frame must therefore count
// as reaching it: the speed flips from 3 to -3 and the platform deactivates, but it is not pulled
// down to the extent.
TEST_F(MovingPlatformsTest, APlatformStartingBeyondItsExtentTurnsWithoutMoving) {
    auto* lift = Solid<UpAndDownPlatform>("Lift", {0, 3}, {2, 0.5f});
    lift->topOffset = -1;  // the top extent lies below where it starts
    lift->bottomOffset = 2;
    lift->speed = 3;
    lift->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
    lift->automaticDeactivation = PlatformDeactivationType::DEACTIVATE_ON_EXTENT;
    Listen(*lift);
    Step();
    EXPECT_FLOAT_EQ(lift->GetTransform().Position().y, 3.0f);
    EXPECT_FLOAT_EQ(lift->speed, -3.0f);
    EXPECT_FALSE(lift->Activated()) << "deactivated at the extent";
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "deactivated"}));
    // Needed because the extent switched the platform off. The reversed speed survives, so one
    // frame moves it by 3 / 60 = 0.05, from 3 to 2.95.
    lift->Activate(nullptr);
    Step();
    EXPECT_NEAR(lift->GetTransform().Position().y, 2.95f, 1e-5f) << "down from the next active frame";
}

TEST_F(MovingPlatformsTest, StandingAndLeavingRaiseEveryTimeAndParentOnlyTheChosenRays) {
    auto* lift = Solid<UpAndDownPlatform>("Lift", {0, 0}, {2, 0.5f});
    lift->automaticActivation = PlatformActivationType::ACTIVATE_ON_STAND;
    lift->automaticDeactivation = PlatformDeactivationType::DEACTIVATE_ON_LEAVE;
    Listen(*lift);
    KitTests::Puppet puppet = MakePuppet();
    Step();
    // Calls Parent() directly, without a collision. The second call finds the platform already
    // active and still raises the event, so listeners cannot take an event as proof of a change of
    // state.
    lift->Parent(*puppet.character);
    lift->Parent(*puppet.character);
    EXPECT_TRUE(lift->Activated());
    lift->UnParent(*puppet.character);
    EXPECT_FALSE(lift->Activated());
    EXPECT_EQ(events, (std::vector<std::string>{"activated by character", "activated by character",
                                                "deactivated by character"}));
    // The result tells whether the platform wants the character as its child. Feet qualify by
    // default, a head only once the flag below is set, and a side ray does not.
    EXPECT_TRUE(Collide(*lift, *puppet.character, RaycastType::FOOT));
    EXPECT_FALSE(Collide(*lift, *puppet.character, RaycastType::HEAD));
    EXPECT_FALSE(Collide(*lift, *puppet.character, RaycastType::SIDE_LEFT));
    lift->parentOnHeadCollission = true;
    EXPECT_TRUE(Collide(*lift, *puppet.character, RaycastType::HEAD));
}

// Runs the whole cycle with real physics: stand, rise, step off, sink and rest.
TEST_F(MovingPlatformsTest, ALiftWithReturnRunsWhileStoodOnAndSinksBackWhenLeft) {
    CharacterTests::FlatFloor(*world);
    // Centred at 0.25 with a height of 0.5, the lift has its top at 0.5, exactly where the hero is
    // placed.
    auto* lift = Solid<UpAndDownPlatformWithReturn>("Lift", {0, 0.25f}, {2, 0.5f});
    lift->topOffset = 3;
    lift->speed = 2;
    CharacterTests::PlayableCharacter hero = Playable({0, 0.5f});
    Step(10);
    EXPECT_TRUE(lift->Activated()) << "stood on";
    EXPECT_EQ(hero.character->ParentPlatform(), lift);
    // Together with the first ten frames this allows at most 40 * 2 / 60, about 1.33, of climb, so
    // the lift is still well below its top offset of 3 when it is measured.
    Step(30);
    const float raised = lift->GetTransform().Position().y;
    EXPECT_GT(raised, 1.0f) << "it carried the hero up";
    EXPECT_NEAR(hero.Position().y, raised + 0.25f, 0.05f) << "the hero rides on top";
    // Off the side and down to the floor.
    hero.input->horizontalDigital = 1;
    // The digital and the analogue value are set together and zeroed together, so both describe
    // the same stick position.
    hero.input->horizontal = 1;
    Step(30);
    hero.input->horizontalDigital = 0;
    hero.input->horizontal = 0;
    Step(30);
    // The lift reaches 1 to either side of its centre, so an x beyond 1.6 puts the hero clear of
    // its edge.
    EXPECT_GT(hero.Position().x, 1.6f);
    EXPECT_NE(hero.character->ParentPlatform(), lift);
    EXPECT_FALSE(lift->Activated()) << "left";
    Step(120);
    const float rest = lift->GetTransform().Position().y;
    // At speed 2 a frame covers about 0.033. The tolerance of two such steps is there because the
    // lift may stop short of the extent rather than exactly on it.
    EXPECT_NEAR(rest, lift->bottomExtent, 2 * 0.034f) << "sank back to the bottom";
    Step(60);
    // Compared with the resting height rather than the extent: a lift that jittered around the
    // bottom would pass the check above but fail here.
    EXPECT_FLOAT_EQ(lift->GetTransform().Position().y, rest) << "and stays there";
}

// The path is followed through currentWaypoint, the index of the point being headed for, not of
// the one last reached. That is why the first value seen is 1 although the mover starts on point
// 0.
TEST_F(MovingPlatformsTest, WaypointPathsFollowTheirMoveType) {
    auto* mover = Solid<WaypointMoverPlatform>("Mover", {0, 0}, {2, 0.5f});
    mover->waypoints = {{0, 0}, {1, 0}, {2, 0}};
    mover->moveSpeed = 30;  // half a unit a frame
    mover->moveType = WaypointMoveType::PING_PONG;
    mover->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
    std::vector<int> visited;
    int last = -1;
    // The frame limit keeps a stuck mover from looping forever. Points lie one unit apart, two
    // frames at this speed, so seven changes fit easily.
    for (int i = 0; i < 80 && visited.size() < 7; ++i) {
        Step();
        // Records changes only; last starts at -1, which is no valid index, so the first target is
        // always noted.
        if (mover->currentWaypoint != last) visited.push_back(last = mover->currentWaypoint);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 1, 0, 1, 2, 1})) << "A, B, C, B, A, B, C, ...";

    mover->moveType = WaypointMoveType::ONE_OFF;
    // Aims at the middle point again while the platform is still active. From there the one-off
    // path goes on to point 2 and ends at (2, 0).
    mover->currentWaypoint = 1;
    Step(30);
    EXPECT_FALSE(mover->Activated()) << "past the last point a one-off path stops";
    EXPECT_EQ(mover->GetTransform().Position2D(), Vec2(2, 0));

    mover->moveType = WaypointMoveType::LOOP;
    mover->currentWaypoint = 2;
    // The one-off path switched the platform off, so it is activated again. The wrap from the last
    // index to 0 is then checked by a direct call, with no frame in between.
    mover->Activate(nullptr);
    mover->NextWaypoint();
    EXPECT_EQ(mover->currentWaypoint, 0) << "a loop starts over";
}

TEST_F(MovingPlatformsTest, ARandomPathNeverPicksTheSamePointTwiceAndOnePointStaysStill) {
    auto* mover = Solid<WaypointMoverPlatform>("Mover", {0, 0}, {2, 0.5f});
    mover->moveType = WaypointMoveType::RANDOM;
    mover->moveSpeed = 60;
    mover->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
    // The source always draws the point the platform is heading for.
    KitRandom::SetSource([&](int, int) { return mover->currentWaypoint; });
    // With two points the only valid pick is the other one; with three there is a real choice, but
    // the current point must still be ruled out.
    for (const std::vector<Vec2>& points :
         {std::vector<Vec2>{{0, 0}, {3, 0}}, std::vector<Vec2>{{0, 0}, {3, 0}, {3, 3}}}) {
        SCOPED_TRACE(points.size());
        mover->waypoints = points;
        mover->currentWaypoint = 0;
        std::vector<int> picked;
        for (int i = 0; i < 6; ++i) {
            const int before = mover->currentWaypoint;
            mover->NextWaypoint();
            EXPECT_NE(mover->currentWaypoint, before);
            picked.push_back(mover->currentWaypoint);
        }
    }
    // One point: the platform goes to it and stays there; none: it does not move at all.
    mover->waypoints = {{1, 1}};
    // The index left over from the three-point list could lie beyond a list of one, so it is reset
    // along with the points.
    mover->currentWaypoint = 0;
    // These are the first frames of the test, so the platform also activates here. At one unit a
    // frame the point at (1, 1) is reached within a few frames, and the rest show that it stays.
    Step(20);
    EXPECT_EQ(mover->GetTransform().Position2D(), Vec2(1, 1));
    EXPECT_EQ(mover->currentWaypoint, 0);
    mover->waypoints.clear();
    Step(5);
    EXPECT_EQ(mover->GetTransform().Position2D(), Vec2(1, 1));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(MovingPlatformsTest, ARotatingPlatformTurnsAndKeepsItsRidersOffTheWalls) {
    auto* wheel = Solid<RotatingPlatform>("Wheel", {0, 0}, {4, 0.5f});
    wheel->rotationSpeed = 90;
    wheel->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
    Step(60);
    // Ninety degrees a second for sixty frames gives 90. The margin of 2 covers one frame of 1.5
    // degrees more or less.
    EXPECT_NEAR(wheel->GetTransform().Rotation(), 90.0f, 2.0f);
    EXPECT_EQ(wheel->GetTransform().Position2D(), Vec2(0, 0)) << "about its own position";

    KitTests::Puppet puppet = MakePuppet();
    auto* cling = puppet.object->AddComponent<WallMovement_WallCling>();
    auto* walk = puppet.object->AddComponent<GroundMovement_Digital>();
    // The platform vetoes movements by kind: clinging to its wall is refused while ordinary
    // walking is allowed. Neither check needs the puppet to touch the platform.
    EXPECT_TRUE(wheel->SkipMovement(*puppet.character, *cling));
    EXPECT_FALSE(wheel->SkipMovement(*puppet.character, *walk));
}

// Ten frames of 0.1 must give 1.0 even though x is scaled by 2, so the scale does not stretch the
// motion. One warning after ten frames shows that it is not repeated per frame.
TEST_F(MovingPlatformsTest, AScaledPlatformSaysSoAndStillMoves) {
    auto* slider = Solid<BackAndForthPlatform>("Slider", {0, 0}, {1, 0.5f});
    slider->GetTransform().SetLocalScale({2, 1, 1});
    slider->rightOffset = 5;
    slider->speed = 6;
    slider->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
    Step(10);
    EXPECT_NEAR(slider->GetTransform().Position().x, 1.0f, 1e-4f);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], MovingPlatformScaleMessage);
}

}  // namespace
