/*
 * Exercises the larger set pieces in a running world: the tornado's sweep, the dark region, the
 * sacrifice altar with its presentation, the mimic and the transformation altar. Helper methods
 * build each piece in a batch, wire its handles and run one frame, after which a test places the
 * hero, sends a message or triggers an event and lets simulated time pass. Results are read from
 * the pieces' public state, from counters fed by their events and from the endings the fixture has
 * recorded. The order matters: items are given before the hero enters, and time must cover the
 * whole routine before its outcome is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "WorldFixture.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/Time.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/characters/FakePrincess.hpp"
#include "world/damage/BreakableBlock.hpp"
#include "world/setpieces/DarkBgController.hpp"
#include "world/setpieces/SacrificeAltar.hpp"
#include "world/setpieces/SacrificeEveryItemLogic.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "world/setpieces/TornadoOfTime.hpp"
#include "world/setpieces/SuperViriTransformationTrigger.hpp"
#include "character/input/AutomaticInput.hpp"
#include "presentation/cinematics/CinematicManager.hpp"

namespace {

using namespace Brem;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

class SetPieces : public WorldTests::WorldFixture {
protected:
    Engine::Camera* MakeCamera(float x) {
        SceneObject* o = world->CreateObject("Game Camera");
        o->GetTransform().SetPosition({x, 4, -10});
        auto* cam = o->AddComponent<Engine::Camera>();
        cam->orthographicSize = 5;
        return cam;
    }
    TornadoOfTime* MakeTornado(Engine::Camera* cam) {
        SceneObject* o = world->CreateObject("Tornado");
        // The camera handle is set inside the batch, and the first frame comes after it, so the
        // tornado does not run a frame without its camera.
        world->BeginBatch();
        o->AddComponent<Engine::SpriteRenderer>();
        auto* tornado = o->AddComponent<TornadoOfTime>();
        tornado->camera = Engine::Handle<Engine::Camera>(cam);
        world->EndBatch();
        Step();
        return tornado;
    }
    DarkBgController* MakeDarkRegion(float from, float to) {
        SceneObject* o = world->CreateObject("Dark Region");
        world->BeginBatch();
        auto* polygon = o->AddComponent<Engine::PolygonCollider2D>();
        polygon->SetIsTrigger(true);
        // The lower edge is at 0.2, not at 0, which keeps the region off the ground while a
        // standing hero still reaches into it.
        polygon->SetPoints({{from, 0.2f}, {to, 0.2f}, {to, 10}, {from, 10}});
        auto* controller = o->AddComponent<DarkBgController>();
        SceneObject* bg = world->CreateObject("Dark Sky");
        auto* sprite = bg->AddComponent<Engine::SpriteRenderer>();
        // Starts fully transparent, which is the light state; an alpha of 1 is full darkness.
        sprite->color.a = 0;
        controller->backgroundSprite = Engine::Handle<Engine::SpriteRenderer>(sprite);
        world->EndBatch();
        Step();
        return controller;
    }
    float BackgroundAlpha(DarkBgController* c) { return c->backgroundSprite->color.a; }
    // With 0 markers the altar gets no emblem and its handle stays empty. With EndingTypes::None
    // it gets no launcher, so it has no ending to give.
    SacrificeAltar* MakeAltar(float x, int markers, EndingTypes ending) {
        // Clear of the floor: the altar answers any collider that enters it.
        SceneObject* o = TriggerAt("Altar", {x, 1.2f}, {1, 2});
        SceneObject* emblem = nullptr;
        if (markers > 0) {
            emblem = world->CreateObject("Emblem", &o->GetTransform());
            // The markers are children of the emblem, not of the altar; their number sets how many
            // sacrifices complete it.
            for (int i = 0; i < markers; ++i) world->CreateObject("Marker", &emblem->GetTransform());
        }
        world->BeginBatch();
        if (ending != EndingTypes::None) o->AddComponent<EndLauncher>()->ending = ending;
        auto* altar = o->AddComponent<SacrificeAltar>();
        altar->itemsOffset = {0, 1};
        altar->destroyedDarkstoneNarration = "narrations/darkstonedestroyed";
        altar->sacrificeEmblem = Engine::Handle<SceneObject>(emblem);
        // The counters belong to the fixture, so with several altars in one test their results
        // would add up.
        altar->onItemsNotSacrificed.AddListener([this] { ++notSacrificed; });
        altar->onItemsSacrificed.AddListener([this] { ++sacrificed; });
        world->EndBatch();
        Step();
        return altar;
    }
    // A marker is lit when its object is active. The altar must have been made with markers,
    // because the emblem's handle is followed without a check.
    int LitMarkers(SacrificeAltar* altar) {
        int lit = 0;
        Engine::Transform& emblem = altar->sacrificeEmblem->GetTransform();
        for (size_t i = 0; i < emblem.ChildCount(); ++i) lit += emblem.GetChild(i)->Owner().ActiveSelf() ? 1 : 0;
        return lit;
    }
    int notSacrificed = 0;
    int sacrificed = 0;
};

struct SweepCase {
    const char* name;
    float fraction;  // of the way from the sweep's start to its end; outside 0..1 off the sweep
    float expectedOnPoint;  // seconds
};

class TornadoSweep : public SetPieces, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(TornadoSweep, TheTornadoPassesThePointAndLeavesAfterTheWholeSweep) {
    const SweepCase& c = GetParam();
    Engine::Camera* cam = MakeCamera(30);
    TornadoOfTime* tornado = MakeTornado(cam);
    Step();
    EXPECT_FALSE(tornado->GetComponent<Engine::SpriteRenderer>()->Enabled()) << "hidden until asked";
    // The sweep starts and ends one offset outside the visible screen. The edges come from the
    // camera, so the test holds for whatever width the screen has.
    const float startX = cam->ScreenToWorldPoint({0, 0, 0}).x - tornado->offset;
    const float endX = cam->ScreenToWorldPoint({static_cast<float>(cam->PixelRect().width), 0, 0}).x + tornado->offset;
    const float pointX = startX + (endX - startX) * c.fraction;
    // Optional, so that an action that was not called differs from one called at 0 s, which is the
    // expected time left of the screen.
    std::optional<double> onPoint;
    std::optional<double> ended;
    const double began = Engine::Time::TimeSinceStart();
    Services::E_ActivateTornado e;
    e.point = {pointX, 2, 0};
    // The actions hold references to locals of this test, so both must have run before the body
    // returns; the wait below covers the full sweep.
    e.tornadoOnPointAction = [&] { onPoint = Engine::Time::TimeSinceStart() - began; };
    e.tornadoEndedAction = [&] { ended = Engine::Time::TimeSinceStart() - began; };
    Services::Events::Trigger<Services::E_ActivateTornado>(e);
    Step(2);
    EXPECT_TRUE(tornado->GetComponent<Engine::SpriteRenderer>()->Enabled());
    // The height comes from the event's point, while the horizontal position follows the sweep.
    EXPECT_NEAR(tornado->GetTransform().Position().y, 2, 1e-4f);
    // Half a second more than the sweep takes, so the end falls inside the wait even when frames
    // do not divide it evenly.
    StepSeconds(tornado->time + 0.5f);
    // Checked with ASSERT, because the values are read right after and reading an empty optional
    // is undefined.
    ASSERT_TRUE(onPoint.has_value());
    ASSERT_TRUE(ended.has_value());
    EXPECT_NEAR(*onPoint, c.expectedOnPoint, 0.1);
    // For the point at 0.2 the rest is 5 - 1 = 4 s. Right of the screen it is 0: both actions come
    // at the end together.
    EXPECT_NEAR(*ended - *onPoint, tornado->time - c.expectedOnPoint, 0.1) << "the rest of the sweep";
    EXPECT_NEAR(tornado->GetTransform().Position().x, endX, 1e-3f);
    EXPECT_FALSE(tornado->GetComponent<Engine::SpriteRenderer>()->Enabled());
}

INSTANTIATE_TEST_SUITE_P(SetPieces, TornadoSweep,
                         ::testing::Values(SweepCase{"LeftOfTheScreen", -0.5f, 0}, SweepCase{"FirstFifth", 0.2f, 1},
                                           SweepCase{"Middle", 0.5f, 2.5f}, SweepCase{"RightOfTheScreen", 1.5f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetPieces, TheDarkRegionDarkensInsideAndLightensWhenTheHeroLeaves) {
    DarkBgController* dark = MakeDarkRegion(10, 20);
    PlaceHero(15);
    // Long enough for the fade to finish, so the alpha can be compared with its end value and not
    // with one in between.
    StepSeconds(1.2f);
    EXPECT_TRUE(dark->isOnDarkSide);
    EXPECT_NEAR(BackgroundAlpha(dark), 1, 1e-3f);
    // Well outside 10..20, so the hero's whole body leaves the region.
    PlaceHero(30);
    StepSeconds(1.2f);
    EXPECT_FALSE(dark->isOnDarkSide);
    EXPECT_NEAR(BackgroundAlpha(dark), 0, 1e-3f);
}

TEST_F(SetPieces, AfterTheDarkStoneIsDestroyedTheRegionStaysLight) {
    DarkBgController* dark = MakeDarkRegion(10, 20);
    // Set before the hero enters, since the region has to consult it on entry.
    director->isDarkStoneDestroyed = true;
    PlaceHero(15);
    StepSeconds(1.2f);
    EXPECT_FALSE(dark->isOnDarkSide);
    EXPECT_NEAR(BackgroundAlpha(dark), 0, 1e-3f);
}

/// Sets a health's value without its handling of a death (the moment the hero dies).
struct HealthAccess : Stridekit::CharacterHealth {
    // The member is protected, and C++ lets a derived class form a pointer to it only through its
    // own name. The pointer's type still belongs to CharacterHealth, so it works on an object that
    // is not a HealthAccess.
    static void Set(Stridekit::CharacterHealth& h, int32_t value) { h.*(&HealthAccess::health) = value; }
};
void HealthAt(Stridekit::CharacterHealth& h, int32_t value) { HealthAccess::Set(h, value); }

TEST_F(SetPieces, AHeroDyingInsideTheRegionKeepsItDark) {
    DarkBgController* dark = MakeDarkRegion(10, 20);
    PlaceHero(15);
    StepSeconds(1.2f);
    ASSERT_TRUE(dark->isOnDarkSide);
    // The moment of death, before the health's own handling of it.
    HealthAt(*health, 0);
    // The exit is reported by hand and the hero does not move, so between this call and the next
    // one the health value is the one thing that differs.
    dark->OnTriggerExit2D(*heroObject->GetComponent<Engine::BoxCollider2D>());
    EXPECT_TRUE(dark->isOnDarkSide);
    HealthAt(*health, 1);
    dark->OnTriggerExit2D(*heroObject->GetComponent<Engine::BoxCollider2D>());
    EXPECT_FALSE(dark->isOnDarkSide) << "alive, the hero leaving brings the light back";
}

TEST_F(SetPieces, ForcingTheBackgroundFollowsWhereTheHeroStands) {
    DarkBgController* dark = MakeDarkRegion(40, 50);
    PlaceHero(5);
    dark->SetDarkBg();
    // A repeated call must do no harm: one ForceBgUpdate afterwards still brings the light back.
    dark->SetDarkBg();
    dark->ForceBgUpdate();
    EXPECT_FALSE(dark->isOnDarkSide) << "the hero stands outside";
    // Moved through the transform with no frame run, so no trigger entry can have darkened the
    // region; the answer comes from the forced update.
    hero->GetTransform().SetPosition({45, 1, 0});
    dark->ForceBgUpdate();
    EXPECT_TRUE(dark->isOnDarkSide);
}

TEST_F(SetPieces, OneItemThroughActivateIsNotSacrificed) {
    // Far from where items are handed out and with no walking in, so the message is the one thing
    // that starts this altar.
    SacrificeAltar* altar = MakeAltar(40, 0, EndingTypes::SacrificeEveryItem);
    Give(ItemTypes::Sword);
    ASSERT_EQ(hero->CurrentItemCount(), 1);
    altar->Owner().SendMessage("Activate_");
    // Waits as long as a full ceremony takes in the other tests, so a sacrifice that merely
    // started late would be noticed.
    StepSeconds(6);
    EXPECT_EQ(notSacrificed, 1);
    EXPECT_EQ(sacrificed, 0);
    EXPECT_TRUE(hero->HasItem(ItemTypes::Sword));
}

TEST_F(SetPieces, OneItemIsSacrificedByWalkingIn) {
    SacrificeAltar* altar = MakeAltar(8, 0, EndingTypes::SacrificeEveryItem);
    // Given before the hero steps in, because the altar looks at the items on entry.
    Give(ItemTypes::Sword);
    PlaceHero(8);
    Step();
    EXPECT_TRUE(altar->sacrificing);
    EXPECT_FALSE(hero->InputState() == HeroInputState::Enabled) << "no control during the ceremony";
    StepSeconds(5);
    EXPECT_FALSE(hero->HasItem(ItemTypes::Sword));
    EXPECT_EQ(sacrificed, 1);
    EXPECT_FALSE(altar->sacrificing);
    // The ending follows the ceremony with a delay, so it needs time of its own after the items
    // are gone.
    StepSeconds(1);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::SacrificeEveryItem}) << "no emblem: every ceremony";
}

TEST_F(SetPieces, ThePrincessWithTheDarkStoneGivesOnlyThePrincessEnding) {
    // Far from both altar and hero and darkened by call, so that just the altar's handling of the
    // stone could turn it light.
    auto* background = MakeDarkRegion(60, 70);
    background->SetDarkBg();
    MakeAltar(8, 5, EndingTypes::SacrificeEveryItem);
    // Both special items are carried at once. The princess takes precedence: her ending is the
    // only one recorded, and the stone's effects on director and region do not happen.
    Give(ItemTypes::Princess);
    Give(ItemTypes::DarkStone);
    PlaceHero(8);
    StepSeconds(6);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::SacrificePrincess});
    EXPECT_FALSE(director->isDarkStoneDestroyed);
    EXPECT_TRUE(background->isOnDarkSide);
}

TEST_F(SetPieces, TheDarkStoneSacrificedTurnsTheDarkRegionLight) {
    auto* background = MakeDarkRegion(60, 70);
    background->SetDarkBg();
    std::vector<std::string> narrations;
    Services::Events::Subscribe<Services::E_Narrate>(listener, [&](const Services::PayloadOf<Services::E_Narrate>& e) {
        // A missing payload or text is stored as an empty string. The count below thus covers each
        // narration, and the check after it tells whether this one had a text.
        narrations.push_back(e && e->text ? *e->text : "");
    });
    SacrificeAltar* altar = MakeAltar(8, 5, EndingTypes::SacrificeEveryItem);
    Give(ItemTypes::DarkStone);
    PlaceHero(8);
    StepSeconds(6);
    EXPECT_TRUE(director->isDarkStoneDestroyed);
    EXPECT_FALSE(background->isOnDarkSide);
    ASSERT_EQ(narrations.size(), 1u);
    EXPECT_FALSE(narrations[0].empty());
    EXPECT_EQ(LitMarkers(altar), 1);
    EXPECT_TRUE(Endings().empty()) << "one of five markers";
}

TEST_F(SetPieces, GemsGoThroughTheCeremonyKeptButCounted) {
    SacrificeAltar* altar = MakeAltar(8, 3, EndingTypes::SacrificeEveryItem);
    Give(ItemTypes::TetraGem);
    // A second gem of the same kind, to show that kept items are counted one by one: two gems
    // light two markers.
    Give(ItemTypes::TetraGem);
    PlaceHero(8);
    StepSeconds(6);
    EXPECT_EQ(hero->CurrentItemCount(), 2);
    EXPECT_EQ(LitMarkers(altar), 2);
    EXPECT_EQ(altar->sacrificedItems, 2);
    // Two of three markers are lit, so the emblem is not complete and no ending is due.
    EXPECT_TRUE(Endings().empty());
}

TEST_F(SetPieces, FiveItemsOnThreeMarkersLightThreeAndEndTheRun) {
    SacrificeAltar* altar = MakeAltar(8, 3, EndingTypes::SacrificeEveryItem);
    for (ItemTypes kind : {ItemTypes::Map, ItemTypes::Compass, ItemTypes::Hint, ItemTypes::Whistle, ItemTypes::Sword})
        Give(kind);
    ASSERT_EQ(hero->CurrentItemCount(), 5);
    // With five items the message does start a ceremony, unlike the single item in the test
    // further up.
    altar->Owner().SendMessage("Activate_");
    Step();
    // Arrives one frame into the ceremony. It must be turned away without disturbing the ceremony
    // that is running.
    altar->Owner().SendMessage("Activate_");
    EXPECT_EQ(notSacrificed, 1) << "an entry during a ceremony";
    StepSeconds(6);
    EXPECT_EQ(hero->CurrentItemCount(), 0);
    EXPECT_EQ(LitMarkers(altar), 3);
    // The count stops at the number of markers: five items go, three are counted.
    EXPECT_EQ(altar->sacrificedItems, 3);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::SacrificeEveryItem});
}

/// The main database's jump-scare switch.
class ScreamerOption : public Services::IMainDatabaseOptionsService {
public:
    bool allowed = true;
    bool ScreamersAllowed() const override { return allowed; }
};

// The parameter says whether jump scares are allowed. Tests declared with TEST_F on this class run
// once and must not call GetParam, which has no value there.
class FakePrincessTest : public SetPieces, public ::testing::WithParamInterface<bool> {
protected:
    FakePrincess* MakeMimic(float x) {
        SceneObject* o = TriggerAt("Fake Princess", {x, 1}, {1, 2});
        SceneObject* areas = world->CreateObject("Mimic Triggers");
        // The grate stands two units to the right of the mimic, so a mimic at 3 has its grate at
        // 5.
        SceneObject* grateObject = TriggerAt("Grate", {x + 2, 1}, {1, 2});
        world->BeginBatch();
        grateBlock = grateObject->AddComponent<BreakableBlock>();
        grateObject->AddComponent<Engine::SpriteRenderer>();
        o->AddComponent<EndLauncher>()->ending = EndingTypes::EatenByFakePrincess;
        FakePrincess* mimic = o->AddComponent<FakePrincess>();
        mimic->triggers = Engine::Handle<SceneObject>(areas);
        mimic->grate = Engine::Handle<BreakableBlock>(grateBlock);
        mimic->zoomTarget = 2;
        scream = o->AddComponent<Engine::AudioSource>();
        // Both sources are silent at the start, so whichever one plays later was started by the
        // mimic.
        scream->playOnAwake = false;
        scream->SetClip(Engine::AudioClip::Tone("Scream", 600, 2));
        quiet = world->CreateObject("Quiet")->AddComponent<Engine::AudioSource>();
        quiet->playOnAwake = false;
        quiet->SetClip(Engine::AudioClip::Tone("Quiet", 200, 2));
        mimic->screamSource = Engine::Handle<Engine::AudioSource>(scream);
        mimic->noScreamSource = Engine::Handle<Engine::AudioSource>(quiet);
        world->EndBatch();
        Step();
        return mimic;
    }
    BreakableBlock* grateBlock = nullptr;
    Engine::AudioSource* scream = nullptr;
    Engine::AudioSource* quiet = nullptr;
};

TEST_P(FakePrincessTest, TheMimicEatsTheHeroWithOrWithoutTheJumpScare) {
    const bool allowed = GetParam();
    auto option = std::make_shared<ScreamerOption>();
    option->allowed = allowed;
    // Provided before the mimic is built, so the setting is in place from its first frame on.
    Core::Provide<Services::IMainDatabaseOptionsService>([option] { return option; });
    SceneObject* rigObject = world->CreateObject("Camera Rig");
    world->BeginBatch();
    rigObject->AddComponent<Engine::CameraRig>();
    auto* cam = rigObject->AddComponent<Engine::Camera>();
    // Differs from the mimic's zoom target of 2, so the final size tells whether the zoom took
    // place.
    cam->orthographicSize = 8;
    world->EndBatch();
    Step();
    FakePrincess* mimic = MakeMimic(10);
    // Called directly; the hero need not stand near the mimic for this test.
    mimic->Chomp();
    StepSeconds(1);
    EXPECT_FALSE(heroObject->ActiveSelf()) << "the hero is eaten";
    EXPECT_EQ(scream->IsPlaying(), allowed);
    EXPECT_EQ(quiet->IsPlaying(), !allowed);
    EXPECT_NEAR(cam->orthographicSize, allowed ? 2.0f : 8.0f, 1e-3f) << "the zoom only with jump scares";
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::EatenByFakePrincess});
}

// Runs the test twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(SetPieces, FakePrincessTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "JumpScaresOn" : "JumpScaresOff"; });

TEST_F(FakePrincessTest, TheShotgunBringsTheMimicOutOnce) {
    FakePrincess* mimic = MakeMimic(10);
    SceneObject* areas = mimic->triggers.Get();
    // Put to sleep by hand after its first frame. The pick-up event must reach the mimic while it
    // is inactive.
    mimic->Owner().SetActive(false);
    areas->SetActive(false);
    Services::Events::Trigger<Services::E_ItemPicked>({ItemTypes::Sword});
    EXPECT_FALSE(mimic->Owner().ActiveSelf());
    Services::Events::Trigger<Services::E_ItemPicked>({ItemTypes::Shotgun});
    EXPECT_TRUE(mimic->Owner().ActiveSelf());
    EXPECT_TRUE(areas->ActiveSelf());
    // Switched off again so that a second shotgun that still acted would be visible.
    areas->SetActive(false);
    Services::Events::Trigger<Services::E_ItemPicked>({ItemTypes::Shotgun});
    EXPECT_FALSE(areas->ActiveSelf()) << "a second shotgun changes nothing";
}

TEST_F(FakePrincessTest, AHugWithTheHugItemBurstsTheMimicAndBreaksTheGrate) {
    // One unit from the mimic, near enough for the hug.
    PlaceHero(2);
    FakePrincess* mimic = MakeMimic(3);
    // The secondary goal as the game's data names it.
    mimic->OnHugMimicOptionalProgression = "HUG_THE_MIMIC";
    Give(ItemTypes::MrHugs);
    Step();
    // Uses the item in hand, so the hug runs through the hero's own action and not through a
    // message to the mimic.
    hero->MainAction();
    StepSeconds(4);
    EXPECT_FALSE(mimic->Owner().ActiveSelf());
    EXPECT_FALSE(mimic->triggers->ActiveSelf());
    EXPECT_TRUE(Core::Get<Services::IOptionalProgressionService>()->IsUnlocked("HUG_THE_MIMIC"));
    EXPECT_FALSE(grateBlock->Owner().GetComponent<Engine::BoxCollider2D>()->Enabled()) << "the grate broke";
    // No ending was launched, so the hug replaces being eaten and does not merely come before it.
    EXPECT_TRUE(Endings().empty());
}

/// A requirement the test switches.
class SwitchedRequirement : public ITriggerRequirement {
public:
    bool holds = false;
    bool CheckRequirement() override { return holds; }
};

class TransformationAltar : public SetPieces {
protected:
    // Without a requirement the pointer is null, and the altar then accepts the hero at once.
    SuperViriTransformationTrigger* MakeAltar(float x, std::shared_ptr<ITriggerRequirement> requirement = {}) {
        SceneObject* o = TriggerAt("Transformation Altar", {x, 1.2f}, {0.4f, 2});
        world->BeginBatch();
        auto* altar = o->AddComponent<SuperViriTransformationTrigger>();
        altar->triggerRequirement = std::move(requirement);
        world->EndBatch();
        Step();
        return altar;
    }
    int SuperSkinsSet() const { return static_cast<int>(std::count(skins->set.begin(), skins->set.end(), HeroSkinTypes::Super)); }
    /// Steps until the routine ends, noting each step's first frame and the automatic keys held.
    void RunToTheEnd(SuperViriTransformationTrigger* altar) {
        // The bound is 80 s of frames at 1/60 s, so a routine that gets stuck ends the loop
        // instead of hanging the test. Callers therefore check for step 17 afterwards.
        for (int frame = 0; frame < 60 * 80 && altar->Step() < 17; ++frame) {
            // Noted on change only, and once per frame: a step that begins and ends within a frame
            // does not appear in the list.
            if (steps.empty() || steps.back() != altar->Step()) steps.push_back(altar->Step());
            keys.push_back(automatic->currentKey);
            Step();
        }
    }
    std::vector<int> steps;
    std::vector<Stridekit::AutomaticInputKey> keys;
};

TEST_F(TransformationAltar, AHeroExactlyAtTheAltarSkipsBothWalksAndTurnsSuperOnce) {
    PlaceHero(8);
    // Read back from the hero after placing, so that the altar's middle matches it exactly and
    // neither walk has a distance to cover.
    const float x = hero->GetTransform().Position().x;
    SuperViriTransformationTrigger* altar = MakeAltar(x);
    Step();
    ASSERT_TRUE(altar->used);
    RunToTheEnd(altar);
    ASSERT_EQ(altar->Step(), 17) << "the routine ends";
    // Steps 1, 2 and 3 may pass within one frame; none comes out of order or twice.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(std::adjacent_find(steps.begin(), steps.end()), steps.end());
    EXPECT_EQ(std::count(keys.begin(), keys.end(), Stridekit::AutomaticInputKey::Left), 0) << "no walk left";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), Stridekit::AutomaticInputKey::Right), 0) << "no walk right";
    EXPECT_TRUE(hero->isSuperViri);
    // Counts the calls that set the super skin, which `isSuperViri` alone could not do: it would
    // look the same after two.
    EXPECT_EQ(SuperSkinsSet(), 1);
    EXPECT_NEAR(hero->GetTransform().Position().y, SuperViriTransformationTrigger::DropHeight, 0.05f)
        << "dropped to the scene's bottom";
    // Control and pausing are both taken away for the routine and must be back when it ends.
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_FALSE(director->PauseDisabled());
    // A second entry is reported by hand, with the hero free again and the altar marked as used.
    altar->OnTriggerEnter2D(*heroObject->GetComponent<Engine::BoxCollider2D>());
    Step();
    EXPECT_EQ(SuperSkinsSet(), 1) << "once per scene";
}

TEST_F(TransformationAltar, AHeroRightOfTheAltarIsWalkedToItsMiddle) {
    // Half a unit right of the altar's middle: the hero's body touches the narrow trigger while
    // its centre still has to be walked left.
    PlaceHero(11);
    SuperViriTransformationTrigger* altar = MakeAltar(10.5f);
    Step();
    // Stops at step 4, when the walk is over. The held keys are collected along the way as
    // evidence of a walk to the left.
    for (int frame = 0; frame < 60 * 10 && altar->Step() < 4; ++frame) {
        keys.push_back(automatic->currentKey);
        Step();
    }
    ASSERT_EQ(altar->Step(), 4);
    EXPECT_GT(std::count(keys.begin(), keys.end(), Stridekit::AutomaticInputKey::Left), 0);
    EXPECT_NEAR(hero->GetTransform().Position().x, 10.5f, 0.5f);
    EXPECT_FALSE(hero->isSuperViri) << "not before the fusion";
}

TEST_F(TransformationAltar, AnEntryWhileTheRequirementFailsLeavesTheAltarReady) {
    auto requirement = std::make_shared<SwitchedRequirement>();
    SuperViriTransformationTrigger* altar = MakeAltar(6, requirement);
    PlaceHero(6);
    Step();
    EXPECT_FALSE(altar->used);
    // The hero has to leave first, because the requirement is asked on entry. Changing it while
    // the hero stood inside would start nothing.
    PlaceHero(2);
    requirement->holds = true;
    PlaceHero(6);
    Step();
    EXPECT_TRUE(altar->used);
}

TEST_F(TransformationAltar, ABodyOtherThanTheHeroPassingThroughLeavesTheAltarReady) {
    PlaceHero(2);
    SuperViriTransformationTrigger* altar = MakeAltar(8);
    SceneObject* crate = world->CreateObject("Crate");
    crate->GetTransform().SetPosition({8, 1.2f, 0});
    world->BeginBatch();
    // No gravity, so the crate stays at the altar's height and inside its trigger for the frames
    // that follow.
    crate->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
    crate->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    world->EndBatch();
    Step(3);
    EXPECT_FALSE(altar->used) << "a crate is not the hero";
    EXPECT_FALSE(director->PauseDisabled());
    // The real hero comes after the crate, to show that the crate did not use up the altar's one
    // activation.
    PlaceHero(8);
    Step();
    EXPECT_TRUE(altar->used);
}

TEST_F(TransformationAltar, TheHeroDropsToTheScenesFloorAndTheHaloTakesItsSizesInUnits) {
    PlaceHero(8);
    const float x = hero->GetTransform().Position().x;
    SceneObject* haloObject = world->CreateObject("Halo");
    haloObject->GetTransform().SetPosition({x, 3, 0});
    auto* halo = haloObject->AddComponent<Engine::SpriteRenderer>();
    // A 16 x 8 pixel picture: 2 x 1 units at the pixel grid.
    halo->sprite = Engine::Sprites::Solid(16, 8, {255, 255, 255, 255});
    // The picture's size in units at scale 1. Multiplying it by the local scale gives the size on
    // screen, as the halo has no parent.
    const Vec2 natural = halo->sprite->Size();
    SceneObject* o = TriggerAt("Transformation Altar", {x, 1.2f}, {0.4f, 2});
    world->BeginBatch();
    auto* altar = o->AddComponent<SuperViriTransformationTrigger>();
    // Replaces the default drop height, so the landing position shows that the field is used and
    // not the constant.
    altar->dropHeight = 0;
    altar->haloSpriteRenderer = Engine::Handle<Engine::SpriteRenderer>(halo);
    world->EndBatch();
    Step();
    // Halts at step 8, the first look at the halo at its wide size; the narrow size is read after
    // the end.
    for (int frame = 0; frame < 60 * 80 && altar->Step() < 8; ++frame) Step();
    ASSERT_EQ(altar->Step(), 8);
    const Vec3 wide = haloObject->GetTransform().LocalScale();
    // 6 units over a picture 2 units wide means a scale of 3, and 13 over 1 means 13. A halo that
    // took 6 as its scale would be 12 units wide.
    EXPECT_NEAR(wide.x * natural.x, 6, 0.05f);
    EXPECT_NEAR(wide.y * natural.y, 13, 0.05f);
    RunToTheEnd(altar);
    ASSERT_EQ(altar->Step(), 17);
    const Vec3 narrow = haloObject->GetTransform().LocalScale();
    // Width halves to 3 units, a scale of 1.5, while the height stays at 13.
    EXPECT_NEAR(narrow.x * natural.x, 3, 0.05f);
    EXPECT_NEAR(narrow.y * natural.y, 13, 0.05f);
    EXPECT_NEAR(hero->GetTransform().Position().y, 0, 0.05f) << "on the floor, not below it";
    EXPECT_TRUE(hero->isSuperViri);
}

TEST_F(TransformationAltar, TheAttackCinematicAnswersOnlyTheSuperSwordAndOnlyOnce) {
    SceneObject* o = TriggerAt("Attack Trigger", {20, 1.2f}, {1, 2});
    world->BeginBatch();
    auto* cinematic = o->AddComponent<CinematicManager>();
    auto* trigger = o->AddComponent<SuperViriAttackCinematicTrigger>();
    world->EndBatch();
    Step();
    // The test does not set this handle: the trigger finds the manager on its own object during
    // its first frame.
    ASSERT_EQ(trigger->cinematic.Get(), cinematic);
    o->SendMessage("OnDamage", std::any(Hit(ItemTypes::Sword)));
    EXPECT_TRUE(o->GetComponent<Engine::BoxCollider2D>()->Enabled());
    // The switched-off collider marks the accepted hit and keeps later blows from starting the
    // cinematic again.
    o->SendMessage("OnDamage", std::any(Hit(ItemTypes::SuperSword)));
    EXPECT_FALSE(o->GetComponent<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(SetPieces, ThePresentationSacrificesEachSpriteOnceInItsStepsAndRestsAtTheEnd) {
    using States = SacrificeEveryItemLogic::SacrificeItemStates;
    SceneObject* o = world->CreateObject("Sacrifice Every Item");
    SceneObject* item = world->CreateObject("Item", &o->GetTransform());
    world->BeginBatch();
    auto* renderer = item->AddComponent<Engine::SpriteRenderer>();
    auto* logic = o->AddComponent<SacrificeEveryItemLogic>();
    logic->sacrificeSpriteRenderer = Engine::Handle<Engine::SpriteRenderer>(renderer);
    for (States step : {States::GoToInside, States::Sacrifice, States::GoToOutside, States::Wait, States::End}) {
        SceneObject* s = world->CreateObject("Step", &o->GetTransform());
        // The step objects start inactive, so the final check can tell that the logic itself
        // switched the last one on.
        s->SetActive(false);
        auto* animation = s->AddComponent<Engine::TweenAnimation>();
        animation->animationType = Engine::TweenAnimationType::Scale;
        animation->endValue = {1, 1, 1};
        animation->duration = 0.25;
        // The logic has to start the animations. Playing by themselves, they could be over before
        // their step begins.
        animation->autoPlay = false;
        logic->sacrificeSteps[step] = Engine::Handle<Engine::TweenAnimation>(animation);
    }
    for (int i = 0; i < 2; ++i)
        logic->spritesToSacrifice.push_back(Engine::Sprites::Solid(1, 1, {200, 40, 40, 255}, {0.5f, 0.5f}, "Item"));
    world->EndBatch();
    std::vector<States> seen;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // Records a state when it differs from the last one seen, so each entry stands for a stay
        // of one or more frames.
        if (seen.empty() || seen.back() != logic->currentStep) seen.push_back(logic->currentStep);
        Step();
    }
    // Two rounds of four steps, one per sprite. The third GoToInside finds the list empty and
    // leads to End instead of a sacrifice.
    const std::vector<States> expected = {States::GoToInside, States::Sacrifice,  States::GoToOutside,
                                          States::Wait,       States::GoToInside, States::Sacrifice,
                                          States::GoToOutside, States::Wait,      States::GoToInside,
                                          States::End};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(logic->spritesToSacrifice.empty());
    // The animations scale up to 1, so 0 means the logic has shrunk the renderer again and no
    // sprite is left showing.
    EXPECT_FLOAT_EQ(renderer->GetTransform().LocalScale().x, 0) << "the last sprite is gone again";
    EXPECT_TRUE(logic->sacrificeSteps[States::End]->Owner().ActiveSelf());
}

}  // namespace
