/*
 * Tests the parts of the world that move by themselves or set others moving: the weighted plate
 * and its gate, the ending-counting door, tweened platforms, the elevator, the dark lord's walk
 * and the chickens that end the world. The pattern is to build the piece, Step once, start it
 * through the hero's position, an "Activate_" message, an event or a direct call, and then step a
 * known time. Many checks sit just before and just after the moment a movement should finish, so a
 * change to a speed or a duration shows up here. Three fixtures share the helpers of WorldFixture
 * and add their own doors, services and counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/render/Camera.hpp"
#include "kit/platforms/UpAndDownPlatform.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "world/characters/ChickenPickerDirector.hpp"
#include "world/characters/DarkLord.hpp"
#include "world/setpieces/BigDoorSwitch.hpp"
#include "world/setpieces/DarkElevator.hpp"
#include "world/setpieces/HookSurface.hpp"
#include "world/setpieces/PermanentShake.hpp"
#include "world/setpieces/Platform.hpp"
#include "world/setpieces/UltimateDoor.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;
using Engine::Vec3;

class MovingPieces : public WorldTests::WorldFixture {
protected:
    // The world owns both objects; the pointers are dead once a test destroys them.
    struct BigDoor {
        BigDoorSwitch* plate;
        SceneObject* gate;
    };
    /// A plate at x = 8, a solid step one unit high with its trigger above it, and its gate at
    /// x = 12.
    BigDoor MakeBigDoor() {
        // The trigger is centred at y = 1.5 and 1 high, from 1 to 2. The solid top hangs 0.75
        // below that centre and is 0.5 high, so its surface is at 1, where the hero stands inside
        // the trigger. As a child it sinks along with the plate.
        SceneObject* plate = TriggerAt("Plate", {8, 1.5f}, {1.5f, 1});
        SceneObject* top = world->CreateObject("Plate Top", &plate->GetTransform());
        top->SetLayer(GroundLayer);
        top->GetTransform().SetLocalPosition({0, -0.75f, 0});
        top->AddComponent<Engine::BoxCollider2D>()->SetSize({1.5f, 0.5f});
        SceneObject* gate = world->CreateObject("Gate");
        gate->GetTransform().SetPosition({12, 0, 0});
        auto* door = plate->AddComponent<BigDoorSwitch>();
        door->switchTransform = plate;
        door->doorTransform = gate;
        Step();
        return {door, gate};
    }
    float GateRise(const BigDoor& d) const { return d.gate->GetTransform().Position().y; }
    // Positive when the plate has gone down; 1.5 is the height at which MakeBigDoor puts it.
    // GateRise needs no such offset, since the gate starts at 0.
    float PlateSink(const BigDoor& d) const { return 1.5f - d.plate->Owner().GetTransform().Position().y; }
};

TEST_F(MovingPieces, TheHeroAloneLiftsTheGateALittleAndItFallsWhenHeStepsOff) {
    BigDoor d = MakeBigDoor();
    hero->GetTransform().SetPosition({8, 1, 0});
    // Two frames for the trigger to notice the hero, who is set down on the plate's surface. They
    // also put the timing slightly ahead of a full second, hence the wide tolerance of the first
    // check.
    Step(2);
    StepSeconds(1);
    EXPECT_NEAR(GateRise(d), 0.4f, 0.05f) << "linear: half way after a second";
    StepSeconds(1.1f);
    EXPECT_NEAR(GateRise(d), 0.8f, 1e-3f);
    EXPECT_NEAR(PlateSink(d), 0.16f, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().Position().y, 1 - 0.16f, 0.02f) << "he rides the plate down";
    int closed = 0;
    // Added after the rise, so the count covers the fall alone.
    d.plate->OnDoorClose.AddListener([&closed] { ++closed; });
    PlaceHero(3);
    StepSeconds(0.55f);
    EXPECT_NEAR(GateRise(d), 0, 1e-3f) << "back down in half a second";
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(d.plate->pushAvailable);
}

TEST_F(MovingPieces, TheGateRisesWithTheWeightAndHoldsFromFive) {
    struct Case {
        int weight;
        float plate, gate, seconds;
        bool holds;
    };
    // Each unit of weight adds 0.16 to the plate's travel, 0.8 to the gate's and 2 seconds to the
    // time: weight 5 gives 0.8, 4 and 10. The gate's speed is thus the same in all three cases,
    // 0.4 units a second.
    const Case cases[] = {{1, 0.16f, 0.8f, 2, false}, {5, 0.8f, 4, 10, true}, {7, 1.12f, 5.6f, 14, true}};
    for (const Case& c : cases) {
        BigDoor d = MakeBigDoor();
        d.plate->PushDoor(c.weight);
        // With 0.1 s to go the gate is still about 0.4 x 0.1 = 0.04 short, well beyond the 0.01
        // asked for. The next 0.2 s carry it past the end.
        StepSeconds(c.seconds - 0.1f);
        EXPECT_LT(GateRise(d), c.gate - 0.01f) << c.weight << ": still rising";
        StepSeconds(0.2f);
        EXPECT_NEAR(GateRise(d), c.gate, 1e-3f) << c.weight;
        EXPECT_NEAR(PlateSink(d), c.plate, 1e-3f) << c.weight;
        EXPECT_EQ(d.plate->holdTheDoor, c.holds) << c.weight;
        d.plate->PushDoor(c.weight);
        EXPECT_EQ(d.plate->lastWeight, static_cast<float>(c.weight)) << "no second push before the release";
        // The gate is not a child of the plate, so both are destroyed before the next case builds
        // a new pair in the same places.
        world->Destroy(&d.plate->Owner());
        world->Destroy(d.gate);
        Step();
    }
}

TEST_F(MovingPieces, TheWeightIsOnePlusTheWeightedItemsOrFiveWithThePrincess) {
    EXPECT_EQ(BigDoorSwitch::WeightOf(*hero), 1);
    int expected = 1;
    for (ItemTypes kind : {ItemTypes::Shovel, ItemTypes::Bomb, ItemTypes::Boomerang}) {
        CharacterItem* item = Give(kind);
        ASSERT_NE(item, nullptr);
        // Counting by hasWeight keeps the test true if an item's weight flag changes. Three items
        // give 4 at most, so the 5 asked for with the princess is a fixed value and not one more
        // item.
        if (item->hasWeight) ++expected;
    }
    EXPECT_EQ(BigDoorSwitch::WeightOf(*hero), expected);
    ASSERT_NE(Give(ItemTypes::Princess), nullptr);
    EXPECT_EQ(BigDoorSwitch::WeightOf(*hero), 5);
}

TEST_F(MovingPieces, AnActivationSlamsTheHeldGateAndEndsAtTheDesertGate) {
    BigDoor d = MakeBigDoor();
    d.plate->PushDoor(5);
    StepSeconds(10.1f);
    ASSERT_TRUE(d.plate->holdTheDoor);
    PlaceHero(3);
    EXPECT_NEAR(GateRise(d), 4, 1e-3f) << "a held gate stays open when he steps off";
    d.plate->Owner().SendMessage("Activate_");
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    // The slam takes 0.25 s and must be over by now, but the ending must not have come yet. It has
    // to follow within the next half second, so the order is slam first, ending second.
    StepSeconds(0.27f);
    EXPECT_NEAR(GateRise(d), 0, 1e-3f) << "slammed in a quarter of a second";
    EXPECT_TRUE(Endings().empty());
    StepSeconds(0.5f);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::PrincessToDesertGate});
}

class UltimateDoors : public WorldTests::WorldFixture {
protected:
    // Both ends of a range are included. Call this before MakeDoor, whose Step is when the door
    // takes its count of unlocked endings.
    void Unlock(std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [from, to] : ranges)
            for (int e = from; e <= to; ++e) Progression().UnlockEnding(static_cast<EndingTypes>(e));
    }
    UltimateDoor* MakeDoor() {
        SceneObject* o = world->CreateObject("Ultimate Door");
        o->GetTransform().SetPosition({12, 0, 0});
        auto* door = o->AddComponent<UltimateDoor>();
        // The switch stands at x = 8, so PlaceHero(8) is what starts the door in the tests below.
        SceneObject* plate = TriggerAt("Door Switch", {8, 0.5f}, {1.5f, 1});
        plate->AddComponent<UltimateDoorSwitch>()->ultimateDoor = door;
        Step();
        return door;
    }
    float Rise(UltimateDoor* door) const { return door->GetTransform().Position().y; }
};

TEST_F(UltimateDoors, FortyEndingsRaiseTheDoorFortyStepsOfNinetyNine) {
    Unlock({{1, 40}});
    UltimateDoor* door = MakeDoor();
    EXPECT_EQ(door->unlockedEndings, 40);
    PlaceHero(8);
    // The first step comes at once and then one each half second, so 10.1 s give 1 + 20 = 21. By
    // 25.1 s there would have been 51, but the door stops at the 40 endings unlocked, 40 / 99 of
    // its 11.5 units.
    StepSeconds(10.1f);
    EXPECT_EQ(door->openAmount, 21) << "one step every half second, the first at once";
    StepSeconds(15);
    EXPECT_EQ(door->openAmount, 40);
    EXPECT_NEAR(Rise(door), 40.0f / 99 * 11.5f, 1e-3f);
    EXPECT_FALSE(door->fullyRaised);
}

TEST_F(UltimateDoors, TheFinalAndThankYouEndingsCountTowardsTheDoorButLightNoTile) {
    // 97 endings of the row and the two beyond it: 99 in the slot's count.
    Unlock({{1, 97}, {100, 101}});
    SceneObject* row = world->CreateObject("Tiles");
    world->BeginBatch();
    std::vector<SceneObject*> markers;
    // Nothing gives a tile its number but the order of creation under the row: tile i stands for
    // ending i + 1. Endings 100 and 101 have no tile here, which is why the door can count 99
    // while tiles 97 and 98 stay dark.
    for (int i = 0; i < 99; ++i) {
        SceneObject* tile = world->CreateObject("Tile", &row->GetTransform());
        SceneObject* marker = world->CreateObject("Marker", &tile->GetTransform());
        tile->AddComponent<UltimateDoorTile>()->unlockedMarker = marker;
        markers.push_back(marker);
    }
    world->EndBatch();
    UltimateDoor* door = MakeDoor();
    EXPECT_EQ(door->unlockedEndings, 99);
    EXPECT_TRUE(markers[0]->ActiveSelf()) << "tile 0 is ending 1";
    EXPECT_TRUE(markers[96]->ActiveSelf());
    EXPECT_FALSE(markers[97]->ActiveSelf()) << "ending 98 is not unlocked";
    EXPECT_FALSE(markers[98]->ActiveSelf()) << "tile 98 is ending 99";
    int opened = 0;
    door->OnDoorOpened.AddListener([&opened] { ++opened; });
    PlaceHero(8);
    StepSeconds(49.2f);
    // The last step starts at 98 x 0.5 = 49 s and ends at 49.5 s, between this check and the next
    // at 49.8 s. This one fails only if the flag and the event have both come already.
    EXPECT_FALSE(door->fullyRaised && opened == 1) << "99 steps take 49.5 s";
    StepSeconds(0.6f);
    EXPECT_TRUE(door->fullyRaised);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(Rise(door), 11.5f, 1e-3f);
}

TEST_F(UltimateDoors, OnlyAForcedCloseTakesAFullyRaisedDoorDown) {
    Unlock({{1, 99}});
    UltimateDoor* door = MakeDoor();
    // 99 steps of 0.02 s take about 2 s, so the 8 s below leave ample room.
    door->raisingStepTime = 0.02f;
    PlaceHero(8);
    StepSeconds(8);
    ASSERT_TRUE(door->fullyRaised);
    int closed = 0;
    door->OnDoorClose.AddListener([&closed] { ++closed; });
    // The listener is already in place, so the single count at the end also shows that this
    // unforced close raised no event.
    door->Close(false);
    StepSeconds(1);
    EXPECT_NEAR(Rise(door), 11.5f, 1e-3f);
    SceneObject* trigger = TriggerAt("Close", {3, 0.5f}, {1, 1});
    auto* close = trigger->AddComponent<UltimateDoorCloseTrigger>();
    close->ultimateDoor = door;
    close->forceClose = true;
    PlaceHero(3);
    StepSeconds(0.6f);
    EXPECT_NEAR(Rise(door), 0, 1e-3f);
    EXPECT_EQ(door->openAmount, 0);
    EXPECT_EQ(closed, 1);
}

// --- tweened platforms ---

TEST_F(MovingPieces, APlatformMovesOnceToItsTargetPoseAndTellsItsHookSurface) {
    SceneObject* o = world->CreateObject("Platform");
    o->GetTransform().SetPosition({10, 3, 0});
    world->BeginBatch();
    auto* platform = o->AddComponent<Platform>();
    // Stores the pose the platform has now, y = 3, so it has to come after SetPosition. GoToStart
    // returns to it at the end.
    platform->SetStart();
    platform->targetPosition = {10, 7, 0};
    platform->targetScale = {2, 1, 1};
    auto* hook = o->AddComponent<HookSurface>();
    world->EndBatch();
    SceneObject* other = world->CreateObject("Beam");
    world->BeginBatch();
    other->AddComponent<Platform>();
    auto* kept = other->AddComponent<HookSurface>();
    // Whatever the name suggests, the surface with this flag set stays active during the move, and
    // the one left at its default is switched off and comes back at the end.
    kept->disableWhileMoving = true;
    world->EndBatch();
    Step();
    int ends = 0;
    platform->onMoveEnd.Add([&ends] { ++ends; });
    o->SendMessage("Activate_");
    other->SendMessage("Activate_");
    Step();
    EXPECT_FALSE(hook->Active()) << "off while the platform moves";
    EXPECT_TRUE(kept->Active()) << "a surface that keeps its value";
    StepSeconds(3.1f);
    EXPECT_TRUE(hook->Active());
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(o->GetTransform().Position().y, 7, 1e-3f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 2, 1e-3f);
    // A new target makes a second move visible: if the activation were obeyed, y would head for 20
    // instead of staying at 7.
    platform->targetPosition = {10, 20, 0};
    o->SendMessage("Activate_");
    StepSeconds(3.1f);
    EXPECT_NEAR(o->GetTransform().Position().y, 7, 1e-3f) << "a second activation does nothing";
    platform->GoToStart();
    EXPECT_NEAR(o->GetTransform().Position().y, 3, 1e-3f);
}

TEST_F(MovingPieces, ThePlatformStepOfACinematicDeploysTheWorldsPlatform) {
    SceneObject* o = world->CreateObject("Platform");
    auto* platform = o->AddComponent<Platform>();
    platform->deployTime = 2;
    platform->targetPosition = {0, 4, 0};
    auto step = std::make_shared<MovePlatformCinematicStep>();
    step->platform = Engine::Handle<Engine::Component>(platform);
    step->timePortionToCompleteStep = 0.5f;
    auto* manager = world->CreateObject("Cinematic")->AddComponent<CinematicManager>();
    Step();
    // AwakeStep works out how long the cinematic waits, deployTime 2 x portion 0.5 = 1 second, and
    // so runs before RunStep. The platform's own move is not shortened and still needs its full 2
    // seconds.
    step->AwakeStep(*manager);
    EXPECT_FLOAT_EQ(step->calculatedTime, 1);
    step->RunStep(*manager);
    EXPECT_TRUE(platform->active);
    StepSeconds(2.1f);
    EXPECT_NEAR(o->GetTransform().Position().y, 4, 1e-3f);
}

TEST_F(MovingPieces, TheDarkElevatorStartsLateAndTurnsRoundByItsTopOffset) {
    SceneObject* o = world->CreateObject("Elevator");
    o->GetTransform().SetPosition({20, 0, 0});
    world->BeginBatch();
    auto* kit = o->AddComponent<Stridekit::UpAndDownPlatform>();
    kit->speed = 2;
    kit->topOffset = 6;
    auto* elevator = o->AddComponent<DarkElevator>();
    world->EndBatch();
    Step();
    // The sign of speed is the direction, and each call works in one direction only. "Activate_"
    // turns a rising elevator round, to -2 with y at the topOffset of 6; SetElevatorDown turns a
    // falling one back, to 2 with y at 0. Both act at once, with no Step between call and check.
    elevator->SetElevatorDown();
    EXPECT_FLOAT_EQ(kit->speed, 2) << "going up already: nothing";
    o->SendMessage("Activate_");
    EXPECT_FLOAT_EQ(kit->speed, -2);
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, 6);
    o->SendMessage("Activate_");
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, 6) << "going down: nothing";
    elevator->SetElevatorDown();
    EXPECT_FLOAT_EQ(kit->speed, 2);
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, 0);
}

TEST_F(MovingPieces, APixelDoorRisesOnePixelPerActivation) {
    SceneObject* o = world->CreateObject("Pixel Door");
    o->AddComponent<PixelByPixelDoor>();
    Step();
    // Eight activations make one unit, so a pixel is 1 / 8 = 0.125 units here.
    for (int i = 0; i < 8; ++i) o->SendMessage("Activate_");
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, 1);
}

// --- the dark lord and the chickens ---

TEST_F(MovingPieces, TenStepsOfTheDarkLordMoveHimAUnitAndAQuarterAndEachShakesTheCamera) {
    int shakes = 0;
    Listen<Services::E_CameraShake>([&shakes](const auto&) { ++shakes; });
    SceneObject* lord = world->CreateObject("Dark Lord");
    lord->GetTransform().SetPosition({30, 0, 0});
    world->BeginBatch();
    auto* idle = lord->AddComponent<Engine::SpriteRenderer>();
    SceneObject* walkArt = world->CreateObject("Walking", &lord->GetTransform());
    auto* walking = walkArt->AddComponent<Engine::SpriteRenderer>();
    auto* dark = lord->AddComponent<DarkLord>();
    dark->idleSprite = idle;
    dark->walkingSprite = walking;
    SceneObject* feet = world->CreateObject("Feet", &walkArt->GetTransform());
    // The source gets no clip, which is the missing step sound the shake must survive.
    feet->AddComponent<Engine::AudioSource>()->playOnAwake = false;
    auto* steps = feet->AddComponent<DarkLordSteps>();
    world->EndBatch();
    Step();
    EXPECT_TRUE(idle->Enabled());
    EXPECT_FALSE(walking->Enabled());
    lord->SendMessage("Activate_");
    EXPECT_TRUE(dark->isWalking);
    EXPECT_FALSE(idle->Enabled());
    EXPECT_TRUE(walking->Enabled());
    for (int i = 0; i < 10; ++i) {
        steps->StepOnePixelRight();
        steps->StepShake();
    }
    // Ten pixels of 0.125 units: 30 + 1.25 = 31.25, read from the walking art.
    EXPECT_FLOAT_EQ(walkArt->GetTransform().Position().x, 31.25f);
    EXPECT_EQ(shakes, 10) << "a missing step sound is skipped, the shake still comes";
    dark->StopWalking();
    EXPECT_TRUE(idle->Enabled());
}

TEST_F(MovingPieces, TheElevatorButtonTakesTheInputAwayForItsTime) {
    SceneObject* o = world->CreateObject("Button");
    auto* button = o->AddComponent<DarkLordElevatorButton>();
    button->time = 2;
    Step();
    // The input becomes Disabled, a different state from the Blocked that the gate and the
    // chickens cause, and comes back by itself between 1.9 and 2.1 s.
    button->DeactivateInputAtTime();
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    StepSeconds(1.9f);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    StepSeconds(0.2f);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

/// The secondary goals asked for.
class RecordingGoals : public Services::IOptionalProgressionService {
public:
    // In the order of the calls, with repeats kept. IsUnlocked goes on answering false, so a goal
    // unlocked twice would be seen twice.
    std::vector<std::string> unlocked;
    EventToken AddOnOptionalProgressionUnlocked(std::function<void(const std::string&)>) override { return 0; }
    bool RemoveOnOptionalProgressionUnlocked(EventToken) override { return false; }
    int ProgressValue() const override { return 0; }
    void ProgressionValueFromSlot(int, std::function<void(int)> callback) override { callback(0); }
    bool IsUnlocked(const std::string&) const override { return false; }
    void Unlock(const std::string& id) override { unlocked.push_back(id); }
};

class Chickens : public WorldTests::WorldFixture {
protected:
    /// A scene service that counts the returns to the title.
    class TitleCounter : public RunTests::GameplayScenes {
    public:
        int titles = 0;
        void GoToTitle() override { ++titles; }
    };
    void SetUp() override {
        WorldTests::WorldFixture::SetUp();
        Core::Provide<Services::ISceneService>([s = scenes] { return s; });
        Core::Provide<Services::IOptionalProgressionService>([g = goals] { return g; });
        SceneObject* o = world->CreateObject("Chicken Picker");
        // Kept inactive while it is put together, so that the director has its audio source by the
        // time it becomes active. The services above are replaced before that too.
        o->SetActive(false);
        auto* source = o->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(Engine::AudioClip::Tone("Explosion", 80, 3));
        picker = o->AddComponent<ChickenPickerDirector>();
        picker->explossion = source;
        o->SetActive(true);
        Listen<Services::E_DestroyGame>([this](const auto&) { ++destroyed; });
        Step();
    }
    // Listeners run inside the call, so a test can check the outcome right after it, without a
    // Step.
    void Pick(ItemTypes item) { Services::Events::Trigger<Services::E_ItemPicked>({item}); }
    std::shared_ptr<TitleCounter> scenes = std::make_shared<TitleCounter>();
    std::shared_ptr<RecordingGoals> goals = std::make_shared<RecordingGoals>();
    ChickenPickerDirector* picker = nullptr;
    int destroyed = 0;
};

TEST_F(Chickens, OneChickenChangesNothingTheSecondDestroysTheWorld) {
    Pick(ItemTypes::Chicken);
    // An item of another kind must not raise the count, which stays at 1.
    Pick(ItemTypes::Sword);
    Step();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(picker->currentChickens, 1);
    Pick(ItemTypes::Chicken);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(director->PauseBlocked());
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    EXPECT_EQ(goals->unlocked, std::vector<std::string>{"2_CHICKENS"});
    EXPECT_TRUE(endings->finalized.empty()) << "no ending";
}

TEST_F(Chickens, TheTitleComesTheClipAndFiveSecondsOfRealTimeLaterEvenAtTimeScaleZero) {
    for (float scale : {1.0f, 0.0f}) {
        scenes->titles = 0;
        Engine::Time::SetTimeScale(scale);
        // Both passes use the same picker, so its count has to go back to 0 for two more chickens
        // to set it off again.
        picker->currentChickens = 0;
        Pick(ItemTypes::Chicken);
        Pick(ItemTypes::Chicken);
        // The clip lasts 3 s and the wait is 5, so the title is due at 8 s, between the checks at
        // 7.9 and 8.1.
        StepSeconds(7.9f);
        EXPECT_EQ(scenes->titles, 0) << scale;
        StepSeconds(0.2f);
        EXPECT_EQ(scenes->titles, 1) << scale;
    }
    // The loop ends with the scale at 0, and it is set through a static call rather than on this
    // world, so it is put back here.
    Engine::Time::SetTimeScale(1);
}

TEST_F(Chickens, TheEndOfTheWorldShakesItsPivotHarderAndSpinsTheCameraOut) {
    SceneObject* pivot = world->CreateObject("World Pivot");
    SceneObject* o = world->CreateObject("Shake", &pivot->GetTransform());
    auto* shake = o->AddComponent<PermanentShake>();
    SceneObject* cam = world->CreateObject("Game Camera");
    // Inactive until the view's size is set, so the camera does not wake with another one. The
    // zoom checks below are measured against this 10.
    cam->SetActive(false);
    auto* view = cam->AddComponent<Engine::Camera>();
    view->orthographicSize = 10;
    auto* rig = cam->AddComponent<Engine::CameraRig>();
    cam->SetActive(true);
    Step();
    EXPECT_FALSE(shake->Enabled()) << "still until the world is destroyed";
    Pick(ItemTypes::Chicken);
    Pick(ItemTypes::Chicken);
    EXPECT_TRUE(shake->Enabled());
    EXPECT_FALSE(rig->Enabled()) << "the rig stops following";
    StepSeconds(0.6f);
    EXPECT_LT(view->orthographicSize, 2.5f) << "zoomed in on the hero";
    StepSeconds(2);
    EXPECT_GT(view->orthographicSize, 15.0f) << "and out";
    // A single frame may happen to fall near the centre, so the largest of 30 is taken. The shake
    // sits on a child but moves its parent, the pivot, which starts at the origin, so the length
    // of its position is the displacement.
    float far = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        far = std::max(far, pivot->GetTransform().Position().xy().Length());
    }
    EXPECT_GT(far, 2.0f) << "the shake grows with the square of the time";
    // Multiply is read after the loop. As it grows with time, its latest value bounds the earlier
    // frames as well.
    EXPECT_LE(far, shake->Multiply() + 1e-3f);
}

}  // namespace
