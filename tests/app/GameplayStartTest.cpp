/*
 * Checks the opening stretch of the level and how progress shows in it: speech balloons, the
 * sword's milestone, the markers of the endings and the scenery that depends on endings already
 * unlocked. Two fixtures share the scenery table and its helpers: one plays a new slot, the other
 * unlocks the table's endings before the scene loads. Tests hold keys or place the hero, step
 * until a condition is met, then read the level's objects and the progression service.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/endings/EndingPointsManager.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace {

using namespace Engine;
using namespace Brem;

// The start of the shipped run's level, played through the keyboard at 60 frames a second on a
// new slot, from the hero out of bed.
class GameplayStart : public TestSupport::PlayedRunLevel {
protected:
    // Gives null when the object or its component is missing, so a test should assert it once
    // before using the result.
    CinematicManager* FirstLook() {
        SceneObject* o = world->Find("Cinematics/First Look");
        return o ? o->GetComponent<CinematicManager>() : nullptr;
    }
    // Needs the balloon's instance and its image to exist; the test asserts the instance before
    // the first call.
    float BalloonFill() { return ChatManager::Instance()->chatImage.Get()->FillAmount(); }
};

TEST_F(GameplayStart, TheOldManTalksInTheBalloonUntilTheFirstCinematicHidesIt) {
    ChatManager* balloon = ChatManager::Instance();
    ASSERT_NE(balloon, nullptr) << "the level has its speech balloon";
    ASSERT_NE(FirstLook(), nullptr);
    ASSERT_FALSE(balloon->Displaying());

    // The key stays down through both waits, so one walk carries him first into the old man's talk
    // and then into the cinematic.
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return balloon->Displaying(); }, 2)) << "at x " << At().x;
    EXPECT_EQ(balloon->text.Get()->text, "Come closer, young one!");
    EXPECT_EQ(balloon->CurrentChat()->Requester(), world->Find("Scenery/Old Man"));
    // A fill above zero here gives the later check for zero its meaning: the cinematic has to
    // empty a balloon that was filling.
    ASSERT_TRUE(StepUntil([&] { return BalloonFill() > 0; }, 0.5f)) << "the balloon fills";

    ASSERT_TRUE(StepUntil([&] { return FirstLook()->Playing(); }, 2)) << "at x " << At().x;
    Let(KeyCode::RightArrow);
    Step(30);
    // Half a second in, the cinematic must still be running, or the hidden balloon could be due to
    // its end rather than its start.
    ASSERT_TRUE(FirstLook()->Playing());
    EXPECT_FALSE(balloon->Displaying()) << "the cinematic hides the balloon";
    EXPECT_FLOAT_EQ(BalloonFill(), 0);
}

TEST_F(GameplayStart, CarryingTheSwordAwayGrantsItsMilestoneAndGrowsTheCorpseFlower) {
    auto progression = Core::Get<Services::IProgressionService>();
    // Searched for under its parent's transform; the flower is found here although it is still
    // inactive.
    Transform* found = world->Find("Progress")->GetTransform().Find("Corpse Flower");
    ASSERT_NE(found, nullptr);
    SceneObject* flower = &found->Owner();
    ASSERT_FALSE(progression->IsMilestoneUnlocked(MilestoneTypes::PickSwordFromGuardCorpse));
    EXPECT_FALSE(flower->ActiveSelf()) << "no flower before the sword is taken";

    Place({11.5f, 0});  // past the first cinematic's area
    // Over the sword and on: the pickup holds the hero a moment while it shows the sword.
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x > 16; }, 8)) << "at x " << At().x;
    Let(KeyCode::RightArrow);
    // A few frames for the milestone and the flower to settle before they are read.
    Step(5);
    EXPECT_TRUE(progression->IsMilestoneUnlocked(MilestoneTypes::PickSwordFromGuardCorpse));
    EXPECT_TRUE(flower->ActiveSelf()) << "the flower grows as the milestone is reached";
}

TEST_F(GameplayStart, EveryEndingPlacedInTheLevelHasItsMarkerAtALauncherOfIt) {
    ASSERT_NE(EndingPointsManager::instance(), nullptr);
    std::vector<EndLauncher*> launchers;
    world->FindObjectsOfType(launchers, true);
    // Taken before any key is pressed, so it equals the position of launchers that sit on the hero
    // himself.
    const Vec2 heroStart = At();
    // One ending can have several launchers, so their positions are grouped by ending and the
    // marker is compared with the whole group.
    std::map<EndingTypes, std::vector<Vec2>> places;
    for (EndLauncher* launcher : launchers)
        if (launcher->ending != EndingTypes::None)
            places[launcher->ending].push_back(launcher->GetTransform().Position2D());
    // Guards against an empty or half-loaded level, where the loop below would pass with little to
    // check.
    ASSERT_GT(places.size(), 40u);
    for (const auto& [ending, at] : places) {
        EndingPositionMarker* marker = EndingPointsManager::GetMarker(ending);
        ASSERT_NE(marker, nullptr) << static_cast<int>(ending);
        EXPECT_EQ(marker->endingType, ending);
        bool placedAtOne = false;
        for (Vec2 p : at) {
            // A bare launcher, or one the hero carries, has no place of its own.
            if (p == Vec2{} || p == heroStart) placedAtOne = marker->undefindedPosition;
            // A marker with a place must lie less than 1.5 units from the launcher on both axes:
            // for a launcher at (100, 5), a marker at (101.2, 4) matches, one at (101.5, 5) does
            // not.
            const Vec2 m = marker->GetTransform().Position2D();
            if (!marker->undefindedPosition && std::abs(m.x - p.x) < 1.5f && std::abs(m.y - p.y) < 1.5f)
                placedAtOne = true;
        }
        EXPECT_TRUE(placedAtOne) << "ending " << static_cast<int>(ending) << " points elsewhere";
    }
    // Every ending answers, with a place or without one: the hint list never meets a gap.
    for (int v = 1; v <= 101; ++v)
        EXPECT_NE(EndingPointsManager::GetMarker(static_cast<EndingTypes>(v)), nullptr) << v;
    // Covers the lookups of both loops: none may have logged this error.
    EXPECT_FALSE(console.Contains(ConsoleLevel::Error, "has no marker"));
}

TEST_F(GameplayStart, TheSignByThePoolsExitSaysTheSpikesEndTheRun) {
    Place({47.5f, 0});  // on the step out of the water
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return ChatManager::Instance()->Displaying(); }, 1.5f)) << "at x " << At().x;
    Let(KeyCode::RightArrow);
    EXPECT_EQ(ChatManager::Instance()->text.Get()->text, "Spikes ahead! One touch ends the run.");
    // The key was let go in the frame the balloon appeared, so this is where he starts reading: at
    // most 7.5 units from where he was placed.
    EXPECT_LT(At().x, 55) << "read with the whole stretch to the spikes still ahead";
}

// Scenery that tells of the endings a slot has seen: each piece stays away until its ending is
// unlocked, and shows in every run from then on.
struct EndingScenery {
    // Name of the piece under the "Scenery" object, as SceneryPiece looks it up.
    const char* path;
    EndingTypes ending;
    bool byPicture;  // the piece changes its picture rather than showing up
};
// Both scenery tests and the fixture that unlocks endings loop over this table, so a new row is
// checked before and after its ending without further code.
const EndingScenery kEndingScenery[] = {
    {"Spikes Bones", EndingTypes::FallIntoSpikes, false},
    {"Cliff Cross", EndingTypes::JumpOffTheCliff, false},
    {"Bomb Sign", EndingTypes::CaughtByOwnBomb, true},
};

// Gives null for an unknown piece, but "Scenery" itself must exist.
SceneObject* SceneryPiece(World& world, const char* name) {
    Transform* t = world.Find("Scenery")->GetTransform().Find(name);
    return t ? &t->Owner() : nullptr;
}

// The sprite's name, or an empty string when there is no renderer or no sprite.
std::string Picture(SceneObject& o) {
    SpriteRenderer* r = o.GetComponent<SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
}

TEST_F(GameplayStart, SceneryOfEndingsNotSeenYetStaysAway) {
    for (const EndingScenery& piece : kEndingScenery) {
        SceneObject* o = SceneryPiece(*world, piece.path);
        ASSERT_NE(o, nullptr) << piece.path;
        if (piece.byPicture) {
            // An empty name would pass the next check without proving anything, since "Scorched"
            // is never found in it; so a picture must be there first.
            ASSERT_FALSE(Picture(*o).empty()) << piece.path;
            EXPECT_EQ(Picture(*o).find("Scorched"), std::string::npos) << piece.path;
        } else {
            EXPECT_FALSE(o->ActiveSelf()) << piece.path;
        }
    }
}

// The start on a slot that has seen those endings.
class GameplayAfterEndings : public TestSupport::PlayedGameplay {
protected:
    // The endings are unlocked after the game starts, when the progression service is available,
    // and before the scene loads, so the scenery meets them as already seen.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        for (const EndingScenery& piece : kEndingScenery)
            Core::Get<Services::IProgressionService>()->UnlockEnding(piece.ending);
        ASSERT_TRUE(LoadGameplay());
        Step();
    }
};

TEST_F(GameplayAfterEndings, SceneryOfTheSeenEndingsShows) {
    for (const EndingScenery& piece : kEndingScenery) {
        SceneObject* o = SceneryPiece(*world, piece.path);
        ASSERT_NE(o, nullptr) << piece.path;
        // Holds for both kinds: a piece that changes its picture must be active as well.
        EXPECT_TRUE(o->ActiveSelf()) << piece.path;
        if (piece.byPicture) {
            EXPECT_NE(Picture(*o).find("Scorched"), std::string::npos) << piece.path;
        }
    }
    EXPECT_LT(SceneryPiece(*world, "Spikes Bones")->GetTransform().Position2D().x, 60) << "before the spikes";
}

}  // namespace
