/*
 * Checks platforms that launch, carry, filter or drop characters. Full runs drop a playable hero,
 * step the world and measure where it ends up; rule checks hand a platform one ray at a time,
 * using a puppet whose velocity, facing and input are set by hand. A springboard holds one
 * character from landing to launch and then raises Fired, so board tests depend on the order of
 * hits. Stairs take their steps from the two points of an edge collider, and their tests ask for
 * step numbers and for whether a ray is ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/platforms/DepthPlatform.hpp"
#include "kit/platforms/DepthSwitchPlatform.hpp"
#include "kit/platforms/HorizontalSpringboardPlatform.hpp"
#include "kit/platforms/IgnoreColliderPlatform.hpp"
#include "kit/platforms/LoopPlatform.hpp"
#include "kit/platforms/SpringboardPlatform.hpp"
#include "kit/platforms/Stairs.hpp"
#include "kit/platforms/TrapdoorPlatform.hpp"

using namespace Stridekit;
using Engine::Vec2;

namespace {

class SpringboardsStairsTest : public KitTests::PlatformFixture {
protected:
    /// Drops a hero onto a board 1 unit below it, with the jump button as `jump` says each
    /// frame, and gives the highest point its feet reach above the board's top.
    float LaunchHeight(SpringboardPlatform& board, const std::function<ButtonState(int frame)>& jump) {
        CharacterTests::PlayableCharacter hero = Playable({0, 1.5f});
        // 0.25 is half the height of a board 0.5 units tall, so the helper only measures correctly
        // for boards of that height.
        const float top = board.GetTransform().Position().y + 0.25f;
        // Stays at -100 if the board never fires, which no expected height comes near, so a
        // missing launch fails clearly.
        float highest = -100;
        bool launched = false;
        board.Fired.Add([&](Engine::Component&, const CharacterEventArgs&) { launched = true; });
        for (int frame = 0; frame < 150; ++frame) {
            // The button is set before the frame runs, so the board sees this frame's state and
            // the callback sees the board as the previous frame left it.
            hero.input->jump = jump(frame);
            Step();
            // Heights count only after the launch. The hero starts 1 unit above the top, and that
            // drop would otherwise pass for a height reached.
            if (launched) highest = std::max(highest, hero.Position().y - top);
        }
        world->Destroy(&hero.character->Owner());
        // A frame is run after Destroy so that the old hero is gone before the next call drops
        // another at the same place.
        Step();
        return highest;
    }
};

TEST_F(SpringboardsStairsTest, ASpringboardLaunchesHigherWhenJumpIsPressedDuringItsDelay) {
    CharacterTests::FlatFloor(*world);
    auto* board = Solid<SpringboardPlatform>("Board", {0, 0.25f}, {2, 0.5f});
    // Jump is first pressed a few frames after the landing, then held.
    int landed = -1;
    // Remembers the first frame in which the board holds a character. For a landing noticed in
    // frame 20 it gives NONE up to 22, DOWN in 23 and HELD from 24. Three frames are 0.05 s, well
    // inside the 0.2 s delay. `landed` is not reset, so the lambda suits a single run.
    auto pressAfterLanding = [&](int frame) {
        if (landed < 0 && board->character) landed = frame;
        if (landed < 0 || frame < landed + 3) return ButtonState::NONE;
        return frame == landed + 3 ? ButtonState::DOWN : ButtonState::HELD;
    };
    EXPECT_NEAR(LaunchHeight(*board, pressAfterLanding), 4.0f, 0.35f) << "jump pressed within 0.2 s";
    EXPECT_NEAR(LaunchHeight(*board, [](int) { return ButtonState::NONE; }), 2.0f, 0.35f) << "no press";
    // Held from before the landing: only counts when a held button is enough.
    auto heldThroughout = [](int frame) { return frame == 0 ? ButtonState::DOWN : ButtonState::HELD; };
    EXPECT_NEAR(LaunchHeight(*board, heldThroughout), 2.0f, 0.35f);
    board->pressJumpToGetHighJump = false;
    EXPECT_NEAR(LaunchHeight(*board, heldThroughout), 4.0f, 0.35f);
}

TEST_F(SpringboardsStairsTest, ASpringboardTakesOneFallingCharacterAndKeepsItFromJumpingItself) {
    auto* board = Solid<SpringboardPlatform>("Board", {0, 0}, {2, 0.5f});
    // Three characters because the board is tested for three roles: one it refuses for moving
    // upwards, one it accepts, and one that comes while it is occupied.
    KitTests::Puppet rising = MakePuppet(), waiting = MakePuppet(), other = MakePuppet();
    auto* air = rising.object->AddComponent<KitTests::FacingAir>();
    auto* ground = rising.object->AddComponent<KitTests::FacingGround>();
    Step();
    rising.character->SetVelocity({0, 3});
    EXPECT_FALSE(Collide(*board, *rising.character, RaycastType::FOOT)) << "jumping up through it";
    EXPECT_FALSE(board->character);
    EXPECT_TRUE(Collide(*board, *waiting.character, RaycastType::FOOT));
    EXPECT_EQ(board->character.Get(), waiting.character);
    // A further hit by the held character must return true again; refusing it as though the board
    // were occupied by someone else would make it lose its footing during the delay.
    EXPECT_TRUE(Collide(*board, *waiting.character, RaycastType::FOOT)) << "the waiting one stays";
    EXPECT_FALSE(Collide(*board, *other.character, RaycastType::FOOT)) << "one at a time";
    EXPECT_FALSE(Collide(*board, *waiting.character, RaycastType::SIDE_LEFT));
    // The answer depends on the kind of movement asked about: while the board holds the character,
    // air movement is skipped, which stops its own jump, and ground movement still runs.
    EXPECT_TRUE(board->SkipMovement(*waiting.character, *air));
    EXPECT_FALSE(board->SkipMovement(*waiting.character, *ground));
    // Walking off during the delay cancels the launch; the board takes the next one.
    board->UnParent(*waiting.character);
    EXPECT_FALSE(board->character);
    EXPECT_TRUE(Collide(*board, *other.character, RaycastType::FOOT));
}

TEST_F(SpringboardsStairsTest, ASpringboardShowsItsSprungSpriteForItsResetDelay) {
    CharacterTests::FlatFloor(*world);
    auto* board = Solid<SpringboardPlatform>("Board", {0, 0.25f}, {2, 0.5f});
    Engine::SceneObject* look = Object("Look");
    // The renderer sits on a child of the board, so this also shows that the board finds its
    // sprite there and not only on its own object.
    look->GetTransform().SetParent(&board->GetTransform());
    auto* renderer = look->AddComponent<Engine::SpriteRenderer>();
    const Engine::SpriteRef waiting = Engine::Sprites::Solid(8, 8, Engine::Color32(0, 200, 0));
    const Engine::SpriteRef sprung = Engine::Sprites::Solid(8, 8, Engine::Color32(200, 0, 0));
    renderer->sprite = waiting;
    board->sprungSprite = sprung;
    CharacterTests::PlayableCharacter hero = Playable({0, 1.5f});
    int fired = 0;
    board->Fired.Add([&](Engine::Component&, const CharacterEventArgs&) { ++fired; });
    // The loop ends in the frame of the launch, so the sprung sprite can be checked in that very
    // frame. The bound of 120 keeps a board that never fires from hanging the test; ASSERT_EQ then
    // stops it.
    for (int frame = 0; frame < 120 && fired == 0; ++frame) {
        Step();
        if (fired == 0) { EXPECT_EQ(renderer->sprite, waiting) << "frame " << frame; }
    }
    ASSERT_EQ(fired, 1);
    EXPECT_EQ(renderer->sprite, sprung) << "shown in the frame of the launch";
    // The reset waits 0.05 s of frame time: three frames.
    Step(2);
    EXPECT_EQ(renderer->sprite, sprung);
    // The looks at two and four frames enclose the third, in which the reset is due, without
    // fixing the exact frame.
    Step(2);
    EXPECT_EQ(renderer->sprite, waiting) << "back to its own look";
}

TEST_F(SpringboardsStairsTest, AHorizontalBoardReactsToItsLaunchingFaceOnly) {
    auto* board = Solid<HorizontalSpringboardPlatform>("Side Board", {0, 0}, {0.5f, 2});
    KitTests::Puppet puppet = MakePuppet();
    int fired = 0;
    board->Fired.Add([&](Engine::Component&, const CharacterEventArgs&) { ++fired; });
    Step();
    EXPECT_FALSE(Collide(*board, *puppet.character, RaycastType::SIDE_RIGHT));
    EXPECT_FALSE(Collide(*board, *puppet.character, RaycastType::FOOT));
    EXPECT_TRUE(Collide(*board, *puppet.character, RaycastType::SIDE_LEFT))
        << "its left side touches a board throwing right";
    // Launching waits out a delay of 0.2 s as well, with one frame to spare.
    Step(Frames(0.2f) + 1);
    EXPECT_FLOAT_EQ(puppet.character->Velocity().x, 25.0f);
    EXPECT_EQ(fired, 1);
    // The launch frees the board, which the checks below need: it has to be ready to take a
    // character again.
    EXPECT_FALSE(board->character);

    // The sign of springVelocity chooses the face. Now that the board throws left, only a
    // character touching with its right side is taken.
    board->springVelocity = -10;
    EXPECT_FALSE(Collide(*board, *puppet.character, RaycastType::SIDE_LEFT));
    EXPECT_TRUE(Collide(*board, *puppet.character, RaycastType::SIDE_RIGHT));
}

class StairsTest : public SpringboardsStairsTest {
protected:
    /// Rising stairs from (0, 0) to (5, 5) in five steps of one unit.
    Stairs* MakeStairs(Vec2 a = {0, 0}, Vec2 b = {5, 5}) {
        Engine::SceneObject* o = Object("Stairs");
        // The collider and its points are set in the same batch as Stairs, since the steps are
        // worked out from those two points.
        world->BeginBatch();
        o->AddComponent<Engine::EdgeCollider2D>()->SetPoints({a, b});
        Stairs* s = o->AddComponent<Stairs>();
        world->EndBatch();
        return s;
    }
};

TEST_F(StairsTest, StepsAreCountedFromTheLeftAndStoodOnAtTheirMiddle) {
    Stairs* rising = MakeStairs();
    Stairs* falling = MakeStairs({10, 5}, {15, 0});
    Step();
    EXPECT_EQ(rising->StepSize(), Vec2(1, 1));
    EXPECT_EQ(rising->StepDirection(), 1.0f);
    EXPECT_EQ(falling->StepDirection(), -1.0f);
    EXPECT_EQ(rising->LastStep(), 5);
    // Steps count from 1 to 5, and -1 means off the stairs.
    struct Case {
        float x;
        int step;
    };
    // With steps one unit wide, x = 1.5 is one full step in and so lies on step 2. The left edge,
    // x = 0, already belongs to step 1.
    for (const Case c : {Case{-0.1f, -1}, Case{0, 1}, Case{0.5f, 1}, Case{1.5f, 2}, Case{4.9f, 5}, Case{5.1f, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(rising->GetStepForPosition(Vec2{c.x, 0}), c.step);
    }
    // Step n is stood on at n - 0.5 units from the left end. On rising stairs its height is n. On
    // falling ones it goes down from the top: step 5 is at 5 - 4 = 1.
    EXPECT_EQ(rising->GetPositionForStep(1), Vec2(0.5f, 1));
    EXPECT_EQ(rising->GetPositionForStep(5), Vec2(4.5f, 5));
    EXPECT_EQ(falling->GetPositionForStep(1), Vec2(10.5f, 5)) << "the top step of falling stairs";
    EXPECT_EQ(falling->GetPositionForStep(5), Vec2(14.5f, 1));
}

TEST_F(StairsTest, StairsThatAreNotStairsSayWhyAndLetEveryRayThrough) {
    Stairs* flat = MakeStairs({0, 0}, {5, 0});
    KitTests::Puppet puppet = MakePuppet({1, 0});
    auto* air = puppet.object->AddComponent<KitTests::FacingAir>();
    puppet.character->Use(air);
    // In the air and moving down is the case in which valid stairs catch a character on any step,
    // so passing through here is due to the stairs being flat.
    puppet.character->SetVelocity({0, -3});
    Step();
    // ASSERT, not EXPECT, because the next line reads entry 0 and must not run on an empty list.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0],
              "The stairs collider doesn't look to define a valid set of stiars, both points have the same y value");
    EXPECT_EQ(flat->GetStepForPosition(Vec2{1, 0}), -1);
    auto* ray = Ray(RaycastType::FOOT);
    EXPECT_TRUE(flat->IgnoreCollision(*puppet.character, *ray));
}

// Rising stairs mounted at the bottom by walking direction, always at the top.
TEST_F(StairsTest, TheMountTableDecidesWhoLandsOnTheStairs) {
    Stairs* stairs = MakeStairs();
    stairs->bottomMountType = StairCollisionType::WALK_DIRECTION;
    KitTests::Puppet puppet = MakePuppet();
    auto* ground = puppet.object->AddComponent<KitTests::FacingGround>();
    auto* air = puppet.object->AddComponent<KitTests::FacingAir>();
    Step();
    struct Case {
        const char* what;
        float x;
        bool inAir;
        float vy;
        int facing;
        int vertical;
        StairCollisionType bottom;
        bool lands;
    };
    using T = StairCollisionType;
    // x selects the step: 0.5 is the bottom one, 2.5 the third and 4.5 the top. Only the bottom
    // mount type changes between rows; the top keeps the default it was created with, which also
    // accepts a character facing left.
    const Case cases[] = {
        {"walking right onto step 1 mounts", 0.5f, false, 0, 1, 0, T::WALK_DIRECTION, true},
        {"walking left past the bottom step passes", 0.5f, false, 0, -1, 0, T::WALK_DIRECTION, false},
        {"in the middle on the ground passes", 2.5f, false, 0, 1, 0, T::WALK_DIRECTION, false},
        {"at the top end it is mounted", 4.5f, false, 0, -1, 0, T::WALK_DIRECTION, true},
        {"falling onto any step lands", 2.5f, true, -2, 0, 0, T::WALK_DIRECTION, true},
        {"jumping up through passes", 2.5f, true, 2, 0, 0, T::WALK_DIRECTION, false},
        {"down held at the bottom passes", 0.5f, false, 0, 1, -1, T::WALK_DIRECTION, false},
        {"up-and-down mounting needs up", 0.5f, false, 0, 1, 0, T::WALK_DIRECTION_PLUS_UP_DOWN, false},
        {"... and takes it with up", 0.5f, false, 0, 1, 1, T::WALK_DIRECTION_PLUS_UP_DOWN, true},
        {"always mounts anywhere", 2.5f, false, 0, -1, 0, T::ALWAYS, true},
    };
    auto* feet = Ray(RaycastType::FOOT);
    auto* head = Ray(RaycastType::HEAD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stairs->bottomMountType = c.bottom;
        puppet.character->GetTransform().SetPosition({c.x, 0, 0});
        // The ray is tied to the puppet's transform so that it lies at the character's own x, as a
        // real foot ray would.
        feet->SetTransform(&puppet.character->GetTransform());
        // The two pointers have different types, so one is cast to the common base; the
        // conditional expression has no single type otherwise.
        puppet.character->Use(c.inAir ? static_cast<Movement*>(air) : ground);
        // Both movements get the facing, so it is right whichever of them is in use.
        ground->facing = air->facing = c.facing;
        puppet.character->SetVelocity({0, c.vy});
        puppet.input->verticalDigital = c.vertical;
        // IgnoreCollision answers the reverse of landing, hence the negation.
        EXPECT_EQ(!stairs->IgnoreCollision(*puppet.character, *feet), c.lands);
        EXPECT_TRUE(stairs->IgnoreCollision(*puppet.character, *head)) << "only feet land on stairs";
    }
    // A foot ray far from the character's own x does not count.
    puppet.character->Use(ground);
    ground->facing = 1;
    puppet.character->GetTransform().SetPosition({0.5f, 0, 0});
    // The last row left the mount type at ALWAYS, which accepts a character on any step. The
    // refusal below can therefore only come from the ray being 0.4 units to the side.
    feet->SetExtent({0.4f, 0});
    EXPECT_TRUE(stairs->IgnoreCollision(*puppet.character, *feet));
}

TEST_F(SpringboardsStairsTest, PassThroughPlatformsFilterTheirRays) {
    auto* ledge = Solid<IgnoreColliderPlatform>("Ledge", {0, 0}, {2, 0.5f});
    auto* depth = Solid<DepthPlatform>("Far Walkway", {4, 0}, {2, 0.5f});
    auto* loop = Solid<LoopPlatform>("Loop", {8, 0}, {2, 0.5f});
    auto* trapdoor = Solid<TrapdoorPlatform>("Trapdoor", {12, 0}, {2, 0.5f});
    auto* switcher = Solid<DepthSwitchPlatform>("Switch", {16, 0}, {2, 0.5f});
    ledge->ignoreHead = true;
    ledge->ignoreRight = true;
    depth->zLayer = 1;
    switcher->movingRightLayer = 1;
    switcher->movingLeftLayer = 2;
    KitTests::Puppet puppet = MakePuppet();
    auto* air = puppet.object->AddComponent<KitTests::FacingAir>();
    auto* ground = puppet.object->AddComponent<KitTests::FacingGround>();
    Step();
    // Exactly one warning for five platforms: only the ledge asks for an edge collider, and Solid
    // has given it another kind.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Ignore collision platforms should use an edge collider"}));
    struct Case {
        RaycastType type;
        bool ignored;
    };
    // Head and right side are ignored because those two flags were set above; feet and left side
    // still collide.
    for (const Case c : {Case{RaycastType::FOOT, false}, Case{RaycastType::HEAD, true},
                         Case{RaycastType::SIDE_LEFT, false}, Case{RaycastType::SIDE_RIGHT, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(ledge->IgnoreCollision(*puppet.character, *Ray(c.type)), c.ignored);
    }
    auto* feet = Ray(RaycastType::FOOT);
    EXPECT_TRUE(depth->IgnoreCollision(*puppet.character, *feet)) << "layer 0 passes a layer-1 walkway";
    // Moving the puppet to the walkway's own layer is all that makes the same ray count.
    puppet.character->SetZLayer(1);
    EXPECT_FALSE(depth->IgnoreCollision(*puppet.character, *feet));

    puppet.character->GetTransform().SetRotation(30);
    EXPECT_TRUE(loop->SkipMovement(*puppet.character, *air)) << "no jumping at 30 degrees";
    EXPECT_FALSE(loop->SkipMovement(*puppet.character, *ground));
    // The limit is reached at 30 itself, and 29 degrees the other way is still within it.
    puppet.character->GetTransform().SetRotation(-29);
    EXPECT_FALSE(loop->SkipMovement(*puppet.character, *air));

    EXPECT_FALSE(trapdoor->IgnoreCollision(*puppet.character, *feet)) << "closed";
    trapdoor->Activate(nullptr);
    EXPECT_TRUE(trapdoor->IgnoreCollision(*puppet.character, *feet)) << "open";

    int fired = 0;
    switcher->Fired.Add([&](Engine::Component&, const CharacterEventArgs&) { ++fired; });
    puppet.character->SetVelocity({2, 0});
    // False here does not mean that nothing happened: the switch acts on the hit but does not hold
    // the character.
    EXPECT_FALSE(Collide(*switcher, *puppet.character, RaycastType::FOOT));
    EXPECT_EQ(puppet.character->ZLayer(), 1);
    puppet.character->SetVelocity({-2, 0});
    Collide(*switcher, *puppet.character, RaycastType::FOOT);
    // The horizontal direction picks the layer: 2 for moving left. The puppet was already on layer
    // 1 at the first hit, so it is the count of two below that shows that hit was acted on as
    // well.
    EXPECT_EQ(puppet.character->ZLayer(), 2);
    EXPECT_EQ(fired, 2);
}

TEST_F(SpringboardsStairsTest, AnOpenedTrapdoorDropsItsRider) {
    auto* trapdoor = Solid<TrapdoorPlatform>("Trapdoor", {0, 0.25f}, {4, 0.5f});
    // 0.5 is the top of the trapdoor: its centre at 0.25 plus half its height of 0.5. The hero
    // starts standing, with no fall to wait for.
    CharacterTests::PlayableCharacter hero = Playable({0, 0.5f});
    Step(30);
    EXPECT_NEAR(hero.Position().y, 0.5f, 1e-3f) << "stands on it while closed";
    trapdoor->Activate(nullptr);
    Step(30);
    // The trapdoor's underside is at 0, so below -1 the hero has left it entirely. No floor is
    // laid in this test, so nothing stops the fall.
    EXPECT_LT(hero.Position().y, -1.0f) << "falls through once open";
}

}  // namespace
