/*
 * Exercises world objects (lava, wind, water, chests, portals, beds, the message banner, props) by
 * running a small simulated scene and checking what they do to the hero, the endings and their own
 * state. A test places an object along the floor, sets its public fields, moves the hero with
 * PlaceHero and advances the world by fixed steps of a sixtieth of a second. Results are read back
 * from component fields, from the hero's input state or from the endings that the run recorded.
 * Derived fixtures add a wired banner or an object already under the hero's control. Fields that a
 * component reads as it comes to life are set between BeginBatch and EndBatch; others are set
 * before the next step. The two prop tests at the end of the suite's scene-free kind need no world
 * and call the calculation directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Messages.hpp"
#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextLabel.hpp"
#include "run/GameplayFixture.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "world/WorldTypes.hpp"
#include "world/areas/LavaArea.hpp"
#include "world/areas/SplashEffect.hpp"
#include "world/areas/SwimAreaHypothermia.hpp"
#include "world/areas/UpwardWind.hpp"
#include "world/interactables/Bed.hpp"
#include "world/interactables/DiscordJoiner.hpp"
#include "world/interactables/Portal.hpp"
#include "world/interactables/TetraGemPart.hpp"
#include "world/interactables/TreasureChest.hpp"
#include "world/interactables/TreasureTextManager.hpp"
#include "world/setpieces/ArchitectureLoader.hpp"
#include "world/interactables/TetraGemAnimation.hpp"
#include "world/setpieces/EventDirectedChildManager.hpp"
#include "world/setpieces/HierarchyActivator.hpp"
#include "world/setpieces/Instantiator.hpp"
#include "world/setpieces/KillProgressionManager.hpp"
#include "world/setpieces/props/ActiveDependency.hpp"
#include "world/setpieces/props/AnimateSprite.hpp"
#include "world/setpieces/props/DeactivateOnOutsideCamera.hpp"
#include "world/setpieces/props/PixelPositionFixer.hpp"
#include "world/setpieces/props/WaterfallLoop.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Engine::SceneObject;

/// A requirement whose answer a test sets.
class SwitchRequirement : public ITriggerRequirement {
public:
    // Starts false, so a requirement handed to an object blocks it until the test flips this flag
    // while the scene is running.
    bool pass = false;
    bool CheckRequirement() override { return pass; }
};

/// A pilotable that counts what reaches it.
class CountingPilotable : public DiscordJoiner {
public:
    // The overridden hooks below raise these counts by one per call, so a test can tell one long
    // press from several short ones.
    int left = 0, right = 0, gotControl = 0, returned = 0;

protected:
    void AfterGetControl() override { ++gotControl; }
    void AfterReturnControl() override { ++returned; }
    void OnLeftPressed() override { ++left; }
    void OnRightPressed() override { ++right; }
};

/// A banner that only records the messages it is asked for.
class RecordingBanner : public Engine::Component, public ITreasureTextManager {
public:
    // Kept in call order with repeats, so a message shown twice appears twice.
    std::vector<std::string> keys;
    // Item messages are dropped on purpose: only messages requested by localization key reach the
    // list.
    void DisplayMessage(ItemTypes) override {}
    void DisplayMessageByLocalizationKey(const std::string& key, float, std::function<void()>,
                                         const std::vector<std::string>&) override {
        keys.push_back(key);
    }

protected:
    // Registering under the interface lets other components reach this recorder without a pointer
    // to it, in the place where the real banner would stand.
    void Awake() override { SceneSingleton<ITreasureTextManager>::Register(*this); }
};

/// The run's small scene (floor, hero, director, camera) with the game's localization tables and
/// a progression that records milestones; the springs' objects are placed along the floor.
class SpringsObjects : public RunTests::GameplayFixture {
protected:
    // The step length, the world types and the addToHero hook must all be in place before
    // BuildScene, which builds the scene from them. The five steps afterwards let it settle before
    // a test acts.
    void SetUp() override {
        // Must agree with the 60 in StepSeconds, or every duration in these tests would be off.
        dt = 1.0f / 60;
        RegisterWorldTypes();
        localization = Core::Get<ILocalizationService>();
        // Gives the hero a trigger box centred 0.9 above his position. With a height of 1.7 it
        // spans 0.05 to 1.75, so it starts just clear of the floor, level with the boxes of
        // MakeArea.
        addToHero = [this](SceneObject& o) {
            body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetIsTrigger(true);
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
        };
        BuildScene();
        Step(5);
    }
    // Adding 0.5 before the cast rounds to the nearest step. 0.85 s is 51 steps even if the float
    // product lands slightly below 51, where plain truncation would give 50.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Teleports the hero and clears his velocity so no earlier motion carries over. The two steps
    // let the physics notice the triggers he entered or left; they also count toward timers that
    // start on contact.
    void PlaceHero(float x, float y = 0) {
        hero->GetTransform().SetPosition({x, y, 0});
        character->SetVelocity({});
        Step(2);
    }
    // Builds a trigger area whose bottom edge is 0.05 above y: a height of 2 gives an offset of
    // 1.05 and a span of 0.05 to 2.05. T is added last, so its collider is already there and
    // sized. The object's name is always "Area", which the gem test relies on to look it up.
    template <class T> T* MakeArea(float x, float y = 0, Engine::Vec2 size = {2, 2}) {
        SceneObject* o = world->CreateObject("Area");
        o->GetTransform().SetPosition({x, y, 0});
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        box->SetOffset({0, size.y / 2 + 0.05f});
        return o->AddComponent<T>();
    }
    // Reduces the recorded calls to their endings, in order and with repeats. Comparing with a
    // list of one element therefore checks both which ending came and that it came once.
    std::vector<EndingTypes> Endings() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }

    std::shared_ptr<ILocalizationService> localization;
    // The hero's trigger box, set by the addToHero hook and null until that has run. The wind test
    // passes it straight to the trigger handler.
    Engine::BoxCollider2D* body = nullptr;
};

// --- lava ---

struct LavaCase {
    // Becomes part of the generated test name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    // None means that no skill is activated before the fall.
    ItemTypes carried;
    bool survives;
};

class LavaFall : public SpringsObjects, public ::testing::WithParamInterface<LavaCase> {};

TEST_P(LavaFall, EndsTheRunUnlessTheHeroCarriesTheTrinketOrThePrincess) {
    if (GetParam().carried != ItemTypes::None) hero->ActivateSkill(*ItemTemplate(GetParam().carried));
    SceneObject* respawn = world->CreateObject("Respawn");
    respawn->GetTransform().SetPosition({20, 0, 0});
    auto* lava = MakeArea<LavaArea>(10);
    // The respawn point at x = 20 lies well outside the lava, which spans 9 to 11, so a hero
    // brought there does not touch it again.
    lava->trinketRespawn = Engine::Handle<SceneObject>(respawn);
    PlaceHero(10);
    StepSeconds(3);
    if (GetParam().survives) {
        EXPECT_TRUE(Endings().empty());
        // Surviving is judged by the absence of an ending and by controls that are not blocked;
        // the hero's final position is left open.
        EXPECT_NE(hero->InputState(), HeroInputState::Blocked);
    } else {
        EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::FallIntoLava});
        EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    }
}

INSTANTIATE_TEST_SUITE_P(Carried, LavaFall,
                         ::testing::Values(LavaCase{"Nothing", ItemTypes::None, false},
                                           LavaCase{"Trinket", ItemTypes::LavaTrinket, true},
                                           LavaCase{"Princess", ItemTypes::Princess, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- wind ---

TEST_F(SpringsObjects, AnActiveFollowerStaysOffOnceSwitchedOff) {
    // The follower copies its target's inactive state onto its own object. That also stops its own
    // updates, so it cannot see the target come back: switching off is one-way.
    Engine::SceneObject* target = world->CreateObject("Torch");
    auto* follower = world->CreateObject("Glow")->AddComponent<ActiveDependency>();
    follower->target = target;
    Step();
    EXPECT_TRUE(follower->Owner().ActiveSelf());
    target->SetActive(false);
    Step();
    EXPECT_FALSE(follower->Owner().ActiveSelf());
    target->SetActive(true);
    Step(3);
    EXPECT_FALSE(follower->Owner().ActiveSelf()) << "an inactive follower no longer runs";
}

TEST_F(SpringsObjects, WindAddsItsPushPerStepUpToItsCapAndCutsAFasterRise) {
    // The handler is called directly, with no step in between, so gravity and movement cannot blur
    // the numbers.
    auto* wind = MakeArea<UpwardWind>(40);
    struct Case {
        float before, after;
    };
    // Each call adds 0.5 and limits the result to 5: -3 becomes -2.5, 4.8 would be 5.3 and is cut
    // to 5, and a rise of 9 is pulled down to 5 as well.
    for (Case c : {Case{0, 0.5f}, Case{1, 1.5f}, Case{4.8f, 5}, Case{5, 5}, Case{9, 5}, Case{-3, -2.5f}}) {
        character->SetVelocity({0, c.before});
        wind->OnTriggerStay2D(*body);
        EXPECT_FLOAT_EQ(character->Velocity().y, c.after) << "from " << c.before;
    }
    // Another collider than the hero's own object's is not blown.
    SceneObject* crate = world->CreateObject("Crate");
    auto* box = crate->AddComponent<Engine::BoxCollider2D>();
    character->SetVelocity({0, 1});
    wind->OnTriggerStay2D(*box);
    EXPECT_FLOAT_EQ(character->Velocity().y, 1);
}

TEST_F(SpringsObjects, AHeroInTheWindColumnRisesAndNeverFasterThanTheCap) {
    // Twelve units high, so the column reaches up to 12.05. In the two seconds below a hero at the
    // cap of 5 units a second climbs at most about 10, starting from 1, and stays within it.
    MakeArea<UpwardWind>(40, 0, {2, 12});
    PlaceHero(40, 1);
    // Starting from zero means that only upward speed is tracked; a fall would not register.
    float highest = 0, fastest = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        highest = std::max(highest, hero->GetTransform().Position().y);
        fastest = std::max(fastest, character->Velocity().y);
    }
    EXPECT_GT(highest, 4) << "the wind lifts the hero";
    EXPECT_LE(fastest, 5 + 1e-4f);
}

// --- cold water ---

TEST_F(SpringsObjects, FloatingStillInColdWaterLaunchesTheEndingOnceAndMovingRestartsTheCount) {
    auto* cold = MakeArea<SwimAreaHypothermia>(30, 0, {4, 3});
    // Shortened so the waits below can be read against it: 1.5 s of floating is too little and 2.5
    // s is enough.
    cold->timeToTriggerEnding = 2;
    // The launcher sits on the same object as the area and says which ending is started when the
    // count runs out.
    cold->Owner().AddComponent<EndLauncher>()->ending = EndingTypes::StayInTheWater;
    PlaceHero(30);
    StepSeconds(1.5f);
    input->horizontalDigital = 1;  // a paddle
    Step(2);
    input->horizontalDigital = 0;
    Step(10);
    // With the ten steps before it this makes about 1.97 s since the paddle, just under the limit
    // of 2. Had the 1.5 s from before the paddle still counted, the ending would already have
    // launched.
    StepSeconds(1.8f);
    EXPECT_FALSE(cold->launched) << "the paddle started the count again";
    StepSeconds(0.5f);
    EXPECT_TRUE(cold->launched);
    // Longer than the whole limit, so a count that ran again after launching would show up as a
    // second ending.
    StepSeconds(3);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::StayInTheWater}) << "launched once";
}

TEST_F(SpringsObjects, LeavingTheColdWaterAndComingBackStartsTheCountFromZero) {
    auto* cold = MakeArea<SwimAreaHypothermia>(30, 0, {4, 3});
    cold->timeToTriggerEnding = 2;
    cold->Owner().AddComponent<EndLauncher>()->ending = EndingTypes::StayInTheWater;
    PlaceHero(30);
    StepSeconds(1.5f);
    // The water spans 28 to 32, so x = 45 is well outside. The two seconds spent there must not
    // count either.
    PlaceHero(45);
    EXPECT_FALSE(cold->inWater);
    StepSeconds(2);
    PlaceHero(30);
    // Added to the first stay this would be 3 s, over the limit of 2; counted from zero it is
    // still under.
    StepSeconds(1.5f);
    EXPECT_FALSE(cold->launched);
    StepSeconds(1);
    EXPECT_TRUE(cold->launched);
}

// Without an EndLauncher on the object the launched flag stays false too, even after four times
// the set limit.
TEST_F(SpringsObjects, ColdWaterWithoutALauncherNeverLaunches) {
    auto* cold = MakeArea<SwimAreaHypothermia>(30, 0, {4, 3});
    cold->timeToTriggerEnding = 0.5f;
    PlaceHero(30);
    StepSeconds(2);
    EXPECT_FALSE(cold->launched);
    EXPECT_TRUE(Endings().empty());
}

// --- splashes ---

TEST_F(SpringsObjects, SplashesOneBigOnEntryAndSmallOnesFromABoundedPool) {
    // Spans 56 to 64. The twelve swimmers stand at 57, 57.5 and so on up to 62.5, so all of them
    // are inside.
    auto* water = MakeArea<SplashEffect>(60, 0, {8, 3});
    water->splashPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/Splash");
    water->splishPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/Splish");
    ASSERT_TRUE(water->splashPrefab && water->splishPrefab);
    for (int i = 0; i < 12; ++i) {
        SceneObject* swimmer = world->CreateObject("Swimmer");
        swimmer->GetTransform().SetPosition({57 + i * 0.5f, 1, 0});
        swimmer->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    }
    Step(2);
    // Looks only at objects without a parent and matches the full name, including the "(Clone)"
    // that created copies carry.
    auto count = [&](const std::string& name) {
        int n = 0;
        for (Engine::Transform* t : world->Roots())
            if (t->Owner().Name() == name) ++n;
        return n;
    };
    EXPECT_EQ(count("Splash(Clone)"), 12) << "one big splash per entry";
    StepSeconds(3);
    // After three seconds with twelve swimmers the pool is full. The object count beside it shows
    // that small splashes are reused and not created anew, and the big ones stay at twelve because
    // remaining in the water adds none.
    EXPECT_EQ(water->SmallSplashCount(), SplashEffect::MaxSmallSplashes);
    EXPECT_EQ(count("Splish(Clone)"), static_cast<int>(SplashEffect::MaxSmallSplashes)) << "the pool does not grow";
    EXPECT_EQ(count("Splash(Clone)"), 12);
}

// --- the banner ---

class Banner : public SpringsObjects {
protected:
    // The label is a child of the banner and starts at scale zero, which is the hidden state. The
    // manager gets its label before the first step, so it never runs without one.
    void SetUp() override {
        SpringsObjects::SetUp();
        SceneObject* o = world->CreateObject("Banner");
        label = world->CreateObject("Text", &o->GetTransform())->AddComponent<Engine::TextLabel>();
        label->GetTransform().SetLocalScale({0, 0, 1});
        manager = o->AddComponent<TreasureTextManager>();
        manager->text = label;
        Step();
    }
    // One axis is enough to follow the pop: 0 is hidden and 1 is fully shown.
    float Scale() const { return label->GetTransform().LocalScale().x; }
    Engine::TextLabel* label = nullptr;
    TreasureTextManager* manager = nullptr;
};

TEST_F(Banner, AnItemNamePopsInHoldsItsTimeAndPopsOut) {
    // Set first, because the expected text is the English name.
    localization->SetCurrentLanguage("en");
    manager->DisplayMessage(ItemTypes::LavaTrinket);
    EXPECT_EQ(label->text, "Lava Trinket");
    // The checks fall at 0.85 s, 3.75 s and 4.25 s after the call: popped in, still held near the
    // end of the 3 s hold, and gone.
    StepSeconds(0.85f);
    EXPECT_NEAR(Scale(), 1, 1e-3f);
    StepSeconds(2.9f);
    EXPECT_NEAR(Scale(), 1, 1e-3f) << "held for 3 s";
    StepSeconds(0.5f);
    EXPECT_NEAR(Scale(), 0, 1e-3f);
}

TEST_F(Banner, AHoldOfMinusOneIsTheBannersOwnAndZeroPopsOutAtOnce) {
    // A hold of -1 selects the banner's own time, so the text is still up after 3.7 s and gone a
    // second later.
    manager->DisplayMessage("Hello", -1, 0, {});
    StepSeconds(3.7f);
    EXPECT_NEAR(Scale(), 1, 1e-3f);
    StepSeconds(1);
    EXPECT_NEAR(Scale(), 0, 1e-3f);
    bool done = false;
    // With a hold of zero the banner still pops in fully before it pops out, so the callback has
    // not run at 0.85 s but has by 1.25 s. It captures a local by reference, which is fine only
    // because it runs before the test returns.
    manager->DisplayMessage("Bye", 0, 0, [&] { done = true; });
    StepSeconds(0.85f);
    EXPECT_FALSE(done);
    StepSeconds(0.4f);
    EXPECT_NEAR(Scale(), 0, 1e-3f);
    EXPECT_TRUE(done);
}

TEST_F(Banner, AShownItemNameFollowsAChangeOfLanguage) {
    localization->SetCurrentLanguage("en");
    manager->DisplayMessage(ItemTypes::Sword);
    EXPECT_EQ(label->text, "Sword");
    localization->SetCurrentLanguage("es");
    // The label changes within the language call, without a step. The expected text comes from the
    // service, and the next check makes sure it really differs from the English one.
    EXPECT_EQ(label->text, localization->GetLocalizedItem(ItemTypes::Sword));
    EXPECT_NE(label->text, "Sword");
}

TEST_F(Banner, ALocalizedMessageIsFormattedWithItsParameters) {
    // Numbers index the parameter list, so order in the text is free. {2} has no parameter and {x}
    // is no number; both are left as written.
    EXPECT_EQ(TreasureTextManager::FormatPositional("{1} and {0}, {2} {x}", {"a", "b"}), "b and a, {2} {x}");
}

// --- chests ---

TEST_F(SpringsObjects, AChestOpensOnInteractionAndItsContentRisesAfterTheGrab) {
    SceneObject* o = world->CreateObject("Chest");
    o->GetTransform().SetPosition({20, 0, 0});
    o->AddComponent<Engine::SpriteRenderer>();
    auto* box = o->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({2.5f, 1.5f});
    auto* chest = o->AddComponent<TreasureChest>();
    chest->item = ItemTypes::LavaTrinket;
    chest->pickingChestPosition = -1;
    chest->content = Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/LavaTrinketTreasure");
    // The chest at 20 plus its picking position of -1 gives 19, so the hero already stands where
    // he would open it. Its box spans 18.75 to 21.25 and so reaches him.
    PlaceHero(19);
    EXPECT_EQ(hero->Interactable(), chest);
    hero->Interactable()->Interact();
    // The opening takes time: at 0.5 s the lid is still shut, at 1.5 s it is open, the content
    // exists and the hero has his controls back.
    StepSeconds(0.5f);
    EXPECT_FALSE(chest->isOpen) << "still heaving the lid";
    StepSeconds(1);
    EXPECT_TRUE(chest->isOpen);
    SceneObject* treasure = world->Find("LavaTrinket Treasure(Clone)");
    ASSERT_NE(treasure, nullptr);
    EXPECT_NEAR(treasure->GetTransform().Position().y, 0.5f, 0.2f);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

TEST_F(SpringsObjects, AnItemPickedElsewhereOpensItsChestsEmptyAndHidesItsTreasures) {
    auto* bombChest = world->CreateObject("Bomb Chest")->AddComponent<TreasureChest>();
    bombChest->item = ItemTypes::Bomb;
    auto* otherChest = world->CreateObject("Sword Chest")->AddComponent<TreasureChest>();
    otherChest->item = ItemTypes::Sword;
    // Lets both chests start before the event is sent. No step follows the event, so the matching
    // chest must react within the call itself.
    Step();
    Events::Trigger<E_SetItemPicked>(E_SetItemPicked{ItemTypes::Bomb});
    EXPECT_TRUE(bombChest->isOpen);
    EXPECT_FALSE(otherChest->isOpen);
    EXPECT_FALSE(bombChest->IsInteractionAvailable());
}

TEST_F(SpringsObjects, TheSuperFormCannotOpenChests) {
    auto* chest = MakeArea<TreasureChest>(20);
    // Set before the hero reaches the chest, since the chest offers itself on contact.
    hero->isSuperViri = true;
    PlaceHero(20);
    EXPECT_EQ(hero->Interactable(), nullptr);
    (void)chest;
}

// --- portals ---

TEST_F(SpringsObjects, APortalMovesTheHeroAfterHalfItsTimeOnScaledTimeAndGivesControlBack) {
    SceneObject* to = world->CreateObject("Destination");
    to->GetTransform().SetPosition({50, 0, 0});
    auto* portal = MakeArea<Portal>(20);
    portal->destination = Engine::Handle<SceneObject>(to);
    PlaceHero(20);
    Step(3);
    ASSERT_EQ(hero->Interactable(), portal) << hero->GetTransform().Position().x;
    // The scale applies to the whole process, not to this scene, which is why the test sets it
    // back to 1 at the end; a later test would otherwise run at half speed.
    Engine::Time::SetTimeScale(0.5f);
    portal->Interact();
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    // At half scale 0.9 s is 0.45 s of game time, short of the 0.5 s at which the hero is moved.
    // The next 0.3 s brings it to 0.6 s, and after 2.2 s in all, 1.1 s of game time, control is
    // back.
    StepSeconds(0.9f);
    EXPECT_LT(hero->GetTransform().Position().x, 30) << "half a second of game time is a second here";
    StepSeconds(0.3f);
    EXPECT_NEAR(hero->GetTransform().Position().x, 50, 0.5f);
    StepSeconds(1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_FALSE(portal->Teleporting());
    Engine::Time::SetTimeScale(1);
}

TEST_F(SpringsObjects, PickingTheShotgunAtAPortalTakesItsAccessAway) {
    auto* portal = MakeArea<Portal>(20);
    PlaceHero(20);
    Step(3);
    ASSERT_EQ(hero->Interactable(), portal);
    // The event both closes the portal and withdraws it from the hero at once. The steps
    // afterwards, with the hero still inside the box, check that contact does not offer it again.
    Events::Trigger<E_ShotgunPicked>();
    EXPECT_FALSE(portal->hasAccess);
    EXPECT_EQ(hero->Interactable(), nullptr);
    Step(5);
    EXPECT_EQ(hero->Interactable(), nullptr) << "it no longer offers itself";
}

// --- pilotable objects ---

class Piloting : public SpringsObjects {
protected:
    // The object gets one step to start before control is taken, and one more with control held.
    // That second step already counts toward the short opening time in which input is ignored.
    void SetUp() override {
        SpringsObjects::SetUp();
        pilotable = MakeArea<CountingPilotable>(20);
        Step();
        pilotable->GetControl();
        Step();
    }
    // Runs one step with the given input. The jump is cleared afterwards and so lasts a single
    // step, while the axis stays as set; repeating the same axis is therefore a held direction.
    void Frame(int axis, Stridekit::ButtonState jump = Stridekit::ButtonState::NONE) {
        input->horizontalDigital = axis;
        input->jump = jump;
        Step();
        input->jump = Stridekit::ButtonState::NONE;
    }
    CountingPilotable* pilotable = nullptr;
};

TEST_F(Piloting, OnePressPerPressAndNothingInTheFirstMoment) {
    ASSERT_TRUE(pilotable->InUse);
    EXPECT_EQ(character->input.Get(), automatic) << "the hero stands under script";
    // With the step from SetUp these two frames end about 0.05 s after control was taken, inside
    // the 0.15 s in which presses and the jump button are ignored.
    Frame(1);
    Frame(0, Stridekit::ButtonState::DOWN);
    EXPECT_EQ(pilotable->right, 0) << "within 0.15 s";
    EXPECT_TRUE(pilotable->InUse) << "a button in the first moment does not give control back";
    StepSeconds(0.2f);
    for (int i = 0; i < 10; ++i) Frame(1);
    EXPECT_EQ(pilotable->right, 1) << "held: one press";
    Frame(0);
    Frame(1);
    // Going straight from right to left counts as a new press without a neutral frame between
    // them.
    Frame(-1);
    EXPECT_EQ(pilotable->right, 2);
    EXPECT_EQ(pilotable->left, 1);
    Frame(0, Stridekit::ButtonState::DOWN);
    EXPECT_FALSE(pilotable->InUse);
    EXPECT_EQ(pilotable->returned, 1);
    EXPECT_EQ(character->input.Get(), input) << "the player's controls are back";
}

TEST_F(Piloting, TheHeroGetsHisControlsBackWhenThePilotedObjectGoesWithItsScene) {
    // The piloted object is destroyed while in use. Without a hand-back at that point the
    // character would be left on the scripted input.
    world->Destroy(&pilotable->Owner());
    Step(2);
    EXPECT_EQ(character->input.Get(), input);
}

// --- gems, beds ---

TEST_F(SpringsObjects, AGemPartUnlocksItsMilestoneOnceForTheFirstColliderThatTouchesIt) {
    // The crate is put inside the gem's box and stepped first, so contact does not depend on the
    // hero; he is placed there only afterwards.
    auto* gem = MakeArea<TetraGemPart>(20);
    gem->milestoneToUnlock = MilestoneTypes::GotFireGem;
    SceneObject* crate = world->CreateObject("Crate");
    crate->GetTransform().SetPosition({20, 0.5f, 0});
    crate->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    Step(2);
    PlaceHero(20);
    EXPECT_TRUE(Core::Get<IProgressionService>()->IsMilestoneUnlocked(MilestoneTypes::GotFireGem));
    EXPECT_FALSE(Core::Get<IProgressionService>()->IsMilestoneUnlocked(MilestoneTypes::GotWindGem));
    EXPECT_TRUE(gem->collected);
    StepSeconds(5);
    // MakeArea named the gem's object "Area", so finding none means that the gem has been removed
    // from the scene.
    EXPECT_EQ(world->Find("Area"), nullptr) << "flown away and gone";
}

TEST_F(SpringsObjects, TheBedLaunchesItsEndingAfterItsWaitOnlyWhileItsRequirementPasses) {
    auto* bed = world->CreateObject("Bed")->AddComponent<Bed>();
    auto requirement = std::make_shared<SwitchRequirement>();
    bed->sleepRequirement = requirement;
    bed->endingAfterWaitForSleep = EndingTypes::TakeTheDayOff;
    Step();
    bool leave = false;
    // The second argument is asked whether the hero wants to leave. It reads a local by reference,
    // so that local has to live as long as the bed may ask.
    bed->Activate(*heroObject, [&] { return leave; });
    EXPECT_TRUE(bed->Occupied());
    StepSeconds(12);
    EXPECT_FALSE(bed->asleep) << "the requirement fails";
    requirement->pass = true;
    // One step is enough after twelve seconds of waiting: the wait is not started over when the
    // requirement begins to pass.
    Step();
    EXPECT_TRUE(bed->asleep);
    StepSeconds(2);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::TakeTheDayOff});
}

TEST_F(SpringsObjects, ABedWithoutAnEndingOnlyHoldsTheHeroUntilHeLeaves) {
    auto* bed = world->CreateObject("Bed")->AddComponent<Bed>();
    Step();
    bool leave = false;
    bed->Activate(*heroObject, [&] { return leave; });
    StepSeconds(12);
    EXPECT_TRUE(Endings().empty());
    // The bed sees the changed answer on the next step and frees its place.
    leave = true;
    Step();
    EXPECT_FALSE(bed->Occupied());
}

// --- level managers ---

TEST_F(SpringsObjects, AKillGroupOfThreeShowsItsMessageOnTheThirdAndAgainOnAFourth) {
    auto* banner = world->CreateObject("Banner")->AddComponent<RecordingBanner>();
    SceneObject* group = world->CreateObject("Group");
    // The three children are the size of the group; no other number is given to the counter.
    for (int i = 0; i < 3; ++i) world->CreateObject("Member", &group->GetTransform());
    auto* counter = group->AddComponent<KillProgressionManager>();
    counter->text = "world/targets_cleared";
    Step();
    counter->Progress();
    counter->Progress();
    EXPECT_TRUE(banner->keys.empty());
    counter->Progress();
    // A call past the goal shows the message again, so the test is for having reached three, not
    // for being exactly at it.
    counter->Progress();
    EXPECT_EQ(banner->keys, (std::vector<std::string>{"world/targets_cleared", "world/targets_cleared"}));
    counter->messageOnUnlock = KillProgressionManager::MessageType::None;
    counter->Progress();
    EXPECT_EQ(banner->keys.size(), 2u);
}

TEST_F(SpringsObjects, AnArchitectureLoaderCreatesItsObjectsOncePerProcess) {
    // The flag is static and outlives a scene, so it is cleared here to keep the result
    // independent of what ran earlier in the process.
    ArchitectureLoader::isLoaded = false;
    auto make = [&] {
        // The batch lets the list be filled before the loader acts on it. The second loader finds
        // the flag set and creates nothing, which leaves one copy.
        world->BeginBatch();
        auto* loader = world->CreateObject("Loader")->AddComponent<ArchitectureLoader>();
        loader->architectureObjects.push_back(
            {Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/Splash"), true});
        world->EndBatch();
    };
    make();
    make();
    int made = 0;
    for (Engine::Transform* t : world->Roots()) made += t->Owner().Name() == "Splash(Clone)" ? 1 : 0;
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(ArchitectureLoader::isLoaded);
}

TEST_F(SpringsObjects, TheHierarchyActivatorSwitchesOnOneChildPerCallAndNothingPastTheLast) {
    SceneObject* parent = world->CreateObject("Parent");
    std::vector<SceneObject*> children;
    for (int i = 0; i < 2; ++i) {
        children.push_back(world->CreateObject("Child", &parent->GetTransform()));
        children.back()->SetActive(false);
    }
    auto* activator = world->CreateObject("Activator")->AddComponent<HierarchyActivator>();
    activator->parent = Engine::Handle<SceneObject>(parent);
    activator->ActivateNext();
    EXPECT_TRUE(children[0]->ActiveSelf());
    EXPECT_FALSE(children[1]->ActiveSelf());
    activator->ActivateNext();
    // A third call for two children must be harmless: the index stays at 2, one past the last
    // child.
    activator->ActivateNext();
    EXPECT_TRUE(children[1]->ActiveSelf());
    EXPECT_EQ(activator->currentChild, 2);
}

TEST_F(SpringsObjects, AnInstantiatorMakesItsTemplatesAsChildrenSkippingEmptyOnes) {
    world->BeginBatch();
    auto* maker = world->CreateObject("Maker")->AddComponent<Instantiator>();
    maker->templates = {Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/Splish"), nullptr,
                        Engine::Resources::Load<Engine::ObjectTemplate>("World/Prefabs/Splash")};
    maker->activateOnInstantiation = false;
    world->EndBatch();
    // Three entries with an empty one in the middle give two children, and the second is the
    // splash. They exist as soon as the batch ends, without a step.
    ASSERT_EQ(maker->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(maker->GetTransform().GetChild(0)->Owner().Name(), "Splish(Clone)");
    EXPECT_FALSE(maker->GetTransform().GetChild(1)->Owner().ActiveSelf());
}

TEST_F(SpringsObjects, AChildManagerAdoptsOnlyTheObjectsSentToItsOwnId) {
    auto* manager = world->CreateObject("Canvas")->AddComponent<EventDirectedChildManager>();
    world->CreateObject("First", &manager->GetTransform());
    world->CreateObject("Second", &manager->GetTransform());
    SceneObject* stray = world->CreateObject("Stray");
    Step();
    // Neither the event nor the manager is given an id here, so their defaults match. Index 1 puts
    // the stray between First and Second.
    auto e = std::make_shared<E_PlaceChild>();
    e->transform = Engine::Handle<SceneObject>(stray);
    e->siblingIndex = 1;
    Events::Trigger<E_PlaceChild>(e);
    ASSERT_EQ(stray->GetTransform().Parent(), &manager->GetTransform());
    EXPECT_EQ(manager->GetTransform().GetChild(1), &stray->GetTransform());
}

TEST_F(SpringsObjects, AReleasedGemDummySnapsToItsStartAfterAtMostItsTimeToRelax) {
    SceneObject* centre = world->CreateObject("Centre");
    centre->GetTransform().SetPosition({5, 5, 0});
    SceneObject* dummy = world->CreateObject("Dummy");
    dummy->GetTransform().SetPosition({1, 1, 0});
    // The centre is assigned inside the batch, so the spring has its target from the start, while
    // the dummy is still at (1, 1), the place it must return to.
    world->BeginBatch();
    auto* spring = dummy->AddComponent<TetraGemAnimation>();
    spring->centerTarget = Engine::Handle<SceneObject>(centre);
    world->EndBatch();
    StepSeconds(2);
    const Engine::Vec2 d = dummy->GetTransform().Position2D() - Engine::Vec2{5, 5};
    EXPECT_LE(d.Length(), spring->maxRadius + 1e-3f) << "held near the centre";
    // Sent by name to the object, this releases the dummy. After 12.5 s it must be back at its
    // start almost exactly and the component must have switched itself off.
    dummy->SendMessage("Activate_");
    StepSeconds(12.5f);
    EXPECT_FALSE(spring->Enabled()) << "settled";
    EXPECT_NEAR(dummy->GetTransform().LocalPosition().x, 1, 1e-4f);
    EXPECT_NEAR(dummy->GetTransform().LocalPosition().y, 1, 1e-4f);
}

// --- props ---

TEST(Props, AnimatedSpritesAtSpeedTwoSwitchEveryHalfSecondAndRestOnTheFirstFrameAtZero) {
    AnimateSprite a;
    a.frame1 = std::make_shared<Engine::Sprite>();
    a.frame2 = std::make_shared<Engine::Sprite>();
    a.speed = 2;
    struct Case {
        double time;
        bool first;
    };
    // The cases fit rounding time times speed, with halves going to the even number, and showing
    // the first frame on even results: 0.25 s gives 0.5 and so 0, 0.3 s gives 0.6 and so 1, 0.75 s
    // gives 1.5 and so 2.
    for (Case c : {Case{0, true}, Case{0.2, true}, Case{0.25, true}, Case{0.3, false}, Case{0.74, false},
                   Case{0.75, true}, Case{1.2, true}, Case{1.26, false}})
        EXPECT_EQ(a.FrameAt(c.time) == a.frame1, c.first) << "at " << c.time;
    a.Stop();
    EXPECT_EQ(a.FrameAt(0.3), a.frame1);
}

TEST(Props, PixelFixerKeepsPositionsOnTheirGrid) {
    struct Case {
        float value;
        bool half;
        float snapped;
    };
    // The plain grid has steps of 0.125: 1.06 is 8.48 steps and goes to 8, 1.07 is 8.56 and goes
    // to 9, and the tie at 1.0625 goes down to 1. The half grid is shifted by 0.0625, so 1.0 lies
    // midway and goes to 0.9375.
    for (Case c : {Case{1.06f, false, 1.0f}, Case{1.07f, false, 1.125f}, Case{1.0625f, false, 1.0f},
                   Case{1.0f, true, 0.9375f}, Case{1.07f, true, 1.0625f}, Case{-0.3f, true, -0.3125f}})
        EXPECT_FLOAT_EQ(PixelPositionFixer::Snap(c.value, c.half), c.snapped) << c.value << (c.half ? " half" : "");
}

TEST_F(SpringsObjects, AWaterfallMovesDownFiveUnitsASecondAndJumpsBackAfterFiveUnits) {
    SceneObject* o = world->CreateObject("Fall");
    o->GetTransform().SetPosition({0, 10, 0});
    o->AddComponent<WaterfallLoop>();
    Step();
    // Read after the first step, so whatever that step does to the position is not part of the
    // measured fall.
    const float start = o->GetTransform().LocalPosition().y;
    Step(30);
    EXPECT_NEAR(o->GetTransform().LocalPosition().y, start - 2.5f, 0.01f);
    float lowest = start;
    for (int i = 0; i < 120; ++i) {
        Step();
        lowest = std::min(lowest, o->GetTransform().LocalPosition().y);
    }
    // A step covers 5 / 60, about 0.083 units, so the margin of 0.1 allows for one step past the
    // loop's end. The two seconds above are enough for two loops.
    EXPECT_GE(lowest, start - 5 - 0.1f) << "never further than its loop";
}

TEST_F(SpringsObjects, SceneryOffOutsideTheCameraComesBackWhenTheCameraReturns) {
    // The 40 % chance is drawn from the repeatable seeds when the process has asked for them.
    Engine::Repeatable::MakeRepeatable();
    // A cloud that has been switched off gets no updates of its own, so something else in the
    // scene has to bring it back.
    world->CreateObject("GlobalUpdate")->AddComponent<GlobalUpdate>();
    SceneObject* cameraObject = world->CreateObject("View");
    // The tag is what makes this the main camera, as the assertion below confirms.
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({10, 2, -10});
    cameraObject->AddComponent<Engine::Camera>();
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    std::vector<SceneObject*> clouds;
    for (int i = 0; i < 40; ++i) {
        SceneObject* cloud = world->CreateObject("Cloud");
        cloud->GetTransform().SetPosition({cameraObject->GetTransform().Position().x, 2, 0});
        cloud->AddComponent<DeactivateOnOutsideCamera>();
        clouds.push_back(cloud);
    }
    Step(2);
    const Engine::Vec3 home = cameraObject->GetTransform().Position();
    cameraObject->GetTransform().SetPosition(home + Engine::Vec3{200, 0, 0});
    Step(2);
    int off = 0;
    for (SceneObject* c : clouds) off += c->ActiveSelf() ? 0 : 1;
    EXPECT_GT(off, 0);
    // At a chance of 40 % about 16 of the 40 clouds are expected to go off; the test only asks for
    // some but not all.
    EXPECT_LT(off, 40) << "only some are switched off";
    cameraObject->GetTransform().SetPosition(home);
    Step(45);
    for (SceneObject* c : clouds) EXPECT_TRUE(c->ActiveSelf());
}

}  // namespace
