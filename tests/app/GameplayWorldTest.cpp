/*
 * Plays the items, the cannon and the respawn pedestal of the gameplay scene from key presses to
 * their outcome. A typical test places the hero short of an item, walks him over it, waits until
 * the controls are back and then presses the action key where the item has something to act on.
 * Results are read from the world, from the session and from a recording ending service, which
 * collects the endings that are finalized. An empty record therefore means that the run goes on,
 * and tests of fatal outcomes wait for its first entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "app/GameSystems.hpp"
#include "character/core/Character.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/Resources.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem_Boomerang.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "support/EngineFixture.hpp"
#include "world/breakers/PotBraker.hpp"
#include "world/hazards/Boulder.hpp"
#include "world/hazards/BoulderManager.hpp"
#include "world/interactables/PedestalManager.hpp"
#include "world/interactables/WhistlePedestal.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The shipped gameplay scene as the executable runs it, played through the keyboard at 60 frames
// a second: each item is picked up on the way to what it acts on, and used there.
class GameplayWorld : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        // Provided before the level loads, so that whatever asks for the ending service from then
        // on gets the recorder. The factory captures its own shared pointer to the same object
        // that the tests read through `endings`.
        Core::Provide<IEndingService>([e = endings] { return e; });
        LoadLevel();
        // A fresh run wakes the hero in his bed; the tests play from when he is up.
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    // Called by SetUp and again by the whistle test for a second run, so `camera` is looked up
    // anew after each load instead of being kept from the scene before.
    void LoadLevel() {
        ASSERT_TRUE(LoadGameplay());
        // Long stretches are not looked at: the camera stops drawing (the run does not depend on it).
        camera = Camera::Main();
        if (camera) camera->SetEnabled(false);
        Step();
    }

    /// Holds a key for a number of frames, lets it go and steps once more.
    void Press(KeyCode key, int frames = 1) {
        // The qualified name reaches the base fixture's version; without it this method would call
        // itself without end.
        PlayedGameplay::Press(key, frames);
        Step();
    }
    // Picking up an item and being loaded into the cannon both take the controls away for a while,
    // so tests wait for this before the next key, or wait for its loss as the sign that the cannon
    // has the hero.
    bool HasControl() const { return hero->InputState() == HeroInputState::Enabled; }
    /// Walks right from `from` until the item of `kind` is picked and the pick-up is over.
    void WalkRightAndPick(float from, ItemTypes kind) {
        // `from` has to lie to the left of the item, on the floor at height 0 and within six
        // seconds' walk of it.
        Place({from, 0});
        Hold(KeyCode::RightArrow);
        ASSERT_TRUE(StepUntil([&] { return hero->HasItem(kind); }, 6));
        Let(KeyCode::RightArrow);
        ASSERT_TRUE(StepUntil([&] { return HasControl(); }, 4)) << "the pick-up is over";
    }
    /// Walks on in the key's direction until `done`, then lets go.
    ISessionService& Session() { return *Core::Get<ISessionService>(); }
    /// With PIXELRUN_SHOT_DIR set, keeps the picture of the hero's surroundings (the camera is let
    /// settle first, so only then does it cost game time).
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PIXELRUN_SHOT_DIR");
        if (!dir || !camera) return;
        camera->SetEnabled(true);
        // Ninety frames are 1.5 seconds at 60 frames a second, during which the level goes on
        // running; a shot taken between two timed steps lengthens the time between them by that
        // much.
        Step(90);
        systems.render->Render(*world);
        systems.render->GetFramebuffer().GetImage().SavePng(std::filesystem::path(dir) / (name + ".png"));
        camera->SetEnabled(false);
    }

    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
    Camera* camera = nullptr;
};

TEST_F(GameplayWorld, TheShovelDigsThroughTheDirtIntoTheHoleWithTheCompass) {
    WalkRightAndPick(68, ItemTypes::Shovel);
    // The shovel lies farther right than the dirt, so the hero is put back to the left of it and
    // walks onto it from there.
    Place({50, 0});
    ASSERT_TRUE(WalkUntil(
        KeyCode::RightArrow, [&] { return At().x > 52.4f; }, 3));
    Step(5);
    ASSERT_NEAR(At().y, 0, 0.05f) << "the dirt holds the hero up";
    auto* dirt = world->Find("Level World/Dirt")->GetComponent<Tilemap>();
    // Cell (0, 0) is the one under the hero once he has passed x 52.4. Its neighbour (1, 0) is
    // checked after the dig, to show that only the cell below him went.
    ASSERT_TRUE(dirt->HasTile(0, 0));
    Shot("dirt-over-the-compass");
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Compass); }, 4)) << "down the hole onto the compass";
    EXPECT_FALSE(dirt->HasTile(0, 0));
    EXPECT_TRUE(dirt->HasTile(1, 0)) << "one cell a dig";
    EXPECT_LT(At().y, -1.5f);
    ASSERT_TRUE(StepUntil([&] { return HasControl(); }, 4));
    // Out of the hole again, on the way.
    Hold(KeyCode::RightArrow);
    // Twelve frames on the jump key, a fifth of a second, while the right arrow stays held, so
    // that the jump carries him out sideways.
    Press(KeyCode::Z, 12);
    // Both conditions are needed: passing x 55 in the air would not yet show that he has landed on
    // the floor beyond the hole.
    ASSERT_TRUE(StepUntil([&] { return At().x > 55 && character->Grounded(); }, 3));
    Let(KeyCode::RightArrow);
    EXPECT_NEAR(At().y, 0, 0.05f);
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayWorld, TheBombAgainstTheBoulderClearsTheWayToThePizza) {
    WalkRightAndPick(198, ItemTypes::Bomb);
    Hold(KeyCode::RightArrow);
    // Longer than the way to the boulder takes: it stops the hero, so the spare time only presses
    // him against it.
    StepSeconds(1.5f);
    Let(KeyCode::RightArrow);
    Step();
    EXPECT_LT(At().x, 204) << "the boulder stops the hero";
    ASSERT_NE(hero->currentBomb.Get(), nullptr) << "standing at the boulder";
    Shot("workshop-boulder");
    Press(KeyCode::X);
    ASSERT_NE(world->Find("Placed Bomb(Clone)"), nullptr);
    ASSERT_TRUE(WalkUntil(
        KeyCode::LeftArrow, [&] { return At().x < 199; }, 2))
        << "away from the fuse";
    // Outlasts the fuse: the next test finds the blast between 2.9 and 3.9 seconds after the bomb
    // is placed.
    StepSeconds(4);
    // The list holds the numbers of the removed boulders; number 0 is matched here with the
    // manager's first child, which has to be switched off.
    EXPECT_EQ(BoulderManager::Instance()->GetCurrentRemovedBoulders(), std::vector<int>{0});
    EXPECT_FALSE(BoulderManager::Instance()->GetTransform().GetChild(0)->Owner().ActiveSelf());
    ASSERT_TRUE(WalkUntil(
        KeyCode::RightArrow, [&] { return hero->HasItem(ItemTypes::Pizza); }, 4))
        << "the way is open";
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayWorld, StayingByTheBombEndsTheRunInItsBlast) {
    WalkRightAndPick(198, ItemTypes::Bomb);
    Hold(KeyCode::RightArrow);
    StepSeconds(1.5f);
    Let(KeyCode::RightArrow);
    Press(KeyCode::X);
    // Holds the fuse between two bounds: no ending may be recorded after 2.9 seconds, and one must
    // follow within the next second.
    StepSeconds(2.9f);
    EXPECT_TRUE(endings->finalized.empty());
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 1));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::CaughtByOwnBomb});
}

TEST_F(GameplayWorld, TheHookTakesTheWoodenCeilingAndTheHeroStepsOntoTheLedgeWithTheMap) {
    WalkRightAndPick(210, ItemTypes::Hook);
    ASSERT_TRUE(WalkUntil(
        KeyCode::RightArrow, [&] { return At().x > 214.3f; }, 3));
    Shot("wooden-ceiling");
    // A plain jump first, landed again before the hook is used, so that the height gained
    // afterwards can only come from the hook.
    Press(KeyCode::Z, 12);
    ASSERT_TRUE(StepUntil([&] { return character->Grounded(); }, 2));
    EXPECT_LT(At().y, 0.05f) << "a jump does not reach the ledge";
    Press(KeyCode::X);
    // The ledge is at 4.5, so a height above 5 leaves the hero clear of its edge and he can walk
    // right onto it.
    ASSERT_TRUE(StepUntil([&] { return At().y > 5; }, 2)) << "pulled up under the ceiling";
    ASSERT_TRUE(StepUntil([&] { return HasControl(); }, 2));
    ASSERT_TRUE(WalkUntil(
        KeyCode::RightArrow, [&] { return hero->HasItem(ItemTypes::Map); }, 4));
    // The map may be picked up before he has landed, so the height is compared only once he is on
    // the ground.
    ASSERT_TRUE(StepUntil([&] { return character->Grounded(); }, 3));
    EXPECT_NEAR(At().y, 4.5f, 0.05f) << "on the ledge";
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayWorld, TheWhistleBlownAtThePedestalLightsItAndTheNextRunStartsThere) {
    WalkRightAndPick(181, ItemTypes::Whistle);
    ASSERT_TRUE(WalkUntil(
        KeyCode::RightArrow, [&] { return hero->Interactable() != nullptr; }, 3));
    EXPECT_TRUE(hero->VisibleExclamation());
    Shot("pedestal");
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return Session().HasRespawn(); }, 3));
    EXPECT_EQ(PedestalManager::Instance()->currentPedestal, 0);
    EXPECT_NEAR(Session().GetRespawn()->point.x, 186, 1e-3f);
    EXPECT_EQ(Session().GetRespawn()->items, std::vector<ItemTypes>{ItemTypes::Whistle});
    EXPECT_TRUE(HasControl());

    // The next run of the session.
    Session().AddRun();
    LoadLevel();
    StepSeconds(1);
    EXPECT_NEAR(At().x, 186, 0.05f);
    EXPECT_TRUE(hero->HasItem(ItemTypes::Whistle));
    ASSERT_NE(PedestalManager::Instance(), nullptr);
    EXPECT_EQ(PedestalManager::Instance()->currentPedestal, 0) << "lit again, silently";
}

TEST_F(GameplayWorld, HuggingTheWorkshopMinionEndsTheRun) {
    WalkRightAndPick(188, ItemTypes::MrHugs);
    // The item is picked up within reach of the minion, so the hug needs no further walking; the
    // ending follows only after a while, hence the wait.
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 5));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::HugMinion});
}

TEST_F(GameplayWorld, TheShotgunBlastsThePotAheadButNotTheOneBeyond) {
    WalkRightAndPick(221, ItemTypes::Shotgun);
    ASSERT_NE(world->Find("Workshop Pot 1"), nullptr);
    Press(KeyCode::X);
    Step(10);
    // A blasted pot keeps its scene object and loses only this component, so finding the object by
    // name would not tell the two pots apart.
    EXPECT_EQ(world->Find("Workshop Pot 1")->GetComponent<Brem::PotBraker>(), nullptr);
    EXPECT_NE(world->Find("Workshop Pot 2")->GetComponent<Brem::PotBraker>(), nullptr);
}

TEST_F(GameplayWorld, TheBoomerangThrownInAJumpFliesOutAndComesBack) {
    WalkRightAndPick(228.5f, ItemTypes::Boomerang);
    // The cast relies on the item type asked for: the hero hands out items by their common base.
    auto* boomerang = static_cast<CharacterItem_Boomerang*>(hero->GetItem(ItemTypes::Boomerang));
    Press(KeyCode::X);
    EXPECT_FALSE(boomerang->InUse()) << "not thrown from the ground";
    // The jump key stays down for eight frames and through the throw, so that the hero is well off
    // the ground when the action key comes.
    Hold(KeyCode::Z);
    Step(8);
    Press(KeyCode::X);
    Let(KeyCode::Z);
    ASSERT_TRUE(boomerang->InUse());
    const float from = At().x;
    float farthest = from;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Sampled in every frame of the flight, because once the boomerang is back its
            // position no longer tells how far it went. The bound of 3.5 for a throw of four units
            // leaves room for the frames that pass before `from` is read.
            farthest = std::max(farthest, boomerang->Projectile()->GetTransform().Position().x);
            return !boomerang->InUse();
        },
        5));
    EXPECT_GT(farthest, from + 3.5f) << "four units out";
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayWorld, TheCannonAtTheStartShootsTheHeroIntoTheWorkshop) {
    Shot("start-cannon");
    ASSERT_TRUE(WalkUntil(
        KeyCode::LeftArrow, [&] { return hero->InputState() != HeroInputState::Enabled; }, 3))
        << "into the cannon";
    CameraShaker* shaker = CameraRig::Instance()->Owner().GetComponent<CameraShaker>();
    ASSERT_NE(shaker, nullptr);
    EXPECT_FALSE(shaker->IsShaking());
    bool shakenAtTheShot = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Overwritten each frame, so what remains is the state in the frame of the launch; a
            // shake that had ended earlier would not count.
            shakenAtTheShot = shaker->IsShaking();
            return hero->Launched();
        },
        4));
    EXPECT_TRUE(shakenAtTheShot) << "the shot shakes the view as it launches the hero";
    Step();
    EXPECT_NE(shaker->Offset(), Vec2{}) << "the view moves with the shake";
    Shot("cannon-flight");
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsMilestoneUnlocked(MilestoneTypes::CannonUsed));
    ASSERT_TRUE(StepUntil([&] { return !hero->Launched() && character->Grounded(); }, 8));
    // The landing is held between x 176 and 184, so a shot that falls short and one that flies too
    // far both fail.
    EXPECT_GT(At().x, 176) << "beyond the yard's end wall";
    EXPECT_LT(At().x, 184);
    EXPECT_TRUE(HasControl());
    EXPECT_TRUE(endings->finalized.empty());
    for (const ConsoleEntry& e : console.Entries()) {
        EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
        EXPECT_NE(e.level, ConsoleLevel::Warning) << e.text;
    }
}

TEST_F(GameplayWorld, TheHerosStandInHopsIntoTheCannonWhileTheHeroIsHidden) {
    SceneObject* cannon = world->Find("Level World/Cannon");
    ASSERT_NE(cannon, nullptr);
    const int cannonOrder = cannon->GetComponent<SpriteRenderer>()->sortingOrder;
    Transform* standInAt = hero->GetTransform().Find("Cannon Dummy");
    ASSERT_NE(standInAt, nullptr);
    SceneObject& standIn = standInAt->Owner();
    auto* standInSprite = standIn.GetComponent<SpriteRenderer>();
    ASSERT_NE(standInSprite, nullptr);
    EXPECT_FALSE(standIn.ActiveInHierarchy()) << "hidden until the cannon loads the hero";

    ASSERT_TRUE(WalkUntil(
        KeyCode::LeftArrow, [&] { return hero->InputState() != HeroInputState::Enabled; }, 3))
        << "into the cannon";
    const float cannonTop = cannon->GetTransform().Position().y + 0.5f;
    float highest = -1e9f;
    bool shownWhileHidden = false;
    bool inFrontOnTheWayUp = false;
    bool behindOnTheWayDown = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (standIn.ActiveInHierarchy() && standInSprite->Enabled() && !hero->Sprite()->Enabled()) {
                shownWhileHidden = true;
                highest = std::max(highest, standInAt->Position().y);
                if (standInSprite->sortingOrder > cannonOrder) inFrontOnTheWayUp = true;
                if (standInSprite->sortingOrder < cannonOrder) behindOnTheWayDown = true;
            }
            return hero->Launched();
        },
        4));
    EXPECT_TRUE(shownWhileHidden) << "the stand-in is seen in the hero's place";
    EXPECT_GT(highest, cannonTop + 0.5f) << "it hops up over the cannon's mouth";
    EXPECT_TRUE(inFrontOnTheWayUp);
    EXPECT_TRUE(behindOnTheWayDown) << "and drops into the cannon behind its barrel";
    EXPECT_EQ(standInAt->LocalScale().x, 1) << "ready for the next shot";
    ASSERT_TRUE(StepUntil([&] { return !standIn.ActiveInHierarchy(); }, 2)) << "gone once the cannon is done";
    EXPECT_TRUE(hero->Launched());
    EXPECT_TRUE(hero->Sprite()->Enabled()) << "the real hero flies";
    ASSERT_TRUE(StepUntil([&] { return !hero->Launched() && character->Grounded(); }, 8));
    EXPECT_FALSE(standIn.ActiveInHierarchy());
    EXPECT_TRUE(hero->Sprite()->Enabled());
}

TEST_F(GameplayWorld, CarryingTheAnvilTheCannonMisfires) {
    WalkRightAndPick(73, ItemTypes::Anvil);
    // To the right of the cannon, back from where the anvil was picked up; the left arrow stays
    // held until the misfire has ended the run.
    Place({5, 0});
    Hold(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 6));
    Let(KeyCode::LeftArrow);
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::FaultyCannonShot});
    EXPECT_FALSE(hero->Launched());
}

}  // namespace
