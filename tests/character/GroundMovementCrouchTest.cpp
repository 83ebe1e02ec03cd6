/*
 * Runs the four ground crouch movements against a live character on a floor and checks when they
 * take control, how fast the character then moves and what they shrink. CrouchFixture puts the
 * crouch under test ahead of the digital walk, so control passes between those two as the input
 * changes. A test calls Build first, then sets fields of the fake input, steps frames of 0.02 s
 * and reads the active movement, velocity and animation state. Input keeps its value from one Step
 * to the next until the test changes it. Tests that loop over cases replace the world before they
 * build again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "character/core/AttackMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/movements/ground/GroundMovement_CrouchNoCrawl.hpp"
#include "character/movements/ground/GroundMovement_CrouchWithCrawl.hpp"
#include "character/movements/ground/GroundMovement_CrouchWithSlide.hpp"
#include "character/movements/ground/GroundMovement_CrouchWithSlideAndCrawl.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/LiveCharacterRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using namespace CharacterTests;
using Engine::Vec2;

namespace {

// Adds nothing to the interface. It marks the child object whose collider a shrinking crouch is
// expected to resize.
class TestHurtBox : public Engine::Component, public ICharacterHurtBox {};

/// A character on a floor (top at 0) whose first movement is the crouch M, then the digital
/// walk at speed 5 as the default ground movement. A hurt box 1 × 2 standing on the feet is on a
/// child object when asked for.
template <class M> class CrouchFixture : public TestSupport::EngineFixture {
protected:
    // Returns nothing because gtest's ASSERT macros leave the function with a plain return. The
    // configure callback runs as soon as the crouch has been added, so its settings are in place
    // before the first frame is stepped.
    void Build(const std::function<void(M&)>& configure, bool withHurtBox = false) {
        rig = LiveCharacterRig::Make<GroundMovement_Digital>(*world, {0, 0}, [&](Engine::SceneObject& o) {
            crouch = o.AddComponent<M>();
            configure(*crouch);
        });
        // The hurt box is created before the first Step, so a crouch that looks for one while it
        // starts up can find it.
        if (withHurtBox) {
            Engine::SceneObject* h = world->CreateObject("HurtBox");
            h->SetLayer(5);  // a layer the character's rays do not see
            h->GetTransform().SetParent(&rig.character->GetTransform(), false);
            h->AddComponent<TestHurtBox>();
            hurtBox = h->AddComponent<Engine::BoxCollider2D>();
            hurtBox->SetSize({1, 2});
            // A height of 2 centred 1 above the feet spans 0 to 2, so the bottom of the box lies
            // exactly at the feet.
            hurtBox->SetOffset({0, 1});
            hurtBox->SetIsTrigger(true);
        }
        MakeFloor(*world, 0.0f);
        // Two frames settle the character on the floor with the walk in control, which the last
        // assertion here confirms. Each test relies on that as its starting state.
        Step(2);
        walk = dynamic_cast<GroundMovement_Digital*>(rig.character->DefaultGroundMovement());
        ASSERT_NE(walk, nullptr);
        walk->speed = 5;
        ASSERT_EQ(rig.character->ActiveMovement(), walk);
    }

    /// The extents' heights of the head rays and the side rays.
    std::vector<float> Heights(RaycastType kind) {
        std::vector<float> heights;
        // Heights come out in the order of Colliders(), so two results can be compared element by
        // element as long as that order stays the same.
        for (BasicRaycast* ray : rig.character->Colliders())
            if (Stridekit::InMask(kind, ray->GetRaycastType())) heights.push_back(ray->Extent().y);
        return heights;
    }

    LiveCharacterRig rig;
    M* crouch = nullptr;
    GroundMovement_Digital* walk = nullptr;
    Engine::BoxCollider2D* hurtBox = nullptr;
};

using CrouchNoCrawlTest = CrouchFixture<GroundMovement_CrouchNoCrawl>;

// An actionButton of -1 means that vertical input below zero crouches and the buttons are ignored.
// With 0 or 1 the chosen button decides, in the states DOWN and HELD but not UP, and pressing down
// does nothing.
TEST_F(CrouchNoCrawlTest, DownOrTheChosenActionButtonCrouchesInPlace) {
    struct Case {
        int actionButton;
        int vertical;
        ButtonState button;
        bool crouches;
    };
    const std::vector<Case> cases = {
        {-1, -1, ButtonState::NONE, true}, {-1, 1, ButtonState::NONE, false}, {-1, 0, ButtonState::HELD, false},
        {0, 0, ButtonState::HELD, true},   {0, 0, ButtonState::DOWN, true},   {0, -1, ButtonState::NONE, false},
        {1, 0, ButtonState::UP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.actionButton << " vertical " << c.vertical << " state "
                                        << static_cast<int>(c.button));
        // Assigning a new world destroys the old one and its objects. The pointers in rig, crouch
        // and walk are stale from here until Build sets them again.
        world = std::make_unique<Engine::World>();
        Build([&](GroundMovement_CrouchNoCrawl& m) { m.actionButton = c.actionButton; });
        rig.input->verticalDigital = c.vertical;
        // Both slots get the same state, so the case works for button 0 and button 1 alike.
        rig.input->actions = {c.button, c.button};
        rig.input->horizontalDigital = 1;  // the crouch does not walk
        const float x = rig.Position().x;
        Step(3);
        EXPECT_EQ(rig.character->ActiveMovement() == crouch, c.crouches);
        if (c.crouches) {
            // Compared exactly, since a crouch without crawl must not move the character at all,
            // even with horizontal input held.
            EXPECT_EQ(rig.Position().x, x);
            EXPECT_EQ(rig.character->Velocity().x, 0.0f);
            EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CROUCH);
        }
    }
}

// With crouchStartMustBeDown set, the direction alone is not enough to begin: its state must be
// DOWN in that frame. The condition applies to the start only, so a later HELD does not end the
// crouch.
TEST_F(CrouchNoCrawlTest, ACrouchThatMustStartWithAPressIgnoresAHeldDown) {
    Build([](GroundMovement_CrouchNoCrawl& m) {
        m.actionButton = -1;
        m.crouchStartMustBeDown = true;
    });
    rig.input->verticalDigital = -1;
    rig.input->verticalState = ButtonState::HELD;  // held since before: no crouch
    Step(3);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
    // A single frame of DOWN is enough to hand control to the crouch.
    rig.input->verticalState = ButtonState::DOWN;
    Step();
    EXPECT_EQ(rig.character->ActiveMovement(), crouch);
    rig.input->verticalState = ButtonState::HELD;  // once down, holding keeps it
    Step(5);
    EXPECT_EQ(rig.character->ActiveMovement(), crouch);
    // Letting go clears the direction as well as the state, and the walk is back after one frame.
    rig.input->verticalDigital = 0;
    rig.input->verticalState = ButtonState::UP;
    Step();
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
}

TEST_F(CrouchNoCrawlTest, CrouchingShrinksTheHurtBoxAndRaysAndStandingGivesThemBack) {
    Build(
        [](GroundMovement_CrouchNoCrawl& m) {
            m.actionButton = -1;
            m.shrinkHurtBox = true;
            m.shrinkHurtBoxFactor = 2;
            m.shrinkHeadAndSides = true;
            m.newHeadHeight = 0.8f;
        },
        true);
    // Taken while standing, as the reference for the exact comparison after the crouch has ended.
    const std::vector<float> heads = Heights(RaycastType::HEAD);
    const std::vector<float> sides = Heights(RaycastType::SIDES);
    rig.input->verticalDigital = -1;
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), crouch);
    // A factor of 2 divides the height: 2 / 2 = 1, while the width stays 1. The offset drops from
    // 1 to 0.5, which puts the bottom at 0.5 - 1 / 2 = 0 as before.
    EXPECT_EQ(hurtBox->Size(), (Vec2{1, 1}));
    EXPECT_EQ(hurtBox->Offset(), (Vec2{0, 0.5f}));  // its bottom stays on the feet
    for (float h : Heights(RaycastType::HEAD)) EXPECT_FLOAT_EQ(h, 0.8f);
    for (float h : Heights(RaycastType::SIDES)) EXPECT_FLOAT_EQ(h, 0.8f);
    Step(3);  // shrinking happens once
    // Halving again in each of the three extra frames would have left a height of 0.125 instead of
    // 1.
    EXPECT_EQ(hurtBox->Size(), (Vec2{1, 1}));

    rig.input->verticalDigital = 0;
    Step();
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
    EXPECT_EQ(hurtBox->Size(), (Vec2{1, 2}));
    EXPECT_EQ(hurtBox->Offset(), (Vec2{0, 1}));
    // Exact equality, not a tolerance: standing up has to bring back the very heights the rays had
    // before.
    EXPECT_EQ(Heights(RaycastType::HEAD), heads);
    EXPECT_EQ(Heights(RaycastType::SIDES), sides);
}

TEST_F(CrouchNoCrawlTest, AShrinkingCrouchWithoutAHurtBoxReportsIt) {
    Build([](GroundMovement_CrouchNoCrawl& m) {
        m.actionButton = -1;
        m.shrinkHurtBox = true;
    });
    // Checked before any crouch input is given, so the report has to come from the setup frames
    // and not from the first crouch.
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error,
                         "Crouch will try to shrink hurt box collider, but no hurt box collider could be found."));
    rig.input->verticalDigital = -1;
    Step();
    // The missing hurt box is reported but does not keep the crouch from working.
    EXPECT_EQ(rig.character->ActiveMovement(), crouch);
}

using CrouchWithCrawlTest = CrouchFixture<GroundMovement_CrouchWithCrawl>;

// Movement and animation are checked together: CROUCH_WALK needs both a crawl speed and horizontal
// input. With speed 0 the input is still there, yet the character stays in place and shows CROUCH.
TEST_F(CrouchWithCrawlTest, TheCrawlMovesAtItsOwnSpeed) {
    struct Case {
        float speed;
        int horizontal;
        AnimationState state;
    };
    for (const Case c : {Case{2, 1, AnimationState::CROUCH_WALK}, Case{2, -1, AnimationState::CROUCH_WALK},
                         Case{2, 0, AnimationState::CROUCH}, Case{0, 1, AnimationState::CROUCH}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.horizontal);
        world = std::make_unique<Engine::World>();
        Build([&](GroundMovement_CrouchWithCrawl& m) {
            m.actionButton = -1;
            m.speed = c.speed;
        });
        rig.input->verticalDigital = -1;
        rig.input->horizontalDigital = c.horizontal;
        // This frame brings the crouch into control before x is read, so the ten measured frames
        // are crawling ones only.
        Step();
        const float x = rig.Position().x;
        Step(10);
        EXPECT_EQ(rig.character->ActiveMovement(), crouch);
        // Speed 2 to the right gives 2 × 0.02 × 10 = 0.4 units, and input to the left gives -0.4.
        EXPECT_NEAR(rig.Position().x - x, c.speed * c.horizontal * 0.02f * 10, 1e-4f);
        EXPECT_EQ(rig.character->GetAnimationState(), c.state);
    }
}

TEST_F(CrouchWithCrawlTest, NoRoomToStandKeepsTheCharacterCrouched) {
    Build([](GroundMovement_CrouchWithCrawl& m) {
        m.actionButton = -1;
        m.speed = 2;
        m.shrinkHeadAndSides = true;
        m.newHeadHeight = 0.8f;
    });
    // A ceiling 1.5 above the floor, from x 2 to 6: room to crawl, not to stand.
    Engine::BoxCollider2D* ceiling = MakeBox(*world, {4, 2}, {4, 1}, 0, "Ceiling");
    rig.input->verticalDigital = -1;
    rig.input->horizontalDigital = 1;
    Step(100);  // crawl in under it
    // A crawl covers 2 × 0.02 = 0.04 units a frame, about 4 in 100 frames. That is near the middle
    // of the ceiling's 2 to 6, so the bounds of 3 and 5 leave a full unit of cover on either side.
    ASSERT_EQ(rig.character->ActiveMovement(), crouch);
    ASSERT_GT(rig.Position().x, 3.0f);
    ASSERT_LT(rig.Position().x, 5.0f);
    rig.input->verticalDigital = 0;
    rig.input->horizontalDigital = 0;
    Step(3);
    // The input no longer asks for a crouch, so only the blocked head can be keeping the movement
    // in control.
    EXPECT_EQ(rig.character->ActiveMovement(), crouch);
    EXPECT_TRUE(crouch->HeadBlocked());
    // Removes the ceiling's whole object before the next frame, with no change of input. Standing
    // up afterwards therefore depends on the head room alone.
    world->DestroyImmediate(&ceiling->Owner());
    Step(2);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
    EXPECT_FALSE(crouch->IsShrunk());
}

using CrouchWithSlideTest = CrouchFixture<GroundMovement_CrouchWithSlide>;

// Takes the slide movement by reference, and the slide-and-crawl test passes its own movement here
// too, which works because that type derives from this one.
void ConfigureSlide(GroundMovement_CrouchWithSlide& m) {
    m.actionButton = -1;
    // Drag multiplies the velocity by 1 - friction × frame time, here 1 - 2 × 0.02 = 0.96 a frame.
    // A slide that drops below quiesceSpeed is set to rest, as otherwise it would only approach
    // zero.
    m.friction = 2;
    m.quiesceSpeed = 0.5f;
    m.ignoreForce = 2;
    m.minimumSpeedForSlide = 1;
    m.maxSpeed = 10;
}

TEST_F(CrouchWithSlideTest, CrouchingAtSpeedSlidesToARestAndStaysCrouched) {
    Build(ConfigureSlide);
    rig.input->horizontalDigital = 1;
    Step(3);
    // The walk input is dropped in the same frame in which the crouch begins, so the slide starts
    // from the walk's speed of 5 and nothing drives it on.
    rig.input->horizontalDigital = 0;
    rig.input->verticalDigital = -1;
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), crouch);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CROUCH_SLIDE);
    float previous = rig.character->Velocity().x;
    EXPECT_NEAR(previous, 5 * (1 - 2 * 0.02f), 1e-4f);  // the walk's speed, dragged once
    int frames = 0;
    // The limit of 500 ends the loop if the slide never comes to rest, and the frame count below
    // then fails.
    while (rig.character->Velocity().x != 0 && frames < 500) {
        Step();
        EXPECT_LE(rig.character->Velocity().x, previous);
        previous = rig.character->Velocity().x;
        ++frames;
    }
    // 4.8 × 0.96^n drops below the quiesce speed of 0.5 after 56 frames.
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(rig.character->ActiveMovement(), crouch);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CROUCH);
}

// The character stands still, so its speed of 0 is under minimumSpeedForSlide, which is 1. This
// movement then does not take control at all, and the walk keeps it even with down held.
TEST_F(CrouchWithSlideTest, TooSlowNoSlideStarts) {
    Build(ConfigureSlide);
    rig.input->verticalDigital = -1;
    Step(3);
    EXPECT_EQ(rig.character->ActiveMovement(), walk);
}

// ApplySlopeForce is called directly, without stepping frames, so friction and the walk do not mix
// into the result. A pull of 10 changes the velocity by 10 × 0.02 = 0.2. With factor 0.1 the pull
// is 1, below the ignoreForce of 2, and nothing changes.
TEST_F(CrouchWithSlideTest, ASlopePullsTheSlideOnlyAboveTheIgnoredForce) {
    Build(ConfigureSlide);
    struct Case {
        float slope;
        float factor;
        float change;
    };
    // Gravity -20: on a 30 degree slope (not rotating) the pull is -20 × sin(-30) × factor.
    for (const Case c : {Case{30, 1, 10 * 0.02f}, Case{-30, 1, -10 * 0.02f}, Case{30, 0.1f, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.slope << " " << c.factor);
        rig.character->HoldSlope(c.slope);
        crouch->slopeAccelerationFactor = c.factor;
        // Slope, factor and velocity are set anew for each case, so the cases can share one
        // character.
        rig.character->SetVelocity({1, 0});
        crouch->ApplySlopeForce();
        EXPECT_NEAR(rig.character->Velocity().x - 1, c.change, 1e-5f);
    }
    EXPECT_TRUE(crouch->SupportsSlidingOnSlopes());
}

using CrouchWithSlideAndCrawlTest = CrouchFixture<GroundMovement_CrouchWithSlideAndCrawl>;

// The horizontal input stays at 1 throughout the slide, so the crawl can begin without a new press
// once the slide has come to rest.
TEST_F(CrouchWithSlideAndCrawlTest, OnceTheSlideHasStoppedTheCrouchCrawls) {
    Build([](GroundMovement_CrouchWithSlideAndCrawl& m) {
        ConfigureSlide(m);
        m.friction = 20;
        m.crawlSpeed = 1.5f;
    });
    rig.input->horizontalDigital = 1;
    Step(3);
    rig.input->verticalDigital = -1;
    Step();
    ASSERT_EQ(rig.character->ActiveMovement(), crouch);
    EXPECT_TRUE(crouch->Sliding());
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CROUCH_SLIDE);
    // The slide ignores the input until it has stopped.
    Step(20);
    // Friction 20 keeps 1 - 20 × 0.02 = 0.6 of the speed a frame. From 5 that gives 3, 1.8, 1.08,
    // 0.648 and 0.389, which is under the quiesce speed of 0.5, so the twenty frames are ample.
    EXPECT_FALSE(crouch->Sliding());
    const float x = rig.Position().x;
    Step(10);
    // Crawling at 1.5 covers 1.5 × 0.02 × 10 = 0.3 units.
    EXPECT_NEAR(rig.Position().x - x, 1.5f * 0.02f * 10, 1e-4f);
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CROUCH_WALK);
    rig.input->horizontalDigital = 0;
    Step();
    EXPECT_EQ(rig.character->GetAnimationState(), AnimationState::CROUCH);
}

}  // namespace
