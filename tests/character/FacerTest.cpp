/*
 * Checks the components that turn a character's art to the side it faces: by mirroring a sprite's
 * scale, by following the aim, by swapping in an override animator controller, or by yawing a
 * model. A test usually puts a facer on the art object, a child of the fake mob, writes a facing
 * or an aim into the fakes, runs frames with Step, and then reads the transform, the animator or
 * the model rotation. Missing references are checked through the console. Facer settings must be
 * written before the Step that is to use them, and the pause state is shared through TimeManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/animation/AnimatorAnimationBridge_2D.hpp"
#include "character/animation/EngineSpriteAimDirectionFacer.hpp"
#include "character/animation/EngineSpriteDirectionFacer.hpp"
#include "character/animation/LeftRightAnimatorOverrideDirectionFacer.hpp"
#include "character/animation/ModelRotationDirectionFacer.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "fakes/BridgeRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::BridgeCharacter;
using CharacterTests::FakeAimer;
using CharacterTests::FakeMob;
using CharacterTests::MakeStates;
using Engine::ConsoleLevel;
using Engine::Vec3;

namespace {

// Parents the art to the mob, so a facer on the art can reach the mob, while one on an object made
// directly in the world has no mob to find.
class FacerTest : public TestSupport::EngineFixture {
protected:
    FacerTest() {
        world->CreateObject("TimeManager")->AddComponent<TimeManager>();
        mobObject = world->CreateObject("Mob");
        mob = mobObject->AddComponent<FakeMob>();
        art = world->CreateObject("Art");
        art->GetTransform().SetParent(&mobObject->GetTransform(), false);
    }
    // A test may end with the clock still paused, as StandsStillWhilePaused does, so the pause is
    // undone here while the TimeManager still exists.
    ~FacerTest() override {
        if (TimeManager::Paused()) TimeManager::Instance()->UnPause(false);
    }

    Engine::SceneObject* mobObject = nullptr;
    FakeMob* mob = nullptr;
    Engine::SceneObject* art = nullptr;
};

// ---------------------------------------------------------------- sprite facer

struct SpriteCase {
    // Written to lastFaced: 1 is right and -1 is left.
    int facing;
    bool flipLeftAndRight;
    // The art starts at x scale 2, so this is 2 or -2. The expected offset is derived from it as
    // well: 0.125 * 2 = 0.25 and 0.125 * -2 = -0.25.
    float expectedX;
};

class SpriteFacerTest : public FacerTest, public ::testing::WithParamInterface<SpriteCase> {};

// Starts from a scale and an offset that are not the defaults, so a facer that wrote plain 1 or -1
// instead of mirroring the art's own values would fail.
TEST_P(SpriteFacerTest, MirrorsTheCachedScaleAndOffsetByTheSideFaced) {
    const SpriteCase& c = GetParam();
    art->GetTransform().SetLocalScale({2, 2, 1});
    art->GetTransform().SetLocalPosition({0.25f, 1, 0});
    auto* facer = art->AddComponent<EngineSpriteDirectionFacer>();
    facer->flipLeftAndRight = c.flipLeftAndRight;
    facer->flipSpriteOffset = true;
    mob->lastFaced = c.facing;
    Step();
    EXPECT_EQ(art->GetTransform().LocalScale(), (Vec3{c.expectedX, 2, 1}));
    EXPECT_EQ(art->GetTransform().LocalPosition(), (Vec3{0.125f * c.expectedX, 1, 0}));
}

// The two inputs combine as signs: facing left gives -2, and flipLeftAndRight turns the sign once
// more, so facing left with the flag set is back at 2.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteFacerTest,
                         ::testing::Values(SpriteCase{1, false, 2}, SpriteCase{-1, false, -2}, SpriteCase{1, true, -2},
                                           SpriteCase{-1, true, 2}));

TEST_F(FacerTest, SpriteFacerKeepsTheScaleForNoFacingAndNeverDrifts) {
    art->GetTransform().SetLocalScale({2, 2, 1});
    art->GetTransform().SetLocalPosition({0.25f, 1, 0});
    art->AddComponent<EngineSpriteDirectionFacer>();  // the offset is left alone
    // Repeats and reversals tell mirroring a remembered scale from multiplying the current one.
    // The list holds four -1 entries, so multiplying in place each frame would end at +2 instead
    // of -2.
    for (int facing : {-1, 1, -1, -1, 1, -1}) {
        mob->lastFaced = facing;
        Step();
    }
    EXPECT_EQ(art->GetTransform().LocalScale(), (Vec3{-2, 2, 1}));
    // A facing of 0 names no side, so the last mirrored scale has to stay rather than return to
    // the original.
    mob->lastFaced = 0;
    Step();
    EXPECT_EQ(art->GetTransform().LocalScale(), (Vec3{-2, 2, 1}));
    EXPECT_EQ(art->GetTransform().LocalPosition(), (Vec3{0.25f, 1, 0}));
}

TEST_F(FacerTest, SpriteFacerDoesNothingWhilePausedOrDisabled) {
    auto* facer = art->AddComponent<EngineSpriteDirectionFacer>();
    Step();
    // The facing changes before the pause, so the facer has a pending turn that both the pause and
    // the disabled state must hold back.
    mob->lastFaced = -1;
    TimeManager::Instance()->Pause(false);
    Step();
    EXPECT_EQ(art->GetTransform().LocalScale().x, 1);
    TimeManager::Instance()->UnPause(false);
    // Disabled before the next Step, so no frame runs with the clock going and the facer active
    // until it is enabled below.
    facer->SetEnabled(false);
    Step();
    EXPECT_EQ(art->GetTransform().LocalScale().x, 1);
    facer->SetEnabled(true);
    Step();
    // The held turn now takes effect, which shows that the earlier frames were stopped by the
    // pause and the disabling and not by an unread facing.
    EXPECT_EQ(art->GetTransform().LocalScale().x, -1);
}

TEST_F(FacerTest, SpriteFacerWithoutAMobReportsIt) {
    world->CreateObject("Lonely")->AddComponent<EngineSpriteDirectionFacer>();
    Step();
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Error, "EngineSpriteDirectionFacer can't find the animatable reference"));
}

// ---------------------------------------------------------------- aim facer

TEST_F(FacerTest, AimFacerFollowsTheSideOfTheAimNotTheFacing) {
    auto* aimer = mobObject->AddComponent<FakeAimer>();
    art->AddComponent<Engine::SpriteRenderer>();
    art->AddComponent<EngineSpriteAimDirectionFacer>();
    // The mob faces right throughout, so each change of scale below can come from the aim alone.
    mob->lastFaced = 1;
    // Mostly upwards, but the sign of x decides: -0.3 counts as left however small it is beside y.
    aimer->direction = {-0.3f, 0.9f};
    Step();
    EXPECT_EQ(art->GetTransform().LocalScale().x, -1);
    aimer->direction = {0, 1};  // straight up: unchanged
    Step();
    EXPECT_EQ(art->GetTransform().LocalScale().x, -1);
    aimer->direction = {0.1f, -1};
    Step();
    EXPECT_EQ(art->GetTransform().LocalScale().x, 1);
    // With an aimer and a SpriteRenderer in place there is nothing to warn about; the next test
    // leaves both out.
    EXPECT_TRUE(console.Entries().empty());
}

TEST_F(FacerTest, AimFacerWarnsAboutWhatIsMissingAndThenDoesNothing) {
    art->AddComponent<EngineSpriteAimDirectionFacer>();
    // The art has a mob but neither aimer nor renderer; this object supplies the case without a
    // mob.
    world->CreateObject("Lonely")->AddComponent<EngineSpriteAimDirectionFacer>();
    mob->lastFaced = -1;
    Step();
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Warning, "EngineSpriteAimDirectionFacer can't find the ProjectileAimer"));
    EXPECT_TRUE(console.Contains(
        ConsoleLevel::Warning,
        "The EngineSpriteDirectionFacer should be placed on the same game object as the SpriteRenderer"));
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Warning, "EngineSpriteAimDirectionFacer can't find the animatable reference"));
    // The mob faces left, yet the scale stays at 1: without an aimer the facer does not fall back
    // on the facing.
    EXPECT_EQ(art->GetTransform().LocalScale().x, 1);
}

// ---------------------------------------------------------------- override-controller facer

class OverrideFacerTest : public FacerTest {
protected:
    // Sets up the art with an animator, the bridge and the facer, then runs one frame. The
    // controller and flags are written before that frame, so the facer's first update already sees
    // them. Passing false for withController leaves the facer without an override.
    void Build(bool flipLeftAndRight = false, bool withController = true) {
        base = MakeStates({"IDLE", "WALK"});
        // The override wraps base and so has the same states, which lets a running WALK carry on
        // across a swap.
        left = std::make_shared<Engine::AnimatorOverrideController>(base, "Left");
        art->GetTransform().SetLocalPosition({0.25f, 0, 0});
        animator = art->AddComponent<Engine::Animator>();
        animator->SetRuntimeController(base);
        art->AddComponent<AnimatorAnimationBridge_2D>();
        facer = art->AddComponent<LeftRightAnimatorOverrideDirectionFacer>();
        if (withController) facer->controller = left;
        facer->flipLeftAndRight = flipLeftAndRight;
        facer->flipSpriteOffset = true;
        Step();
    }
    // Gives the bare address, so a test can tell by identity whether base or left is running.
    const Engine::RuntimeAnimatorController* Current() const { return animator->RuntimeController().get(); }

    Engine::AnimatorControllerRef base;
    Engine::AnimatorOverrideControllerRef left;
    Engine::Animator* animator = nullptr;
    LeftRightAnimatorOverrideDirectionFacer* facer = nullptr;
};

TEST_F(OverrideFacerTest, TurningLeftMidWalkSwapsTheControllerAndTheWalkGoesOn) {
    Build();
    mob->SetState(AnimationState::WALK);
    Step();
    // Walks on until the clip is well past its start, so a restart would be visible. The limit of
    // 100 frames keeps a stuck animator from looping forever.
    for (int i = 0; i < 100 && animator->GetCurrentStateInfo(0).normalizedTime < 0.4f; ++i) Step();
    const float t = animator->GetCurrentStateInfo(0).normalizedTime;

    mob->lastFaced = -1;
    Step();
    EXPECT_EQ(Current(), left.get());
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "WALK");
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, t + 0.02f, 1e-4);  // one frame on, not restarted
    EXPECT_EQ(art->GetTransform().LocalPosition(), (Vec3{-0.25f, 0, 0}));
    // The scale is untouched: the left-hand controller already shows the other side, and mirroring
    // as well would turn the art back.
    EXPECT_EQ(art->GetTransform().LocalScale(), (Vec3{1, 1, 1}));

    mob->lastFaced = 1;
    Step();
    EXPECT_EQ(Current(), base.get());
    EXPECT_EQ(art->GetTransform().LocalPosition(), (Vec3{0.25f, 0, 0}));
}

// With the flag set the roles swap: facing left keeps base, and facing right takes the override
// and mirrors the offset from 0.25 to -0.25.
TEST_F(OverrideFacerTest, ArtDrawnFacingLeftUsesTheOverrideForTheRight) {
    Build(true);
    mob->lastFaced = -1;
    Step();
    EXPECT_EQ(Current(), base.get());
    mob->lastFaced = 1;
    Step();
    EXPECT_EQ(Current(), left.get());
    EXPECT_EQ(art->GetTransform().LocalPosition(), (Vec3{-0.25f, 0, 0}));
}

TEST_F(OverrideFacerTest, WithoutAnOverrideControllerTheArtKeepsItsOwn) {
    Build(false, false);
    mob->lastFaced = -1;
    Step();
    EXPECT_EQ(Current(), base.get());
}

TEST_F(FacerTest, OverrideFacerReportsEachMissingReference) {
    // Has a mob but no animator or bridge, while the object below has no mob, so together they
    // bring out all three messages.
    art->AddComponent<LeftRightAnimatorOverrideDirectionFacer>();
    world->CreateObject("Lonely")->AddComponent<LeftRightAnimatorOverrideDirectionFacer>();
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "LeftRightAnimatorOverrideDirectionFacer can't find the animatable reference"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "LeftRightAnimatorOverrideDirectionFacer unable to find Engine Animator reference"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "LeftRightAnimatorOverrideDirectionFacer unable to find Engine Animation Bridge"));
}

// ---------------------------------------------------------------- model facer

class ModelFacerTest : public FacerTest {
protected:
    // The default speed of 1e6 degrees a second allows 20000 degrees in a frame of 0.02 seconds,
    // so the speed limit plays no part unless a test passes its own. Each list gets one state, so
    // a state picks exactly one direction.
    ModelRotationDirectionFacer* Build(float speed = 1e6f) {
        auto* f = art->AddComponent<ModelRotationDirectionFacer>();
        f->rotationSpeed = speed;
        f->faceBackAnimations = {AnimationState::CLIMB_UP};
        f->faceForwardAnimations = {AnimationState::DEATH};
        f->faceRightAnimations = {AnimationState::WALL_CLING};
        f->faceLeftAnimations = {AnimationState::WALL_SLIDE};
        return f;
    }
};

// Yaw is in degrees: 0 shows the back, 180 the front, 90 the right side and -90 the left. The name
// becomes the suffix of the generated test.
struct ModelCase {
    const char* name;
    AnimationState state;
    int lastFaced;
    int facing;
    float expectedYaw;
};

class ModelFacerTargetTest : public ModelFacerTest, public ::testing::WithParamInterface<ModelCase> {};

// Starts each case from yaw 90. The list cases give the mob a facing that would lead elsewhere, so
// they show that the state outranks the side.
TEST_P(ModelFacerTargetTest, ChoosesTheYawByStateThenBySide) {
    const ModelCase& c = GetParam();
    auto* facer = Build();
    mob->lastFaced = 1;
    Step(2);  // facing right first
    mob->state = c.state;
    mob->lastFaced = c.lastFaced;
    mob->facing = c.facing;
    Step(2);  // a half turn goes through the front in two frames
    EXPECT_NEAR(facer->LocalModelRotation().YawDegrees(), c.expectedYaw, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelFacerTargetTest,
                         ::testing::Values(ModelCase{"BackList", AnimationState::CLIMB_UP, 1, 1, 0},
                                           ModelCase{"ForwardList", AnimationState::DEATH, 1, 1, 180},
                                           ModelCase{"RightList", AnimationState::WALL_CLING, -1, -1, 90},
                                           ModelCase{"LeftList", AnimationState::WALL_SLIDE, 1, 1, -90},
                                           ModelCase{"FacedRight", AnimationState::WALK, 1, 0, 90},
                                           ModelCase{"FacedLeft", AnimationState::WALK, -1, 0, -90},
                                           ModelCase{"FacingNowhere", AnimationState::IDLE, 0, 0, 180},
                                           ModelCase{"NoOpinionKeepsTheTarget", AnimationState::IDLE, 0, 1, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 720 degrees a second and 0.02 seconds a frame, a step is 14.4 degrees. The first quarter turn
// needs 90 / 14.4 = 6.25, so seven frames, and the half turn at least thirteen; the counts used
// leave room for both.
TEST_F(ModelFacerTest, TurnsAtMostItsSpeedPerFrameAndThroughTheFront) {
    auto* facer = Build(720);
    mob->lastFaced = 1;
    Step();
    EXPECT_NEAR(facer->LocalModelRotation().YawDegrees(), 14.4f, 1e-3);  // from the back towards the right
    Step(10);
    EXPECT_NEAR(facer->LocalModelRotation().YawDegrees(), 90, 1e-3);

    mob->lastFaced = -1;  // a half turn: by the front, never the back
    float previous = 90;
    for (int i = 0; i < 20; ++i) {
        Step();
        const float yaw = facer->LocalModelRotation().YawDegrees();
        // Yaw wraps at 180, so the plain difference can be too large: from 176.4 to -169.2 it is
        // 345.6, while the model turned 360 - 345.6 = 14.4.
        const float turned =
            std::fabs(yaw - previous) > 180 ? 360 - std::fabs(yaw - previous) : std::fabs(yaw - previous);
        EXPECT_LE(turned, 14.4f + 1e-3f);
        // Both ranges lie on the front half, so a turn that passed through yaw 0 would fail.
        EXPECT_TRUE(yaw >= 90 - 1e-3f || yaw <= -90 + 1e-3f) << yaw;
        previous = yaw;
    }
    EXPECT_NEAR(facer->LocalModelRotation().YawDegrees(), -90, 1e-3);
}

// Five frames with an offset of 30 must give 90 + 30 = 120; adding it to the previous result each
// time would keep the yaw moving.
TEST_F(ModelFacerTest, AddsTheOffsetEachFrameWithoutGatheringIt) {
    auto* facer = Build();
    facer->rotationOffset = 30;
    mob->lastFaced = 1;
    Step(5);
    EXPECT_NEAR(facer->LocalModelRotation().YawDegrees(), 120, 1e-3);
}

TEST_F(ModelFacerTest, CancelsTheParentsTiltWhenAsked) {
    auto* facer = Build();
    facer->dontRotateInZ = true;
    mobObject->GetTransform().SetRotation(20);
    mob->lastFaced = 1;
    Step();
    // Rotation products depend on their order, so the counter-tilt stands on the left of the yaw.
    // The whole rotations are compared by angle, as a yaw alone would not show the tilt.
    const Rotation3 expected = Rotation3::AboutZ(-20) * Rotation3::Yaw(90);
    EXPECT_LT(Rotation3::Angle(facer->LocalModelRotation(), expected), 0.01f);
}

TEST_F(ModelFacerTest, StandsStillWhilePaused) {
    auto* facer = Build();
    // No facing is set here: the test relies on the fake's initial one to bring the model to yaw
    // 90 before the pause.
    Step();
    TimeManager::Instance()->Pause(false);
    mob->lastFaced = -1;
    Step();
    EXPECT_NEAR(facer->LocalModelRotation().YawDegrees(), 90, 1e-3);
}

TEST_F(FacerTest, ModelFacerReportsBeingOnTheCharacterOrFindingNoMob) {
    Engine::SceneObject* hero = world->CreateObject("Hero");
    hero->AddComponent<BridgeCharacter>();
    hero->AddComponent<ModelRotationDirectionFacer>();
    world->CreateObject("Lonely")->AddComponent<ModelRotationDirectionFacer>();
    Step();
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Error,
                         "ModelRotationDirectionFacer should not be palced on the character, put it on the root of "
                         "model (which should be a descendant of the character)."));
    // Exactly one, from the object without a mob: the misplaced facer on the hero reports its
    // placement and not a missing mob too.
    EXPECT_EQ(console.Count("Direction facer can't find the IMob reference"), 1u);
}

}  // namespace
