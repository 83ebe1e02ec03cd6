/*
 * Plays the far eastern stretch of the gameplay level, about x 1505 to 1591, with key presses and
 * checks that its set pieces react. A test puts the hero at a world position, holds or taps keys,
 * steps the game until a condition holds or a time limit passes, then reads positions, components
 * and active flags from the scene. Most set pieces are set off through one helper that re-equips
 * the hero with a sword and swings once. What a hit destroys is looked up again by path
 * afterwards, while objects that live on are followed through the pointer taken at the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Tilemap.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "world/setpieces/HouseLevelManager.hpp"
#include "world/setpieces/SpecialTransparentCover.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The gardens of the shipped gameplay scene, played through the keyboard at 60 frames a second.
class GameplayGardens : public TestSupport::PlayedRunLevel {
protected:
    /// With PIXELRUN_SHOT_DIR set, keeps the picture of the hero's surroundings.
    void Shot(const std::string& name) {
        // Without the variable or a main camera this returns before the extra render, so an
        // ordinary run draws and writes nothing here.
        const char* dir = std::getenv("PIXELRUN_SHOT_DIR");
        if (!dir || !Camera::Main()) return;
        systems.render->Render(*world);
        systems.render->GetFramebuffer().GetImage().SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    // Inactive ones too: found from the region's object down.
    SceneObject* Object(const std::string& path) const {
        // The result is null when the region or the path below it is missing. It is also null once
        // an object is destroyed or moved to another parent, so a second lookup can serve as proof
        // that something is gone.
        SceneObject* gardens = world->Find("Level World/Gardens");
        Transform* t = gardens ? gardens->GetTransform().Find(path) : nullptr;
        return t ? &t->Owner() : nullptr;
    }
    // The hero with the sword at x, facing right, then one swing.
    void SwingFrom(float x) {
        // Respawn is used rather than Place because it also sets the items the hero carries. The
        // short tap of the right arrow turns him towards the target while leaving him nearly at x.
        // The helper returns soon after X is pressed, so callers step on before they look at what
        // the blow did.
        hero->Respawn({x, 0}, {ItemTypes::Sword});
        Step(10);
        Press(KeyCode::RightArrow, 1);
        Step(5);
        Press(KeyCode::X, 2);
    }
};

TEST_F(GameplayGardens, ThePortalOnTheLeverHallsFloorLeadsIntoTheGardensAndBack) {
    // The walk starts at 546 and ends past 547.6, within half a unit of the portal at 548, where X
    // can use it.
    Place({546, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 547.6f; }, 2));
    Press(KeyCode::X, 2);
    ASSERT_TRUE(StepUntil([&] { return std::abs(At().x - 1505) < 1; }, 3)) << At().x;
    StepSeconds(1);
    // No walking happens between the two presses of X: the hero arrives within reach of the portal
    // that leads back.
    Press(KeyCode::X, 2);
    ASSERT_TRUE(StepUntil([&] { return std::abs(At().x - 548) < 1; }, 3)) << At().x;
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayGardens, TheSwordCutsTheSignPostIntoTwoFallingHalvesThatShareItsText) {
    SceneObject* left = Object("Sign Post/Left Half");
    SceneObject* right = Object("Sign Post/Right Half");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Both halves exist from the start and wait inactive, so the cut is seen by their becoming
    // active and not by new objects appearing.
    EXPECT_FALSE(left->ActiveSelf()) << "whole at first";
    Place({1509, 0});
    StepSeconds(1);
    Shot("gardens-gate");
    SwingFrom(1509);
    ASSERT_TRUE(StepUntil([&] { return left->ActiveSelf() && right->ActiveSelf(); }, 2)) << "cut";
    const std::string a = left->GetComponentInChildren<DisplayChat>()->TextToDisplay();
    const std::string b = right->GetComponentInChildren<DisplayChat>()->TextToDisplay();
    const std::string text = "Welcome to the gardens. Keep off the grass!";
    // These must stop the test: with fewer than three characters, size() - 3 would wrap round to a
    // huge unsigned number in the lines below.
    ASSERT_GE(a.size(), 3u);
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(a.substr(a.size() - 3), "...");
    EXPECT_EQ(b.substr(0, 3), "...");
    EXPECT_EQ(a.substr(0, a.size() - 3) + b.substr(3), text) << "the halves together are the sign";
    // The sign has 43 characters and 43 / 2 is 21, so the left half reads "Welcome to the
    // garden..." and the right half "...s. Keep off the grass!" with the remaining 22.
    EXPECT_EQ(a.size() - 3, text.size() / 2);
    const float leftHigh = left->GetTransform().Position().y;
    StepSeconds(1);
    EXPECT_LT(left->GetTransform().Position().y, leftHigh) << "the halves fall";
    // The half no longer hangs under the sign post, so its old path would not find it. The pointer
    // taken before the cut is what still reaches it.
    EXPECT_EQ(left->GetTransform().Parent(), nullptr) << "loose of the post";
}

TEST_F(GameplayGardens, WalkingThroughTheLawnSwaysTheGrassAndTheSwordCutsIt) {
    auto* mesh = Object("Lawn/Grass 2")->GetComponent<MeshFilter>();
    ASSERT_NE(mesh, nullptr);
    // Vertex 1 belongs to the moving top of the tuft and vertex 0 to its root. The copy of the
    // resting position is the measure for both the sway and the return.
    const Vec3 rest = mesh->vertices[1];
    Place({1513, 0});
    bool swayed = false;
    Hold(KeyCode::RightArrow);
    StepUntil([&] {
        // The flag stays set once any frame shows more than 0.01 of movement. The tuft swings back
        // to rest, so a single look at the end of the walk could miss it.
        swayed = swayed || std::abs(mesh->vertices[1].x - rest.x) > 0.01f || std::abs(mesh->vertices[1].y - rest.y) > 0.01f;
        return At().x > 1517;
    }, 3);
    Let(KeyCode::RightArrow);
    EXPECT_TRUE(swayed) << "the tuft's top moves as the hero goes through";
    StepSeconds(3.5f);
    EXPECT_NEAR(mesh->vertices[1].x, rest.x, 1e-4f) << "and comes to rest";
    EXPECT_NEAR(mesh->vertices[0].y, 0, 1e-4f) << "the roots stay";

    // Checked before the swing so that the null after it means the tuft was cut, not that the path
    // was wrong.
    ASSERT_NE(Object("Lawn/Grass 6"), nullptr);
    SwingFrom(1519.2f);
    StepSeconds(0.5f);
    EXPECT_EQ(Object("Lawn/Grass 6"), nullptr) << "cut";
    // The puff is searched for in the whole world because it is not part of the gardens' own
    // objects.
    EXPECT_NE(world->Find("Grass Shards(Clone)"), nullptr) << "in a puff of blades";
}

TEST_F(GameplayGardens, AHitSendsTheCrateFlyingWithTheRobinOnIt) {
    SceneObject* crate = Object("Crate");
    SceneObject* robin = Object("Robin");
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(robin, nullptr);
    const float start = crate->GetTransform().Position().x;
    // The hero stands 1.2 units west of the crate, near enough for the blade, so the blow drives
    // it east.
    SwingFrom(start - 1.2f);
    StepSeconds(1.5f);
    EXPECT_GT(crate->GetTransform().Position().x, start + 0.5f) << "away from the blow";
    // The robin's place is half a unit above the crate's position. Matching it to a thousandth
    // after the flight shows that the bird was carried along and not left behind.
    const Vec3 seat = crate->GetTransform().Position() + Vec3{0, 0.5f, 0};
    EXPECT_NEAR(robin->GetTransform().Position().x, seat.x, 1e-3f);
    EXPECT_NEAR(robin->GetTransform().Position().y, seat.y, 1e-3f);
}

TEST_F(GameplayGardens, TheSwordFellsTheVineIntoABridgeOverTheSunkenBed) {
    SceneObject* bridge = Object("Vine Bridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_FALSE(bridge->ActiveSelf());
    SwingFrom(1532.2f);
    ASSERT_TRUE(StepUntil([&] { return bridge->ActiveSelf(); }, 2)) << "the first segment down";
    // Each segment is the child of the one before it, so turning one carries all that follow.
    // Segment 4 is the end of the chain and its position shows how the whole vine lies.
    auto* last = Object("Huge Vine/Segment 1/Segment 2/Segment 3/Segment 4");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetComponent<BoxCollider2D>()->Enabled());
    StepSeconds(2);
    Shot("gardens-vine");
    EXPECT_FALSE(Object("Huge Vine/Segment 1/Segment 2/Segment 3/Segment 4/Leaves")->ActiveInHierarchy());
    const Vec3 tip = last->GetTransform().Position();
    // The end should rest at 1533 + 4.5 = 1537.5 at floor height, which needs every joint to have
    // come down flat.
    EXPECT_NEAR(tip.x, 1533 + 4.5f, 0.05f) << "lying east over the bed";
    EXPECT_NEAR(tip.y, 0, 0.05f);
    // The walk goes on to 1540, beyond the vine's end at 1537.5, so the hero has to cross its full
    // length.
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 1540; }, 4)) << "across";
    EXPECT_GT(At().y, -0.5f) << "over the bed, not in it";
}

TEST_F(GameplayGardens, HittingTheGardenerSilencesTheMusic) {
    // Without a director at the start, the null after the blow would prove nothing.
    ASSERT_NE(world->FindObjectOfType<MusicDirector>(), nullptr);
    SwingFrom(1546.9f);
    StepSeconds(0.5f);
    EXPECT_EQ(world->FindObjectOfType<MusicDirector>(), nullptr);
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayGardens, EachStepAlongTheFlowerBedOpensTheNextBloom) {
    SceneObject* bed = Object("Flower Bed");
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(bed->GetTransform().ChildCount(), 3u) << "the blooms are made when the level starts";
    // Counts the blooms that are active at the moment of the call. All three exist from the start,
    // so the child count itself stays the same.
    auto open = [&] {
        int n = 0;
        for (const Transform* child : bed->GetTransform().Children()) n += child->Owner().ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(open(), 0);
    Place({1551, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 1553; }, 2));
    EXPECT_EQ(open(), 1);
    EXPECT_TRUE(bed->GetTransform().GetChild(0)->Owner().ActiveSelf()) << "the first one first";
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 1557.5f; }, 3));
    EXPECT_EQ(open(), 3);
    // Walking back over the same ground must neither close a bloom nor count as a new step.
    WalkUntil(KeyCode::LeftArrow, [&] { return At().x < 1552; }, 3);
    EXPECT_EQ(open(), 3) << "each step opens one bloom once";
}

TEST_F(GameplayGardens, InsideTheCottageTheFrontFadesAndTheLoftShows) {
    auto* front = Object("Cottage Front")->GetComponent<SpecialTransparentCover>();
    auto* house = Object("Cottage")->GetComponent<HouseLevelManager>();
    ASSERT_NE(front, nullptr);
    ASSERT_NE(house, nullptr);
    Tilemap* roof = house->coverTilemap();
    ASSERT_NE(roof, nullptr);
    const Vec3 corner = house->GetTransform().Position();
    // Tells whether the cottage's cover has a tile in the given row above its corner. The point
    // tested is the middle of a cell, 3.5 across and row + 0.5 up, so that rounding at a cell's
    // edge cannot pick a neighbour. Row 4, for example, is tested at 4.5 above the corner.
    auto roofed = [&](int row) {
        int x = 0, y = 0;
        roof->WorldToCell({corner.x + 3.5f, corner.y + static_cast<float>(row) + 0.5f}, x, y);
        return roof->HasTile(x, y);
    };
    ASSERT_TRUE(roofed(4)) << roof->width << "x" << roof->height << " " << roof->GetTile(3, 4) << " at "
                           << roof->GetTransform().Position().x << "," << roof->GetTransform().Position().y;
    EXPECT_FLOAT_EQ(front->Opacity(), 1);
    Place({1560, 0});
    ASSERT_TRUE(WalkUntil(KeyCode::RightArrow, [&] { return At().x > 1565; }, 3));
    // The fade takes time, so the opacity is read 0.6 seconds after the hero has crossed the
    // threshold, here and on the way out.
    StepSeconds(0.6f);
    Shot("gardens-cottage");
    EXPECT_LT(front->Opacity(), 0.05f) << "the hero inside shows";
    EXPECT_FALSE(roofed(3));
    EXPECT_FALSE(roofed(5));
    WalkUntil(KeyCode::LeftArrow, [&] { return At().x < 1559; }, 3);
    StepSeconds(0.6f);
    EXPECT_GT(front->Opacity(), 0.95f) << "and hides him again outside";
    EXPECT_FALSE(roofed(4)) << "the loft stays open";
}

TEST_F(GameplayGardens, TheCrateKnockedIntoTheHangingFlowerBoxDropsIt) {
    SceneObject* planter = Object("Hanging Planter");
    SceneObject* crate = Object("Crate");
    ASSERT_NE(planter, nullptr);
    ASSERT_NE(crate, nullptr);
    const float high = planter->GetTransform().Position().y;
    Place({crate->GetTransform().Position().x - 2, 0});
    // A second with the hero near but not striking shows that the planter does not come down by
    // itself.
    StepSeconds(1);
    EXPECT_NEAR(planter->GetTransform().Position().y, high, 1e-3f) << "it hangs";
    // The crate's position is read afresh, so the swing starts from where it stands now.
    SwingFrom(crate->GetTransform().Position().x - 1.2f);
    StepSeconds(2);
    EXPECT_LT(planter->GetTransform().Position().y, 0.5f) << "down on the floor";
}

TEST_F(GameplayGardens, TheButterflyGoesWithTheVinesLeaves) {
    SceneObject* butterfly = Object("Butterfly");
    ASSERT_NE(butterfly, nullptr);
    Step(3);
    EXPECT_TRUE(butterfly->ActiveSelf());
    Place({1532.2f, 0});
    // The wait before the swing lets the view settle for the picture. SwingFrom then respawns the
    // hero at the same x.
    StepSeconds(1);
    Shot("gardens-lawn-and-vine");
    SwingFrom(1532.2f);
    StepSeconds(0.5f);
    EXPECT_FALSE(butterfly->ActiveSelf()) << "the leaves fall with the vine";
}

TEST_F(GameplayGardens, TheMazeHedgeTurnsTheHeroBackToItsEntrance) {
    Place({1587, 0});
    float farthest = 0;
    bool turned = WalkUntil(KeyCode::RightArrow, [&] {
        // The hero is moved back during the walk, so the farthest point has to be kept frame by
        // frame. Requiring more than 1588 means he went on from 1587 before his return to about
        // 1582 counts.
        farthest = std::max(farthest, At().x);
        return farthest > 1588 && std::abs(At().x - 1582) < 0.3f;
    }, 3);
    EXPECT_TRUE(turned) << "at " << At().x;
    EXPECT_LT(farthest, 1591) << "never into the hedge";
}

}  // namespace
