/*
 * Moves the hero or a loose crate in and out of level areas and checks what the areas do on entry,
 * while something stays, and on exit. The base fixture registers the message receivers and builds
 * the scene; a test then makes an area, sets its fields, moves something into it and steps the
 * world. Results are read from the areas, from message counters, from recorded events and from the
 * endings the run has recorded. The music tests add a director that already plays the level's
 * clip, so that a switch and a return can both be seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "run/GameplayFixture.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/ParticleEffects.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "services/events/Events.hpp"
#include "world/WorldTypes.hpp"
#include "world/areas/ActivationArea.hpp"
#include "world/areas/FadeSpriteArea.hpp"
#include "world/areas/Gramophone.hpp"
#include "world/areas/JumpCounterArea.hpp"
#include "world/areas/ParticlesArea.hpp"
#include "world/areas/StopPlayerTrigger.hpp"
#include "world/areas/SwitchArea.hpp"
#include "world/setpieces/TilemapManager.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Engine::SceneObject;

Engine::CameraRoom Room(const char* id, Engine::Rect rect) {
    Engine::CameraRoom room;
    room.id = id;
    room.rect = rect;
    return room;
}

/// Counts the "Activate_" messages its object receives.
class ActivateCounter : public Engine::Component {
public:
    int count = 0;
    // Kept apart from `count`, so a test can tell which of the two messages arrived.
    int other = 0;
    void Activate_() { ++count; }
    void Ring() { ++other; }
};

/// The run's small scene with the hero's body volume, and level areas placed along the floor.
class Areas : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        // Must agree with the 60 in StepSeconds, or the waits in the tests no longer mean seconds.
        dt = 1.0f / 60;
        RegisterWorldTypes();
        Engine::Messages::Register<ActivateCounter>("Activate_", &ActivateCounter::Activate_);
        Engine::Messages::Register<ActivateCounter>("Ring", &ActivateCounter::Ring);
        // Has to be set before BuildScene, so that the hero is built with this volume. The box is
        // 1.7 high around a centre at 0.9, so it reaches from 0.05 to 1.75 above the hero's
        // position.
        addToHero = [this](SceneObject& o) {
            body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetIsTrigger(true);
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
            o.AddComponent<HeroLaunchable>();
        };
        BuildScene();
        Step(5);
    }
    // Adding a half before the cast rounds to the nearest frame: 0.3 seconds give 18.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Puts the hero straight at a place without walking there. The velocity is cleared so that an
    // earlier jump or fall does not carry on, and two frames let the areas notice who came or
    // left.
    void PlaceHero(float x, float y = 0) {
        hero->GetTransform().SetPosition({x, y, 0});
        character->SetVelocity({});
        Step(2);
    }
    /// An area of kind T: a trigger box of 2 x 2 standing on the floor at x (or from y), a hair
    /// above it: the floor touching an area would be a collider inside it.
    template <class T> T* MakeArea(float x, float y = 0, Engine::Vec2 size = {2, 2}) {
        SceneObject* o = world->CreateObject("Area");
        o->GetTransform().SetPosition({x, y, 0});
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        // With the default size the centre lies 1.05 up and the box covers 0.05 to 2.05, where
        // both the hero's body and the crate reach it.
        box->SetOffset({0, size.y / 2 + 0.05f});
        return o->AddComponent<T>();
    }
    /// A loose trigger box far to the right, moved into areas as "any collider" (the hero has
    /// more than one collider, each of which enters).
    SceneObject* MakeCrate() {
        SceneObject* crate = world->CreateObject("Crate");
        // Far from the areas of the tests, which stand at x 10 for the most part. The frame that
        // follows lets the crate settle there before it is moved into an area.
        crate->GetTransform().SetPosition({90, 0.5f, 0});
        crate->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
        Step();
        return crate;
    }
    // The height of 0.5 lies inside an area of the default size. Two frames pass so that the entry
    // or exit has been handled when this returns.
    void Move(SceneObject& o, float x) {
        o.GetTransform().SetPosition({x, 0.5f, 0});
        Step(2);
    }
    ActivateCounter* MakeCounter(const std::string& name) {
        return world->CreateObject(name)->AddComponent<ActivateCounter>();
    }
    // Reads the endings in the order they were finalized. An empty list therefore means that no
    // ending was launched so far.
    std::vector<EndingTypes> Endings() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }

    Engine::BoxCollider2D* body = nullptr;
};

// --- switches ---

TEST_F(Areas, ASwitchEnteredTwiceSendsItsMessageOnce) {
    ActivateCounter* target = MakeCounter("Door");
    auto* area = MakeArea<SwitchArea>(10);
    area->target = &target->Owner();
    Step();
    // The area covers x 9 to 11, so going to 10 and back to 0 makes a full entry and exit each
    // time. The second entry finds `used` set and sends nothing.
    for (int i = 0; i < 2; ++i) {
        PlaceHero(10);
        PlaceHero(0);
    }
    EXPECT_EQ(target->count, 1);
    EXPECT_TRUE(area->used);
}

// An empty target means the area's own object. The name set here replaces the default message, so
// the Activate_ count has to stay at 0.
TEST_F(Areas, ASwitchWithoutTargetSendsItsOwnMessageToItsOwnObject) {
    auto* area = MakeArea<SwitchArea>(10);
    area->messageToSend = "Ring";
    auto* self = area->Owner().AddComponent<ActivateCounter>();
    Step();
    PlaceHero(10);
    EXPECT_EQ(self->other, 1);
    EXPECT_EQ(self->count, 0);
}

TEST_F(Areas, AStaySwitchFiresOnceItsStayTimeHasPassed) {
    ActivateCounter* target = MakeCounter("Door");
    auto* area = MakeArea<SwitchArea>(10);
    area->target = &target->Owner();
    area->triggerType = TriggerType::Stay;
    area->stayTime = 0.5f;
    Step();
    PlaceHero(10);
    // 0.3 seconds are short of the stay time of 0.5, and 0.8 are past it. The hero then stays for
    // another half second, which would bring a second message if the switch started its time
    // again.
    StepSeconds(0.3f);
    EXPECT_EQ(target->count, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(target->count, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(target->count, 1) << "used";
}

// --- activation areas ---

TEST_F(Areas, AnActivationAreaRunsItsSixStepsInOrderOnEveryCall) {
    SceneObject* gate = world->CreateObject("Gate");
    SceneObject* bridge = world->CreateObject("Bridge");
    bridge->SetActive(false);
    // Listed both for deactivation and for activation. It ends up active only if the deactivation
    // runs first, which makes the order of the two steps visible.
    SceneObject* both = world->CreateObject("Both");
    ActivateCounter* bell = MakeCounter("Bell");
    // The removable tiles: one dirt cell at (30, 0).
    SceneObject* dirt = world->CreateObject("Dirt");
    dirt->GetTransform().SetPosition({30, 0, 0});
    auto* map = dirt->AddComponent<Engine::Tilemap>();
    map->Resize(2, 1);
    map->tileSet = {Engine::Sprites::Solid(8, 8, {120, 80, 40, 255}, {0.5f, 0.5f}, "Dirt0")};
    map->Fill(0, 0, 2, 1, 0);
    auto* tiles = world->CreateObject("Tiles")->AddComponent<TilemapManager>();
    tiles->removableTilemap = map;
    // The camera's rooms.
    SceneObject* cam = world->CreateObject("Rig");
    cam->AddComponent<Engine::Camera>();
    cam->AddComponent<Engine::CameraRig>();
    auto* rooms = cam->AddComponent<Engine::CameraRooms>();
    rooms->rooms = {Room("A", {0, 0, 10, 10}), Room("B", {10, 0, 10, 10}),
                    Room("C", {20, 0, 10, 10})};

    auto* area = MakeArea<ActivationArea>(10);
    // The empty entries stand for references nobody filled in. The area must pass over them and
    // still handle the entries after them.
    area->itemsToDeactivate = {gate, {}, both};
    area->itemsToActivate = {{}, bridge, both};
    area->itemsToSendActivateMessage = {{}, &bell->Owner()};
    area->tilesToRemove = {{0, 0, 0}};
    // An index into the rooms list, not an id: 0 is room A at first and room B once A is gone.
    area->roomToRemove = 0;
    std::vector<std::string> seen;
    area->delegates.AddListener([&] {
        // Writes the state at the moment of the callback as text. "bridge both 1 rooms 3" reads:
        // gate off, bridge and both on, bell rung once, the tile gone, and still three rooms. The
        // room is thus removed only after the callbacks.
        seen.push_back(std::string(gate->ActiveSelf() ? "gate " : "") + (bridge->ActiveSelf() ? "bridge " : "") +
                       (both->ActiveSelf() ? "both " : "") + std::to_string(bell->count) +
                       (map->HasTile(0, 0) ? " tile" : "") + " rooms " + std::to_string(rooms->rooms.size()));
    });
    SceneObject* crate = MakeCrate();
    Move(*crate, 10);
    ASSERT_EQ(seen, std::vector<std::string>{"bridge both 1 rooms 3"}) << "steps 1 to 4 come before the callbacks";
    EXPECT_EQ(rooms->rooms.size(), 2u);
    EXPECT_EQ(rooms->rooms[0].id, "B") << "the first room went";
    // The gate is switched on by hand so that the second run has something to switch off. That run
    // comes through the message, with no entry, and takes one more room: 3, then 2, then 1.
    gate->SetActive(true);
    area->Owner().SendMessage("Activate_");
    EXPECT_EQ(seen.size(), 2u) << "fires again, by the message too";
    EXPECT_FALSE(gate->ActiveSelf());
    EXPECT_EQ(bell->count, 2);
    EXPECT_EQ(rooms->rooms.size(), 1u);
    EXPECT_EQ(tiles->GetCurrentRemovedTiles().size(), 2u) << "the cells are recorded each time";
}

// The hero only enters the first area, at x 10. The second stands at 50 and can fire only through
// the message from the first, which is what switches `far` off. Neither area gets a room index, so
// the one room has to stay.
TEST_F(Areas, ActivationAreasChainThroughTheirMessageAndLeaveRoomsAloneWithoutAnIndex) {
    SceneObject* cam = world->CreateObject("Rig");
    cam->AddComponent<Engine::Camera>();
    cam->AddComponent<Engine::CameraRig>();
    auto* rooms = cam->AddComponent<Engine::CameraRooms>();
    rooms->rooms = {Room("A", {0, 0, 10, 10})};
    SceneObject* far = world->CreateObject("Far");
    auto* second = MakeArea<ActivationArea>(50);
    second->itemsToDeactivate = {far};
    auto* first = MakeArea<ActivationArea>(10);
    first->itemsToSendActivateMessage = {&second->Owner()};
    Step();
    PlaceHero(10);
    EXPECT_FALSE(far->ActiveSelf()) << "the second area fired";
    EXPECT_EQ(rooms->rooms.size(), 1u);
}

TEST_F(Areas, AnActivationMessageToAnObjectWithoutReceiverIsReported) {
    SceneObject* deaf = world->CreateObject("Deaf");
    auto* area = MakeArea<ActivationArea>(10);
    area->itemsToSendActivateMessage = {deaf};
    Step();
    // Fires the area directly, as no entry is needed here. The object has no component that takes
    // the message, and the error must name both the object and the message.
    area->UseSwitch();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Deaf has no receiver of Activate_"));
}

// --- the jump counter ---

TEST_F(Areas, TheJumpCounterLaunchesOnTheConfiguredFallingEntryOnly) {
    // A band in the air at y 2 to 3: falling into it counts, rising into it or standing does not.
    // The launcher first: the counter looks it up as it wakes.
    SceneObject* band = world->CreateObject("Band");
    band->GetTransform().SetPosition({10, 2, 0});
    band->AddComponent<EndLauncher>()->ending = EndingTypes::MultipleDesertJumps;
    auto* box = band->AddComponent<Engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({2, 1});
    box->SetOffset({0, 0.5f});
    auto* area = band->AddComponent<JumpCounterArea>();
    area->maxJumps = 3;
    // A second counter on the floor, for an entry with no fall in it.
    auto* standing = MakeArea<JumpCounterArea>(20);
    Step();
    // One call is one falling entry: the hero drops from y 5 through the band, gets 1.5 seconds
    // for it, and is then taken away to x 0 so that the next call enters afresh.
    auto fallThrough = [&] {
        PlaceHero(10, 5);
        StepSeconds(1.5f);
        PlaceHero(0);
    };
    PlaceHero(20);
    EXPECT_EQ(standing->jumpCounter, 0) << "standing";
    PlaceHero(10);
    // At 14 units a second the hero climbs at most 2.1 in 0.15 seconds, enough for the top of its
    // body at 1.75 to reach the band at y 2. The counter must read 2 after the two falls that
    // follow, so the way down from this jump may not count either.
    character->SetVelocity({0, 14});
    StepSeconds(0.15f);
    EXPECT_EQ(area->jumpCounter, 0) << "rising";
    StepSeconds(2);
    PlaceHero(0);
    fallThrough();
    fallThrough();
    EXPECT_EQ(area->jumpCounter, 2);
    // Two of three entries are in. The wait gives an ending launched too early the time to show up
    // in the list.
    StepSeconds(1);
    EXPECT_TRUE(Endings().empty());
    fallThrough();
    EXPECT_EQ(area->jumpCounter, 3);
    // The launch gets the same second to arrive, and the list must then hold the configured ending
    // exactly once.
    StepSeconds(1);
    EXPECT_EQ(Endings(), std::vector<EndingTypes>{EndingTypes::MultipleDesertJumps});
}

// The band lies in the air as before, but its object carries no EndLauncher. Reaching the limit of
// one entry must still count and then do nothing more.
TEST_F(Areas, AJumpCounterWithoutLauncherCountsAndLaunchesNothing) {
    auto* area = MakeArea<JumpCounterArea>(10, 2, {2, 1});
    area->maxJumps = 1;
    Step();
    PlaceHero(10, 5);
    StepSeconds(1.5f);
    EXPECT_EQ(area->jumpCounter, 1);
    StepSeconds(1);
    EXPECT_TRUE(Endings().empty());
}

// --- stopping the hero ---

TEST_F(Areas, TheStopTriggerActsForTheHeroOnlyAndGivesItsColliderAndControlBack) {
    auto* area = MakeArea<StopPlayerTrigger>(10);
    SceneObject* crate = world->CreateObject("Crate");
    crate->GetTransform().SetPosition({30, 0, 0});
    auto* crateBox = crate->AddComponent<Engine::BoxCollider2D>();
    crateBox->SetIsTrigger(true);
    Step();
    std::vector<HeroInputState> states;
    // The crate goes in while the hero is elsewhere. An area that acted for any collider would
    // switch this box off or take the hero's control away.
    crate->GetTransform().SetPosition({10, 0.5f, 0});
    Step(2);
    EXPECT_TRUE(crateBox->Enabled()) << "not the hero: left alone";
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    // Four frames pass before the checks, so the test sees the state after the area has given
    // everything back and not the stop itself.
    PlaceHero(10);
    Step(2);
    EXPECT_TRUE(body->Enabled()) << "the collider it switched off is on again";
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "control is back";
    EXPECT_TRUE(character->InputEnabled());
    (void)area;
}

// --- particles ---

TEST_F(Areas, AParticlesAreaStartsItsEffectsOnEntryAndStopsThemOnExitInOrder) {
    auto* area = MakeArea<ParticlesArea>(10);
    area->particlesToActivate = {ParticlesType::SplashWater, ParticlesType::InWater};
    std::vector<std::pair<ParticlesType, bool>> raised;
    // Records type and play flag in the order raised. The stops must come in the order of the
    // starts, not in reverse.
    Events::Subscribe<E_ParticleFX>(&area->Owner(), [&](const E_ParticleFX& e) { raised.emplace_back(e.type, e.play); });
    SceneObject* crate = MakeCrate();
    Move(*crate, 10);
    Move(*crate, 90);
    using P = std::pair<ParticlesType, bool>;
    EXPECT_EQ(raised, (std::vector<P>{{ParticlesType::SplashWater, true}, {ParticlesType::InWater, true},
                                      {ParticlesType::SplashWater, false}, {ParticlesType::InWater, false}}));
}

// --- music ---

class MusicAreas : public Areas {
protected:
    // Builds on the base scene, which has to exist first. The director gets its source and filter
    // in the same batch, and the source is kept from playing by itself.
    void SetUp() override {
        Areas::SetUp();
        SceneObject* m = world->CreateObject("Music");
        world->BeginBatch();
        auto* source = m->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        m->AddComponent<Engine::AudioLowPassFilter>();
        m->AddComponent<MusicDirector>();
        world->EndBatch();
        Step();
        // The level's clip. The picture tests expect it back once the hero has left.
        MusicDirector::SwitchMusic(meadow, 0, 0);
        StepSeconds(0.5f);
    }
    // The names matter: the tests compare them with what the director reports as its current clip.
    std::shared_ptr<Engine::AudioClip> meadow = Engine::AudioClip::Tone("Meadow", 220, 5);
    std::shared_ptr<Engine::AudioClip> picture = Engine::AudioClip::Tone("Picture", 330, 5);
};

TEST_F(MusicAreas, AFadedPictureBringsItsMusicAndLeavingBringsTheLevelsBack) {
    auto* area = MakeArea<FadeSpriteArea>(10);
    auto* sprite = world->CreateObject("Painting")->AddComponent<Engine::SpriteRenderer>();
    // Starts fully transparent, so the fade has the whole way to go.
    sprite->color.a = 0;
    area->renderer = sprite;
    area->fadeTime = 1;
    area->unFadeTime = 0.5f;
    area->hdMusic = picture;
    Step();
    PlaceHero(10);
    // The music changes halfway through the fade, here after 0.5 seconds. At 0.3 the level's clip
    // is still on; at 1.1 the picture's clip is on and the sprite is opaque.
    StepSeconds(0.3f);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Meadow") << "half the fade first";
    StepSeconds(0.8f);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Picture");
    EXPECT_NEAR(sprite->color.a, 1, 1e-4f);
    PlaceHero(0);
    StepSeconds(1);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Meadow");
    EXPECT_NEAR(sprite->color.a, 0, 1e-4f);
}

TEST_F(MusicAreas, APictureLeftBeforeHalfItsFadeNeverSwitchesTheMusic) {
    auto* area = MakeArea<FadeSpriteArea>(10);
    area->fadeTime = 2;
    area->hdMusic = picture;
    Step();
    PlaceHero(10);
    // Half of this fade is 1 second, and the hero leaves well before that. The 2 seconds that
    // follow would reveal a switch that was still waiting.
    StepSeconds(0.5f);
    PlaceHero(0);
    StepSeconds(2);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Meadow");
}

TEST_F(MusicAreas, APictureEnteredTwiceBeforeItsExitRestoresTheMusicOfTheFirstEntry) {
    auto* area = MakeArea<FadeSpriteArea>(10);
    area->fadeTime = 0.5f;
    area->hdMusic = picture;
    Step();
    PlaceHero(10);
    StepSeconds(1);
    ASSERT_EQ(MusicDirector::CurrentClipName(), "Picture");
    // By now the picture's own clip is the current one. If this entry stored the current clip
    // again, leaving would bring back "Picture" instead of "Meadow".
    area->OnTriggerEnter2D(*body);  // a second entry while inside (another collider of the hero)
    StepSeconds(1);
    PlaceHero(0);
    StepSeconds(1);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Meadow");
}

// The flag follows entry and exit at once, while the director gets a second to change over.
// Leaving stops the music altogether: unlike the picture, the gramophone does not bring the
// level's clip back.
TEST_F(MusicAreas, TheGramophonePlaysWhileSomethingStandsAtItAndStopsWhenItLeaves) {
    auto* area = MakeArea<Gramophone>(10);
    area->music = picture;
    Step();
    PlaceHero(10);
    EXPECT_TRUE(area->playing);
    StepSeconds(1);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Picture");
    PlaceHero(0);
    EXPECT_FALSE(area->playing);
    StepSeconds(1);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "") << "stopped";
}

// Uses the base fixture and not the music one, so the scene has no director and the area must not
// claim to play.
TEST_F(Areas, TheGramophoneStaysSilentWithoutAMusicDirector) {
    auto* area = MakeArea<Gramophone>(10);
    Step();
    PlaceHero(10);
    EXPECT_FALSE(area->playing);
}

}  // namespace
