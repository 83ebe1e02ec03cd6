/*
 * Plays the main route of the gameplay level by keyboard and checks what a run can meet: endings,
 * items, cinematics, the super form, the backdrops and the way out of each place. The set-up puts
 * a recording ending service in place before the scene loads, so an ending shows up as an entry in
 * a list that tests compare as a whole, which also catches a second or a wrong one. Helpers that
 * hold a key may return with it still down, and the next step relies on that. Peaks and brief
 * states are gathered inside the per-frame conditions, since they have passed by the time a wait
 * ends. The last suite runs one check over several starting places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameStart.hpp"
#include "HillsCheck.hpp"
#include "WakeUp.hpp"
#include "app/GameSystems.hpp"
#include "character/core/Character.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/platform/Window.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Selectable.hpp"
#include "kit/cameras/SimpleParallax.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/endings/ActionableEnding.hpp"
#include "run/endings/EndLauncher.hpp"
#include "character/health/CharacterHealth.hpp"
#include "run/items/CharacterItem_Bag.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "support/EngineFixture.hpp"
#include "world/breakers/PotBraker.hpp"
#include "world/setpieces/SuperViriTransformationTrigger.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The shipped gameplay scene as the executable runs it (every type, the game's systems, the
// start-up), played through the keyboard at 60 frames a second. The ending service records the
// endings that the run hands over.
class GameplayLevel : public TestSupport::PlayedGameplay {
protected:
    // The order matters: the game's services come first, then the recording ending service
    // replaces theirs, and then the scene loads and finds it. The listener subscribes before the
    // first step because the opening request is raised on that very frame.
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        // Heard from the first frame on.
        listener = world->CreateObject("Listener");
        Events::Subscribe<E_TriggerInitialCinematic>(listener, std::function<void()>([this] { ++openings; }));
        Step();
        // A fresh run wakes the hero in his bed; the tests play from when he is up.
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
    }
    /// Long waits are not looked at: the camera stops drawing (the run does not depend on it).
    void Undrawn() {
        // Called at the start of tests that let minutes of play pass, which saves drawing
        // thousands of frames.
        for (Camera* camera : {Camera::Main()})
            if (camera) camera->SetEnabled(false);
    }
    /// Walks into the yard's altar from its west and waits out its ceremony: true once the hero
    /// is in the super form with his controls back, walking on right.
    bool TransformAtTheAltar() {
        // If the altar or its trigger is missing the result is false at once and no key has been
        // pressed.
        SceneObject* o = world->Find("Item Uses/Transformation Altar");
        auto* altar = o ? o->GetComponent<SuperViriTransformationTrigger>() : nullptr;
        if (!altar) return false;
        Place({114, 0});
        // The right arrow is still held when this returns, whether the ceremony finished or ran
        // out of time. Callers use that to walk on and must let go of the key themselves.
        Hold(KeyCode::RightArrow);
        // The routine's last step hands the controls back.
        return StepUntil([&] { return altar->Step() == 17; }, 70) && hero->isSuperViri;
    }
    // Swimming is recognised by the name of the active movement's type, so renaming that type
    // without "Swim" in it would make this answer false.
    bool Swimming() const {
        const Stridekit::Movement* m = character->ActiveMovement();
        return m && m->TypeName().find("Swim") != std::string::npos;
    }
    /// Walks right from where the hero is into the pond and a second on; whether he swims.
    bool SwimOut() {
        Hold(KeyCode::RightArrow);
        const bool swimming = StepUntil([&] { return Swimming(); }, 5);
        // The extra second takes the hero away from the shore, and it counts towards his time in
        // the water. Tests that add up seconds have to include it.
        Step(60);
        Let(KeyCode::RightArrow);
        return swimming;
    }
    /// From the shore west of the pond.
    bool WadeIn() {
        Place({26, 0});
        return SwimOut();
    }

    /// A layer of the far scenery: the object that scrolls and the strips it carries.
    struct BackdropLayer {
        std::string name;
        SceneObject* object = nullptr;
        const Stridekit::SimpleParallax* parallax = nullptr;
        /// From the west end of its first strip to the east end of its last, in the world.
        std::pair<float, float> Span() const {
            // The limits start the wrong way round so that the first strip replaces both. With no
            // strips the span stays reversed and contains no point.
            float west = 1e9f, east = -1e9f;
            std::vector<SpriteRenderer*> strips;
            object->GetComponentsInChildren(strips);
            for (const SpriteRenderer* strip : strips) {
                const float x = strip->GetTransform().Position().x;
                west = std::min(west, x);
                // A strip's position is taken as its west edge, so its width is added to get the
                // east one.
                east = std::max(east, x + strip->sprite->Size().x);
            }
            return {west, east};
        }
    };
    std::vector<BackdropLayer> BackdropLayers() const {
        std::vector<BackdropLayer> layers;
        SceneObject* all = world->Find("Backdrops");
        if (!all) return layers;
        // Children without a parallax component are passed over. The entries point into the scene
        // and are valid while it is loaded.
        for (Transform* child : all->GetTransform().Children())
            if (const auto* p = child->Owner().GetComponent<Stridekit::SimpleParallax>())
                layers.push_back({child->Owner().Name(), &child->Owner(), p});
        return layers;
    }
    static float CameraX() { return Camera::Main()->GetTransform().Position().x; }

    // The fixture and the service container share this object, so the test reads the same list the
    // run writes to.
    std::shared_ptr<RecordingEndings> endings = std::make_shared<RecordingEndings>();
    SceneObject* listener = nullptr;
    int openings = 0;
};

TEST_F(GameplayLevel, LoadsCleanlyAndItsFirstFrameOpensTheRun) {
    EXPECT_EQ(openings, 1) << "the opening request was raised and served on the first frame";
    ASSERT_NE(GameplayDirector::Instance(), nullptr);
    EXPECT_NE(GameplayDirector::Instance()->Run(), nullptr);
    // Half a second for the hero, who has just got up, to settle on the floor.
    Step(30);
    EXPECT_TRUE(character->Grounded());
    for (const ConsoleEntry& e : console.Entries()) {
        EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
        EXPECT_NE(e.level, ConsoleLevel::Warning) << e.text;
    }
}

TEST_F(GameplayLevel, TwoIdleMinutesAfterTheFirstJumpEndTheRun) {
    Undrawn();
    StepSeconds(5);
    EXPECT_FLOAT_EQ(hero->nonMovingTimer, 0) << "no jump yet: the hero has not woken up";
    // Z is the jump, and the jump is what starts the idle count.
    Press(KeyCode::Z, 5);
    // 119 seconds stay just below the two minutes, and three more make 122. The ending has to come
    // between the two checks.
    StepSeconds(119);
    EXPECT_TRUE(endings->finalized.empty());
    StepSeconds(3);
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::StayAfk});
}

TEST_F(GameplayLevel, AMinuteOfSwimmingEndsTheRunAndWadingOutStartsItAgain) {
    Undrawn();
    ASSERT_TRUE(WadeIn());
    StepSeconds(40);
    ASSERT_TRUE(Swimming()) << "still in the water";
    // Out up the slope and back in.
    Hold(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return !Swimming(); }, 20));
    Let(KeyCode::LeftArrow);
    Step();
    // Leaving the water sets the timer back to 0 instead of pausing it, which is what the second
    // swim below depends on.
    EXPECT_FLOAT_EQ(hero->onWaterTimer, 0);
    ASSERT_TRUE(SwimOut());
    // With the second inside SwimOut this swim now stands at about 41 seconds. Together with the
    // first it would be over 80, so a timer that added them up would have ended the run. 21 more
    // bring this swim alone to about 62.
    StepSeconds(40);
    EXPECT_TRUE(endings->finalized.empty()) << "40 and 40 seconds are not a minute";
    StepSeconds(21);
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::StayInTheWater});
}

TEST_F(GameplayLevel, DivingToTheBottomOfThePondFindsItsSecretOnce) {
    auto optional = Core::Get<IOptionalProgressionService>();
    std::vector<std::string> found;
    // Every unlock is collected, not just the expected one, so the comparison at the end also
    // fails on a repeat or on a different secret.
    optional->AddOnOptionalProgressionUnlocked([&](const std::string& id) { found.push_back(id); });
    ASSERT_TRUE(WadeIn());
    EXPECT_FALSE(optional->IsUnlocked("WELL_BOTTOM")) << "not at the surface";
    Hold(KeyCode::RightArrow);
    Hold(KeyCode::DownArrow);
    ASSERT_TRUE(StepUntil([&] { return optional->IsUnlocked("WELL_BOTTOM"); }, 10))
        << "at " << hero->GetTransform().Position2D().x << ", " << hero->GetTransform().Position2D().y;
    // Both keys stay down, which keeps the hero pressed against the bottom while a second unlock
    // could occur.
    StepSeconds(2);
    Let(KeyCode::DownArrow);
    Let(KeyCode::RightArrow);
    StepSeconds(2);
    EXPECT_EQ(found, std::vector<std::string>{"WELL_BOTTOM"}) << "staying on the bottom counts nothing more";
}

TEST_F(GameplayLevel, WithTheColdWaterEndingInTheSlotTheHeroSwimsOn) {
    // The ending is unlocked before the swim, so the slot already has it when the minute runs out.
    Core::Get<IProgressionService>()->UnlockEnding(EndingTypes::StayInTheWater);
    Undrawn();
    ASSERT_TRUE(WadeIn());
    StepSeconds(70);
    ASSERT_TRUE(Swimming()) << "still in the water";
    // The timer is past its limit of 60 and still running: it is the ending that is held back, not
    // the count.
    EXPECT_GT(hero->onWaterTimer, 60);
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayLevel, TheFifthItemPickedOnTheWayCrushesTheHero) {
    Place({12, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Sword); }, 6));
    Let(KeyCode::RightArrow);
    // The sword is picked up apart from the rest, and the wait lets the pick-up finish before the
    // hero is moved over the hazards.
    StepSeconds(1);
    Place({64, 0});  // past the pool and the spikes
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 30));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::CrushedByOwnStuff});
    // The list keeps the order of picking. The bag is the fifth entry, so four items were carried
    // without harm and the fifth set off the ending.
    EXPECT_EQ(hero->GetCurrentItemsType(),
              (std::vector<ItemTypes>{ItemTypes::Sword, ItemTypes::Shield, ItemTypes::Shovel, ItemTypes::Anvil,
                                      ItemTypes::Bag}));
}

TEST_F(GameplayLevel, TheBagOnTheHeadCollectsTheRupeesTheHeroWalksThrough) {
    Place({84, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Bag); }, 6));
    // Walking on to 91 after the bag takes the hero through the rupees, which count because he
    // already carries it.
    ASSERT_TRUE(StepUntil([&] { return At().x > 91; }, 6));
    Let(KeyCode::RightArrow);
    Step(5);
    // The cast relies on the item of type Bag being this class. The pointer is checked before it
    // is used.
    auto* bag = static_cast<CharacterItem_Bag*>(hero->GetItem(ItemTypes::Bag));
    ASSERT_NE(bag, nullptr);
    EXPECT_GT(bag->GetTransform().Position().y - hero->GetTransform().Position().y, 1.5f) << "carried on the head";
    EXPECT_EQ(bag->CurrentAmount(), 3) << "the three rupees on the way";
}

TEST_F(GameplayLevel, UpTheLadderOutOfThePitRightWalksOntoTheYard) {
    // Down in the pit the way a run gets there: off the cliff with the chicken.
    Place({94, 0});
    Hold(KeyCode::RightArrow);
    // The chicken has to be in hand before the edge, otherwise the fall is itself an ending and
    // the hero never reaches the ladder.
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Chicken); }, 6));
    ASSERT_TRUE(StepUntil([&] { return At().y < -15; }, 8));
    StepSeconds(2);  // on along the bottom, against the pit's right wall at the ladder
    Let(KeyCode::RightArrow);
    Hold(KeyCode::UpArrow);
    // The yard's floor is at height 0, so -0.05 means the hero has all but reached the top rung.
    // The half second that follows brings him over it before he turns right.
    ASSERT_TRUE(StepUntil([&] { return At().y > -0.05f; }, 15)) << "at " << At().x << ", " << At().y;
    StepSeconds(0.5f);
    Let(KeyCode::UpArrow);
    Step(10);
    Hold(KeyCode::RightArrow);
    StepSeconds(1.5f);
    Let(KeyCode::RightArrow);
    StepSeconds(1);
    EXPECT_GT(At().x, 113) << "on the yard";
    EXPECT_GT(At().y, -0.5f) << "not back in the pit";
    EXPECT_TRUE(endings->finalized.empty());
}

TEST_F(GameplayLevel, LandingInTheSpikesEndsTheRunWithTheirEnding) {
    Place({56, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 5));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::FallIntoSpikes});
    // The controls are taken away along with the ending, although the right arrow is still held.
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
}

TEST_F(GameplayLevel, FallingOffTheCliffEndsTheRun) {
    // Starting at 98 puts the hero past the chicken, which a walk from 94 picks up. Those four
    // units decide between this ending and a harmless descent.
    Place({98, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 5));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::JumpOffTheCliff});
}

TEST_F(GameplayLevel, TheChickenCarriesTheHeroDownTheCliffUnharmed) {
    Place({94, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Chicken); }, 6));
    ASSERT_TRUE(StepUntil([&] { return At().y < -15; }, 8)) << "down in the pit";
    Let(KeyCode::RightArrow);
    StepSeconds(2);
    EXPECT_TRUE(endings->finalized.empty());
    // The message shows that the cliff did try to end the run and was refused once. Without it, an
    // empty list could also mean that the trigger was missed.
    EXPECT_EQ(console.Count("Ending was not triggered because of chicken item: JumpOffTheCliff"), 1u);
}

TEST_F(GameplayLevel, StayingOnTheDigPatchWithTheShovelDigsIn) {
    // Without the shovel the patch is only ground.
    Place({80, 0});
    // Three seconds, the same time that is allowed for the digging below, so the missing shovel is
    // the difference between the two.
    StepSeconds(3);
    EXPECT_TRUE(endings->finalized.empty());
    Place({68, 0});
    Hold(KeyCode::RightArrow);
    // The anvil is picked up after the shovel on this walk, so waiting for it means that the
    // shovel is already in hand.
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Anvil); }, 10));
    ASSERT_TRUE(StepUntil([&] { return At().x > 79.6f; }, 5));
    Let(KeyCode::RightArrow);
    // Reaching the patch is not enough. The ending comes within the next three seconds of standing
    // still.
    EXPECT_TRUE(endings->finalized.empty());
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 3));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::DigIntoBottomlessPit});
}

TEST_F(GameplayLevel, WalkingOverTheDigPatchWithTheShovelIsNoEnding) {
    Place({68, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Shovel); }, 6));
    ASSERT_TRUE(StepUntil([&] { return At().x > 84; }, 10));
    Let(KeyCode::RightArrow);
    // The hero crossed the patch without stopping. The two seconds leave room for an ending that
    // had been started and not called off.
    StepSeconds(2);
    EXPECT_TRUE(endings->finalized.empty());
}

// The first cinematic of the level, as a player meets it: walking right from the start.
TEST_F(GameplayLevel, WalkingOnFromTheStartPlaysTheFirstLookOnceThenGivesTheHeroBack) {
    SceneObject* area = world->Find("Cinematics/First Look");
    ASSERT_NE(area, nullptr);
    auto* cinematic = area->GetComponent<CinematicManager>();
    ASSERT_NE(cinematic, nullptr);
    SceneObject* sign = world->Find("Scenery/Sign");
    ASSERT_NE(sign, nullptr);
    auto* letterbox = LetterboxController::Instance();
    ASSERT_NE(letterbox, nullptr);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The camera's starting place is the lower bound for how far it travels.
    const float cameraStart = camera->GetTransform().Position().x;

    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return cinematic->Playing(); }, 3));
    // The input state stays Enabled during the cinematic, so it cannot be used to tell whether the
    // player is in control. That shows in the hero's position, which is checked after it.
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    float farthest = cameraStart;
    float widest = 0;
    bool signWobbled = false;
    bool markShown = false;
    float bars = 0;
    // The camera, the sign, the mark and the bars return to normal before the end, so their peaks
    // are gathered on each frame. The pause is checked just while the cinematic plays, since the
    // last call sees it already over.
    ASSERT_TRUE(StepUntil(
        [&] {
            farthest = std::max(farthest, camera->GetTransform().Position().x);
            widest = std::max(widest, camera->orthographicSize);
            signWobbled = signWobbled || std::abs(sign->GetTransform().LocalScale().x - 1) > 0.01f;
            markShown = markShown || hero->VisibleExclamation();
            bars = std::max(bars, letterbox->Amount());
            if (cinematic->Playing()) { EXPECT_TRUE(GameplayDirector::Instance()->PauseDisabled()); }
            return !cinematic->Playing();
        },
        15));
    EXPECT_TRUE(markShown) << "the hero is startled";
    EXPECT_NEAR(bars, letterbox->letterboxRange.y, 1e-4f) << "the bars closed in";
    EXPECT_GT(farthest, 55) << "the camera went ahead as far as the spikes";
    EXPECT_NEAR(widest, 12.5f, 0.05f) << "and drew back over the pool";
    EXPECT_TRUE(signWobbled);
    // The right arrow was down for the whole cinematic. Had it counted, the hero would be well
    // past 11.5.
    EXPECT_NEAR(At().x, 11.5f, 0.3f) << "the hero stepped up to the sign, the held key did not move him";
    EXPECT_NEAR(camera->orthographicSize, 11.25f, 1e-3f);
    EXPECT_FALSE(GameplayDirector::Instance()->PauseDisabled());

    // The player's key moves the hero again, and the area does not play twice.
    ASSERT_TRUE(StepUntil([&] { return At().x > 12.5f; }, 2));
    Let(KeyCode::RightArrow);
    Hold(KeyCode::LeftArrow);
    // The way back to 7 leads through the area once more, which must not start it again.
    ASSERT_TRUE(StepUntil([&] { return At().x < 7; }, 3));
    Let(KeyCode::LeftArrow);
    EXPECT_FALSE(cinematic->Playing());
    EXPECT_TRUE(endings->finalized.empty());
    for (const ConsoleEntry& e : console.Entries()) EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
}

TEST_F(GameplayLevel, SkippingTheFirstLookPutsEverythingWhereItEnds) {
    auto* cinematic = world->Find("Cinematics/First Look")->GetComponent<CinematicManager>();
    Camera* camera = Camera::Main();
    int opened = 0;
    // Counts how often the screen opens again, to show that a skip runs a single transition.
    Events::Subscribe<E_CameraTransitionEnter>(listener, std::function<void()>([&] { ++opened; }));
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return cinematic->Playing(); }, 3));
    Let(KeyCode::RightArrow);
    StepSeconds(2);  // the camera is on its way
    // The frame drawn as the window shows it; with PIXELRUN_SHOT_DIR set it is kept as a picture.
    systems.render->Render(*world);
    if (const char* dir = std::getenv("PIXELRUN_SHOT_DIR"))
        systems.render->GetFramebuffer().GetImage().SavePng(std::filesystem::path(dir) / "first-look.png");
    // Rows 2 and 177 lie near the two edges of the picture and row 90 in the middle. A plain black
    // frame would satisfy the two bar checks, so the third one asks for something else between
    // them.
    EXPECT_EQ(systems.render->GetFramebuffer().GetPixel(160, 2), Color32(0, 0, 0, 255)) << "under a letterbox bar";
    EXPECT_EQ(systems.render->GetFramebuffer().GetPixel(160, 177), Color32(0, 0, 0, 255)) << "under the other bar";
    EXPECT_NE(systems.render->GetFramebuffer().GetPixel(160, 90), Color32(0, 0, 0, 255))
        << "the level between the bars";
    // The skip button shows over the bottom bar while the cinematic plays.
    SceneObject* button = world->Find("Cinematics/Skip Canvas/Skip Button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetComponent<Selectable>()->Interactable());
    // This point lies inside the lower bar, so any colour but black there must come from the
    // button.
    EXPECT_NE(systems.render->GetFramebuffer().GetPixel(275, 165), Color32(0, 0, 0, 255)) << "drawn over the bar";
    ScreenTransition* screen = CameraRig::Instance()->Owner().GetComponent<ScreenTransition>();
    ASSERT_NE(screen, nullptr);
    // The player skips with Return on the window's keyboard: the key comes through SDL's events,
    // the input and the interface's event system to the selected skip button.
    {
        // SDL's dummy driver opens a window without a display. The old value is copied into a
        // string because the pointer from getenv may not survive setenv. It is restored right
        // after opening, or removed if it was not set, so that other tests find the environment as
        // it was.
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const std::string before = driver ? driver : "";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        std::unique_ptr<Window> window = Window::Open(Window::Settings{}, error);
        if (driver) setenv("SDL_VIDEODRIVER", before.c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
        ASSERT_NE(window, nullptr) << error;
        // The input keeps a bare pointer to the window, which is destroyed at the end of this
        // block. It is therefore set to null before the block is left.
        systems.input->SetEventSource(window.get());
        Step();  // the window's own events (focus) come first
        // Press and release each get a step of their own, so the input sees the key go down in one
        // frame and up in the next.
        ASSERT_TRUE(Window::PostKeyEvent(KeyCode::Return, true));
        Step();
        ASSERT_TRUE(Window::PostKeyEvent(KeyCode::Return, false));
        Step();
        systems.input->SetEventSource(nullptr);
    }
    EXPECT_FALSE(button->GetComponent<Selectable>()->Interactable()) << "taken once";
    // The skip closes the screen first; the travel plays on behind it until it is shut.
    EXPECT_TRUE(screen->IsExiting());
    EXPECT_TRUE(cinematic->Playing());
    // The cinematic is still playing just after the skip and stops once the screen is shut, so its
    // jump to the end state is hidden from the player.
    ASSERT_TRUE(StepUntil([&] { return !cinematic->Playing(); }, 1));
    EXPECT_TRUE(screen->IsEntering()) << "and opens it on the cinematic's end state";
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(camera->orthographicSize, 11.25f, 1e-3f) << "the travel's end state";
    // A single target means that those added for the cinematic's travel have been removed.
    EXPECT_EQ(CameraRig::Instance()->Targets().size(), 1u) << "the camera follows the hero again";
    EXPECT_FALSE(hero->VisibleExclamation());
    EXPECT_EQ(button->GetComponent<CanvasGroup>()->Alpha(), 0.0f) << "the button is gone with the cinematic";
    // The hero's place before the press is the measure, since the skip may have moved him.
    const float before = At().x;
    Press(KeyCode::RightArrow, 30);
    EXPECT_GT(At().x, before + 1) << "the player has the hero back";
}

TEST_F(GameplayLevel, TheBackdropReachesDownToTheGroundWithTheCameraAtItsHighest) {
    // The ledge by the wooden ceiling is the highest floor: the camera stops at the level's top.
    Place({218, 4.5f});
    StepSeconds(3);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The orthographic size is half the height of the view, so the camera's centre can rise to 18
    // minus that size. At 11.25, for example, it stops at 6.75.
    EXPECT_NEAR(camera->GetTransform().Position().y, 18 - camera->orthographicSize, 0.2f) << "at the top boundary";
    systems.render->Render(*world);
    if (const char* dir = std::getenv("PIXELRUN_SHOT_DIR"))
        systems.render->GetFramebuffer().GetImage().SavePng(std::filesystem::path(dir) / "highest.png");
    // Every colour the workshop's backdrop is painted in.
    std::vector<Color32> colours;
    // Gathers the distinct visible colours of the strips whose layer name starts with "Workshop ".
    // Clear pixels are left out, because the sky shows through them.
    for (const BackdropLayer& layer : BackdropLayers())
        if (layer.name.rfind("Workshop ", 0) == 0) {
            std::vector<SpriteRenderer*> strips;
            layer.object->GetComponentsInChildren(strips);
            for (const SpriteRenderer* strip : strips)
                for (int y = 0; y < strip->sprite->rect.height; ++y)
                    for (int x = 0; x < strip->sprite->rect.width; ++x) {
                        const Color32 c = strip->sprite->PixelAt(x, y);
                        if (c.a && std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
                    }
        }
    ASSERT_FALSE(colours.empty()) << "the workshop has a backdrop";
    std::string where;
    // The sky's colour and the backdrop's colours tell the check where the hills end. It must find
    // no sky below them, and it fills in the place for the message if it does.
    EXPECT_EQ(AppTests::SkyBelowTheHills(systems.render->GetFramebuffer(), Color32(126, 196, 234, 255), colours,
                                         &where),
              0)
        << "sky under the backdrop at " << where;
}

TEST_F(GameplayLevel, TheBackdropsScrollAtTheirFactorsAsTheHeroWalks) {
    // The gardens are wider than a view, so the camera follows the hero inside their room (past the
    // cottage, short of the maze hedge).
    Place({1571, 0});
    StepSeconds(2);
    const std::vector<BackdropLayer> layers = BackdropLayers();
    ASSERT_GE(layers.size(), 2u);
    // The camera's place is noted after two seconds of rest, and again after two more at the end,
    // so that easing does not spoil the difference.
    const float camera = CameraX();
    std::vector<float> before;
    for (const BackdropLayer& layer : layers) before.push_back(layer.object->GetTransform().Position().x);
    Press(KeyCode::RightArrow, 150);
    StepSeconds(2);
    // Layers are measured against the camera's travel and not the hero's, because it is the camera
    // they follow.
    const float moved = CameraX() - camera;
    ASSERT_GT(moved, 3) << "the camera followed the hero";
    // A layer follows the camera by 1 minus its factor. With the camera moving 10 units, a factor
    // of 0.25 shifts the layer by 7.5, while a factor of 1 would leave it fixed to the level.
    for (size_t i = 0; i < layers.size(); ++i)
        // Within a tenth of a pixel (8 to a unit): positions this far east keep fewer decimals.
        EXPECT_NEAR(layers[i].object->GetTransform().Position().x - before[i], moved * (1 - layers[i].parallax->factor),
                    0.0125f)
            << layers[i].name;
    // The near layers move with more of the level than the far ones.
    float nearest = 0, furthest = 1;
    // Both extremes start at the opposite end of the range from 0 to 1, so the first layer
    // replaces them. At least two different factors are needed to pass.
    for (const BackdropLayer& layer : layers) {
        nearest = std::max(nearest, layer.parallax->factor);
        furthest = std::min(furthest, layer.parallax->factor);
    }
    EXPECT_LT(furthest, nearest);
}

TEST_F(GameplayLevel, EachRegionShowsItsOwnBackdropBehindTheCamera) {
    // (where the hero is put, the backdrop behind him)
    const std::vector<std::pair<Vec2, std::string>> places = {
        {{80, 0}, "Meadow"},     {{125, 0}, "Meadow"},     {{212, 0}, "Workshop"},   {{262, 0}, "Caves"},
        {{342, 0}, "Springs"},   {{488, 0}, "Lever Hall"}, {{648, 0.5f}, "Sanctuary"}, {{727, 0}, "Dark Arena"},
        {{990, 0}, "Castle"},    {{1150, 0}, "Outdoors"},  {{1343, 0}, "Fortress"},  {{1460, 0}, "Dev Stage"},
    };
    for (const auto& [where, backdrop] : places) {
        Place(where);
        // Two seconds for the camera to reach the hero after the jump and for the layers to take
        // their places.
        StepSeconds(2);
        const float x = CameraX();
        // The camera stays inside the hero's room, the hero inside its view.
        ASSERT_NEAR(x, where.x, 20) << "the hero at " << where.x << " is in the picture";
        // At every depth exactly one layer lies under the camera: the neighbours' meet edge to edge.
        std::vector<float> depths;
        // Each distinct factor is one depth. Comparing the numbers exactly works because layers of
        // one depth carry the same stored value.
        for (const BackdropLayer& layer : BackdropLayers())
            if (std::find(depths.begin(), depths.end(), layer.parallax->factor) == depths.end())
                depths.push_back(layer.parallax->factor);
        for (float depth : depths) {
            std::vector<std::string> under;
            for (const BackdropLayer& layer : BackdropLayers()) {
                if (layer.parallax->factor != depth) continue;
                const auto [west, east] = layer.Span();
                // The west end belongs to a layer and the east end does not. A camera exactly on
                // the seam between two neighbours therefore counts one of them and not both.
                if (west <= x && x < east) under.push_back(layer.name);
            }
            ASSERT_LE(under.size(), 1u) << "layers overlap under the camera at " << x;
            // The first depth must have a layer under the camera in every region. The others may
            // have none, but any layer that is there has to belong to the region.
            if (depth == depths.front() || under.size() == 1) {
                ASSERT_EQ(under.size(), 1u) << "no layer of factor " << depth << " under the camera at " << x;
                // The space after the name makes this a match on the whole word at the start of
                // the layer's name.
                EXPECT_EQ(under[0].rfind(backdrop + " ", 0), 0u) << under[0] << " behind x " << x;
            }
        }
    }
}

TEST_F(GameplayLevel, TheSignOfAVeteranStandsClearOfTheItemsOnTheFloor) {
    // Its picture and those of the items lying on the floor, side by side: none in front of it.
    const auto span = [](SceneObject& o) {
        const SpriteRenderer* r = o.GetComponent<SpriteRenderer>();
        const float x = o.GetTransform().Position().x;
        const float w = r && r->sprite ? r->sprite->Size().x : 0;
        // The picture starts to the left of the position by its width times the pivot: at x 10,
        // with width 2 and pivot 0.5, it spans 9 to 11. Without a sprite the width is 0 and both
        // ends fall on the position.
        const float left = x - w * (r && r->sprite ? r->sprite->pivot.x : 0.5f);
        return std::pair<float, float>{left, left + w};
    };
    // It shows from the first ending on: on a new slot it waits, hidden, among the progress pieces.
    SceneObject* sign = nullptr;
    // The sign is inactive on a new slot, so it is picked out by name among its parent's children.
    for (Transform* child : world->Find("Progress")->GetTransform().Children())
        if (child->Owner().Name() == "Veteran Sign") sign = &child->Owner();
    ASSERT_NE(sign, nullptr);
    const auto [left, right] = span(*sign);
    ASSERT_GT(right, left) << "the sign has a picture";
    int onTheFloor = 0;
    for (Transform* child : world->Find("Items")->GetTransform().Children()) {
        SceneObject& item = child->Owner();
        if (item.GetTransform().Position().y > 1.5f) continue;  // up on a plank
        ++onTheFloor;
        const auto [l, r] = span(item);
        // Edges that touch are allowed; just a real overlap of the two spans fails.
        EXPECT_TRUE(r <= left || l >= right) << item.Name() << " lies in front of the sign";
    }
    // Guards against passing with nothing to compare, for instance if the items were moved or all
    // lay above 1.5.
    EXPECT_GT(onTheFloor, 5);
}

TEST_F(GameplayLevel, TheSwordPickedOnTheWayBreaksThePotItSwingsAt) {
    Place({12, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Sword); }, 6));
    Let(KeyCode::RightArrow);
    // The sword cannot be swung until the pick-up has given back the controls.
    ASSERT_TRUE(StepUntil([&] { return hero->InputState() == HeroInputState::Enabled; }, 4)) << "the pick-up is over";
    Place({17.2f, 0});
    ASSERT_NE(world->Find("Pot 1"), nullptr);
    Press(KeyCode::X);
    Step(5);
    // The pot's object stays in the scene after the blow and loses its breaker component. That
    // component, not the object, tells a whole pot from a broken one.
    EXPECT_EQ(world->Find("Pot 1")->GetComponent<Brem::PotBraker>(), nullptr) << "one swing breaks the pot in reach";
    EXPECT_NE(world->Find("Pot 2")->GetComponent<Brem::PotBraker>(), nullptr) << "and not the one beyond it";
}

TEST_F(GameplayLevel, TheHeroShowsThePickUpOfTheFirstItemWithoutAWarning) {
    // The animator sits on the hero's object or below it, so the children are searched too.
    Animator* animator = hero->Owner().GetComponentInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    Place({12, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::Sword); }, 6));
    Let(KeyCode::RightArrow);
    bool shown = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The pose is gone again by the time the hero is free, so it is noted on whichever
            // frame of layer 0 shows it.
            shown = shown || animator->GetCurrentStateInfo(0).IsName("PICKUP");
            return hero->InputState() == HeroInputState::Enabled;
        },
        4));
    EXPECT_TRUE(shown) << "the hero holds the item up";
    for (const ConsoleEntry& e : console.Entries()) {
        EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
        EXPECT_NE(e.level, ConsoleLevel::Warning) << e.text;
    }
}

TEST_F(GameplayLevel, TheAltarGivesTheSuperFormWhoseBladeCutsTheStoneBlocks) {
    ASSERT_TRUE(TransformAtTheAltar());
    // The right arrow is still down from the altar. It carries the hero to just west of the stone
    // blocks before it is let go.
    ASSERT_TRUE(StepUntil([&] { return hero->GetTransform().Position().x > 120.5f; }, 6));
    Let(KeyCode::RightArrow);
    Step(20);
    ASSERT_NE(world->Find("Block 122 0"), nullptr);
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return !hero->Swinging(); }, 3));
    for (const char* name : {"Block 122 0", "Block 122 2"}) {
        // Right after the swing the blocks are still in the scene with their colliders switched
        // off, so the way is already open while the implosion plays. Four seconds later the
        // objects themselves are gone.
        SceneObject* block = world->Find(name);
        ASSERT_NE(block, nullptr) << name << " implodes before it goes";
        EXPECT_FALSE(block->GetComponent<BoxCollider2D>()->Enabled()) << name << ": the blade reaches the top";
    }
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    StepSeconds(4);
    EXPECT_EQ(world->Find("Block 122 0"), nullptr);
    EXPECT_EQ(world->Find("Block 122 2"), nullptr);
    int fragments = 0;
    // The fragments are loose objects at the top of the scene and not children of the block, so
    // they outlive it.
    for (Transform* t : world->Roots())
        if (t->Owner().Name() == "Block 122 0 fragment") {
            ++fragments;
            EXPECT_EQ(t->Owner().Layer(), LayerMask::NameToLayer("Destroyable"));
        }
    EXPECT_EQ(fragments, 4) << "the block's quarters lie about";
    for (const ConsoleEntry& e : console.Entries()) {
        EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
        EXPECT_NE(e.level, ConsoleLevel::Warning) << e.text << " (the swing's poses are the hero's)";
    }
}

TEST_F(GameplayLevel, TheSuperFormsHeadbuttBreaksTheStoneItJumpsInto) {
    ASSERT_TRUE(TransformAtTheAltar());
    ASSERT_TRUE(StepUntil([&] { return hero->GetTransform().Position().x > 118.5f; }, 6));
    Let(KeyCode::RightArrow);
    // After the walk the test waits for the controls, and half a second more, so that the hero
    // stands still under the place where the block will go.
    ASSERT_TRUE(StepUntil([&] { return hero->InputState() == HeroInputState::Enabled; }, 6));
    StepSeconds(0.5f);
    SceneObject* head = world->Find("Hero/Headbutts");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->GetComponent<BoxCollider2D>()->Enabled()) << "on in the super form";
    // One of the yard's stone blocks, lowered onto the hero's head: the headbutt breaks it.
    SceneObject* block = world->Find("Block 123 2");
    ASSERT_NE(block, nullptr);
    // The block is brought to the hero instead of timing a jump. It is set above his own x at
    // height 2.5, where it meets the headbutt's collider.
    block->GetTransform().SetPosition({At().x, 2.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return !block->GetComponent<BoxCollider2D>()->Enabled(); }, 1))
        << "the head meets the stone";
    ASSERT_NE(world->Find("Block 123 1"), nullptr);
    // A neighbour left in its place must keep its collider, so one contact does not clear the
    // rest.
    EXPECT_TRUE(world->Find("Block 123 1")->GetComponent<BoxCollider2D>()->Enabled()) << "only what it touched";
    StepSeconds(4);
    EXPECT_EQ(world->Find("Block 123 2"), nullptr);
}

TEST_F(GameplayLevel, PastTheCutBlocksTheSuperFormTakesTheFinalJourneyToTheLastEnding) {
    int finalCinematics = 0;
    Events::Subscribe<E_StartFinalCinematic>(listener, std::function<void()>([&] { ++finalCinematics; }));
    // Not in the super form, the place is only ground.
    Place({125, 0});
    Hold(KeyCode::RightArrow);
    // The same stretch is walked first in the normal form, with a further three seconds of
    // standing, as the comparison for the super form below.
    StepSeconds(1);
    Let(KeyCode::RightArrow);
    StepSeconds(3);
    EXPECT_EQ(finalCinematics, 0);
    EXPECT_TRUE(endings->finalized.empty());

    ASSERT_TRUE(TransformAtTheAltar());
    ASSERT_TRUE(StepUntil([&] { return At().x > 120.5f; }, 6));
    Let(KeyCode::RightArrow);
    Step(20);
    // The blade cuts the blocks out of the way, a column a swing.
    for (int swing = 0; swing < 4 && finalCinematics == 0; ++swing) {
        // Each round swings, waits for the swing to end and walks for a second into the gap. The
        // loop stops early once the cinematic has begun, since the way is then clear.
        Press(KeyCode::X);
        ASSERT_TRUE(StepUntil([&] { return !hero->Swinging(); }, 3));
        Hold(KeyCode::RightArrow);
        StepSeconds(1);
        Let(KeyCode::RightArrow);
    }
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return finalCinematics > 0; }, 6)) << "at " << At().x << ", " << At().y;
    Let(KeyCode::RightArrow);
    // The journey is long, so the limit is two minutes. No key is held while it runs.
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 120));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::UltimateEnding});
    // Counted at the very end, so a second start during the journey would show up too.
    EXPECT_EQ(finalCinematics, 1);
}

TEST_F(GameplayLevel, HuggingTheLonelyBoulderPlaysTheHugAndThenEndsTheRun) {
    SceneObject* boulder = world->Find("Endings/Lonely Boulder");
    ASSERT_NE(boulder, nullptr);
    auto* area = boulder->GetComponent<ActionableEnding>();
    ASSERT_NE(area, nullptr);
    auto* hug = world->Find("Endings/Lonely Boulder/Hug")->GetComponent<CinematicManager>();
    // Comparing the two pointers shows that the launcher will play this very cinematic.
    ASSERT_EQ(boulder->GetComponent<EndLauncher>()->Cinematic(), hug) << "the launcher found the hug in its children";
    EXPECT_TRUE(area->IsActionable()) << "a new slot has not hugged it yet";

    Place({231, 0});
    // At 231 the boulder is out of reach and at 235 it is within it, so what the hero can use
    // depends on where he stands.
    EXPECT_EQ(hero->Interactable(), nullptr);
    Place({235, 0});
    ASSERT_EQ(hero->Interactable(), area);
    Press(KeyCode::X);
    EXPECT_TRUE(hug->Playing());
    EXPECT_EQ(console.Count("Running cinematic ending: HugBoulder"), 1u);
    // While the hug plays there is nothing for X to act on, so a second press could not start it
    // again.
    EXPECT_EQ(hero->Interactable(), nullptr);
    StepSeconds(1);
    // A launcher with a cinematic hands over its ending after the cinematic has finished. At one
    // second it is still playing.
    EXPECT_TRUE(endings->finalized.empty()) << "the run goes on while the hug plays";
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 3));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::HugBoulder});
    EXPECT_FALSE(hug->Playing());
}

TEST_F(GameplayLevel, LiftingTheSmithsAnvilGivesTheEndingOfTheFirstHint) {
    SceneObject* anvil = world->Find("Endings/Smiths Anvil");
    ASSERT_NE(anvil, nullptr);
    auto* area = anvil->GetComponent<ActionableEnding>();
    ASSERT_NE(area, nullptr);
    Place({180, 0});
    EXPECT_NE(hero->Interactable(), area) << "where the cannon lands the anvil is out of reach";
    Place({177.5f, 0});
    // 2.5 units west of the landing place the anvil comes within reach.
    ASSERT_EQ(hero->Interactable(), area);
    Press(KeyCode::X);
    ASSERT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 3));
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::PickupAnvil});
    // The first hint paper a slot collects tells of this ending.
    auto progression = Core::Get<IProgressionService>();
    // Reaching the ending does not itself give the hint, so the one found after the next line
    // comes from collecting paper 0.
    EXPECT_FALSE(progression->HasHint(EndingTypes::PickupAnvil));
    progression->CollectHint(0);
    EXPECT_TRUE(progression->HasHint(EndingTypes::PickupAnvil));
}

// Every place a run can lead to keeps a way to some ending: no place holds the hero for good.
// Each case puts the hero where a route can bring him, in the state he arrives in, and plays the
// way out a player can find there.
enum class RunPlace { Start, Field, PitWithChicken, AltarSuperForm, CannonLanding, Pedestal, FarCorner };

// A case runs Arrive and then WayOut for the same place. Their own waits report nothing when they
// time out, so the test's final wait for an ending is what decides. A new place needs a case in
// both switches, a name in RunPlaceName and an entry in the list of values.
class NoDeadEnd : public GameplayLevel, public ::testing::WithParamInterface<RunPlace> {
protected:
    void Arrive(RunPlace place) {
        switch (place) {
            // The set-up has already got the hero out of bed, so there is nothing to add.
            case RunPlace::Start: break;
            case RunPlace::Field: Place({92, 0}); break;
            case RunPlace::PitWithChicken:
                Place({94, 0});
                Hold(KeyCode::RightArrow);
                StepUntil([&] { return At().y < -15; }, 10);
                Let(KeyCode::RightArrow);
                StepSeconds(2);
                break;
            case RunPlace::AltarSuperForm:
                // The altar leaves the right arrow held, which the next two lines use to walk up
                // to the blocks and then release.
                TransformAtTheAltar();
                StepUntil([&] { return At().x > 120.5f; }, 6);
                Let(KeyCode::RightArrow);
                Step(20);
                break;
            case RunPlace::CannonLanding: Place({180, 0.5f}); break;
            case RunPlace::Pedestal: Place({186, 0}); break;
            case RunPlace::FarCorner: Place({233, 0}); break;
        }
    }
    void WayOut(RunPlace place) {
        switch (place) {
            case RunPlace::Start: Hold(KeyCode::RightArrow); break;
            case RunPlace::Field:
                // Right is the cliff with the chicken and the pit (a place of its own): back left
                // to the spikes.
                Hold(KeyCode::LeftArrow);
                break;
            case RunPlace::PitWithChicken:
                // Up the ladder and on into the yard, through the altar's ceremony (the super
                // form), then as from the altar.
                Hold(KeyCode::RightArrow);
                StepSeconds(2);
                Let(KeyCode::RightArrow);
                Hold(KeyCode::UpArrow);
                // The same climb as in the ladder test: up to the top, half a second over the
                // edge, then right.
                StepUntil([&] { return At().y > -0.05f; }, 15);
                StepSeconds(0.5f);
                Let(KeyCode::UpArrow);
                Hold(KeyCode::RightArrow);
                // The key stays down through the altar's ceremony, which can take up to a minute
                // or so, hence the long limit.
                StepUntil([&] { return At().x > 120.5f; }, 70);
                Let(KeyCode::RightArrow);
                Step(20);
                // The hero now stands before the blocks in the super form, just as the next case
                // finds him, so its swings serve both.
                [[fallthrough]];
            case RunPlace::AltarSuperForm:
                for (int swing = 0; swing < 4; ++swing) {
                    Press(KeyCode::X);
                    StepSeconds(1);
                    Hold(KeyCode::RightArrow);
                    StepSeconds(1);
                    Let(KeyCode::RightArrow);
                }
                // The key is left down on purpose: the test's last wait walks the hero on to the
                // ending.
                Hold(KeyCode::RightArrow);
                break;
            // From either place the way leads left to the smith's anvil, which can be lifted from
            // 177.5.
            case RunPlace::CannonLanding:
            case RunPlace::Pedestal:
                Hold(KeyCode::LeftArrow);
                StepUntil([&] { return At().x < 178; }, 8);
                Let(KeyCode::LeftArrow);
                Step(10);
                Press(KeyCode::X);
                break;
            // From 233 a short walk to the right brings the boulder into reach, and X starts the
            // hug.
            case RunPlace::FarCorner:
                Hold(KeyCode::RightArrow);
                StepUntil([&] { return At().x > 234.5f; }, 4);
                Let(KeyCode::RightArrow);
                Step(10);
                Press(KeyCode::X);
                break;
        }
    }
};

TEST_P(NoDeadEnd, SomeEndingIsStillReachable) {
    Undrawn();
    Arrive(GetParam());
    // An ending set off on arrival would satisfy the final check without the way out having been
    // tried.
    ASSERT_TRUE(endings->finalized.empty()) << "arrived without an ending";
    WayOut(GetParam());
    // 150 seconds leave room for the longest way, which ends with the final journey.
    EXPECT_TRUE(StepUntil([&] { return !endings->finalized.empty(); }, 150))
        << "the hero is at " << At().x << ", " << At().y;
}

// The place's number is the index into the names, so both lists must keep the same order and
// length. Test names may hold letters and digits, which is why each is one plain word.
std::string RunPlaceName(const ::testing::TestParamInfo<RunPlace>& info) {
    static const char* const names[] = {"Start",         "Field",    "PitWithChicken", "Altar",
                                        "CannonLanding", "Pedestal", "FarCorner"};
    return names[static_cast<int>(info.param)];
}

// Makes a separate test of each place listed, with a fresh fixture and a fresh run. A place that
// is not listed here is not tested.
INSTANTIATE_TEST_SUITE_P(RunPlaces, NoDeadEnd,
                         ::testing::Values(RunPlace::Start, RunPlace::Field, RunPlace::PitWithChicken,
                                           RunPlace::AltarSuperForm, RunPlace::CannonLanding, RunPlace::Pedestal,
                                           RunPlace::FarCorner),
                         RunPlaceName);

}  // namespace
