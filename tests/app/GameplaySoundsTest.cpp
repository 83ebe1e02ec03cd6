#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "presentation/audio/AmbientArea.hpp"
#include "world/interactables/Portal.hpp"
#include "presentation/audio/FootstepSounds.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

/// Counts the footfalls the hero's animation sends to its body.
class FootfallCounter : public Component {
public:
    int footfalls = 0;
    void PlayFootstep() { ++footfalls; }
};

/// The shipped gameplay scene, its hero up and about, with the footfalls of its body counted and
/// the sounds of its footstep source followed frame by frame.
class GameplaySounds : public TestSupport::PlayedGameplay {
protected:
    void SetUp() override {
        Messages::Register<FootfallCounter>("PlayFootstep", &FootfallCounter::PlayFootstep);
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
        steps = hero->GetComponentInChildren<FootstepSounds>();
        ASSERT_NE(steps, nullptr) << "the hero's body has no footstep sounds";
        source = steps->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        counter = steps->Owner().AddComponent<FootfallCounter>();
    }
    /// From where the hero gets up, holds right for `frames` frames (until the first look at the
    /// level takes him over); how many sounds started on the footstep source.
    int WalkRight(int frames) {
        int sounds = 0;
        bool wasPlaying = source->IsPlaying();
        float lastTime = source->Time();
        Hold(KeyCode::RightArrow);
        for (int i = 0; i < frames; ++i) {
            Step();
            const bool playing = source->IsPlaying();
            const float time = source->Time();
            if (playing && (!wasPlaying || time < lastTime)) ++sounds;
            wasPlaying = playing;
            lastTime = time;
        }
        Let(KeyCode::RightArrow);
        return sounds;
    }

    /// The sounds `source` starts during `frames` frames while `each(frame)` runs before every
    /// frame: every (re)start of its clip and every one-shot counts once.
    template <class F> int SoundsStarted(AudioSource& source, int frames, F&& each) {
        std::set<uint64_t> seen;
        source.ForEachVoice([&](const AudioSource::Voice& v, bool) { seen.insert(v.serial); });
        int started = 0;
        for (int i = 0; i < frames; ++i) {
            each(i);
            Step();
            source.ForEachVoice([&](const AudioSource::Voice& v, bool) {
                if (seen.insert(v.serial).second) ++started;
            });
        }
        return started;
    }

    std::shared_ptr<TestSupport::RecordingEndings> endings = std::make_shared<TestSupport::RecordingEndings>();
    FootstepSounds* steps = nullptr;
    AudioSource* source = nullptr;
    FootfallCounter* counter = nullptr;
};

TEST_F(GameplaySounds, WalkingSoundsOneStepPerFootfall) {
    const int sounds = WalkRight(90);
    EXPECT_GE(counter->footfalls, 1) << "walking puts feet down";
    EXPECT_EQ(sounds, counter->footfalls);
    EXPECT_EQ(source->Clip(), steps->footstepsSound);
    ASSERT_NE(steps->footstepsSound, nullptr);
    EXPECT_EQ(steps->footstepsSound->Name(), "Footstep");
}

TEST_F(GameplaySounds, InTheSuperFormEachStepIsHeavyAndShakesTheCamera) {
    int shakes = 0;
    SceneObject* listener = world->CreateObject("Listener");
    Events::Subscribe<E_CameraShake>(listener, std::function<void(const E_CameraShake&)>([&](const E_CameraShake& e) {
                                         if (e.shakePreset.name == steps->superFootstepShake.name) ++shakes;
                                     }));
    hero->isSuperViri = true;
    const int sounds = WalkRight(90);
    EXPECT_GE(counter->footfalls, 1);
    EXPECT_EQ(sounds, counter->footfalls);
    EXPECT_EQ(shakes, counter->footfalls);
    ASSERT_NE(steps->superFootstepsSound, nullptr);
    EXPECT_EQ(source->Clip(), steps->superFootstepsSound);
}

TEST_F(GameplaySounds, TheMeadowTunePlaysThroughTheRun) {
    MusicDirector* music = MusicDirector::Instance();
    ASSERT_NE(music, nullptr) << "the gameplay scene has no music";
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Meadow");
    StepSeconds(1);  // the switch's fade and silence, on real time
    ASSERT_NE(music->CurrentClip(), nullptr);
    EXPECT_EQ(music->CurrentClip()->Name(), "Meadow");
    EXPECT_TRUE(music->GetComponent<AudioSource>()->IsPlaying());
    // Where the meadow tune's two-bar opening (132 beats a minute) ends and its repeat starts.
    EXPECT_NEAR(music->LoopAt(), 8 * 60.0f / 132, 1e-4f);
}

TEST_F(GameplaySounds, AJumpPlaysTheJumpSoundOnce) {
    AudioSource* jump = hero->jumpAudioSource.Get();
    ASSERT_NE(jump, nullptr) << "the hero has no jump sound";
    ASSERT_NE(jump->Clip(), nullptr);
    EXPECT_EQ(jump->Clip()->Name(), "Jump");
    Step(20);
    ASSERT_TRUE(character->GroundedFootCount() > 0) << "the hero stands before he jumps";
    // The jump key held for a few frames, then the flight and the landing.
    const int sounds = SoundsStarted(*jump, 90, [this](int frame) {
        if (frame == 0) Hold(KeyCode::Z);
        if (frame == 8) Let(KeyCode::Z);
    });
    EXPECT_EQ(sounds, 1);
    EXPECT_GT(jump->EffectiveVolume(), 0.0f);
}

TEST_F(GameplaySounds, WalkingFromTheMeadowIntoThePoolSwitchesTheTune) {
    ASSERT_EQ(MusicDirector::CurrentClipName(), "Meadow");
    Hold(KeyCode::RightArrow);
    const bool there = StepUntil([this] { return At().x > 33; }, 20.0f);
    Let(KeyCode::RightArrow);
    ASSERT_TRUE(there) << "the hero did not reach the pool; at x " << At().x;
    EXPECT_EQ(MusicDirector::CurrentClipName(), "Pool");
    StepSeconds(1);
    ASSERT_NE(MusicDirector::Instance()->CurrentClip(), nullptr);
    EXPECT_EQ(MusicDirector::Instance()->CurrentClip()->Name(), "Pool");
}

// Every stretch of the level has its own tune: the area under each spot names it.
TEST_F(GameplaySounds, EachRegionHasItsOwnTune) {
    SceneObject* areas = world->Find("Ambience Areas");
    ASSERT_NE(areas, nullptr);
    struct Spot {
        float x;
        const char* tune;
    };
    const Spot spots[] = {{5, "Meadow"}, {40, "Pool"}, {80, "Field"}, {150, "Yard"}, {200, "Workshop"},
                          {260, "Cave"}, {350, "Springs"}, {500, "LeverHall"}, {650, "Sanctuary"},
                          {760, "DarkArena"}, {850, "Boss"}, {960, "Castle"}, {1100, "Outdoors"},
                          {1300, "Fortress"}, {1470, "DevStage"}};
    std::vector<AmbientArea*> found;
    areas->GetComponentsInChildren<AmbientArea>(found, true);
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.tune);
        int under = 0;
        for (AmbientArea* area : found) {
            const Bounds b = area->GetComponent<Collider2D>()->GetBounds();
            if (spot.x < b.Min().x || spot.x >= b.Max().x) continue;
            ++under;
            EXPECT_EQ(area->MusicName(), spot.tune);
            ASSERT_NE(area->Music(), nullptr);
            EXPECT_GT(area->Music()->Length(), 10.0f) << "a tune, not a placeholder";
        }
        EXPECT_EQ(under, 1);
    }
}

TEST_F(GameplaySounds, TheOptionsVolumesSetTheMusicAndTheEffectsApart) {
    // The options as the first scene loads them; the sliders' levels as the menu sets them.
    auto options = Core::Get<IOptionsService>();
    options->LoadData();
    StepSeconds(1);
    AudioSource* music = MusicDirector::Instance()->GetComponent<AudioSource>();
    AudioSource* jump = hero->jumpAudioSource.Get();
    std::vector<Portal*> portals;
    world->FindObjectsOfType<Portal>(portals);
    ASSERT_FALSE(portals.empty());
    AudioSource* portal = portals.front()->GetComponent<AudioSource>();
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(portal->Clip(), nullptr);
    const float musicAt = music->EffectiveVolume(), jumpAt = jump->EffectiveVolume(), portalAt = portal->EffectiveVolume();
    ASSERT_GT(musicAt, 0.0f);
    ASSERT_GT(jumpAt, 0.0f);
    ASSERT_GT(portalAt, 0.0f);
    options->SetVolume(AudioGroups::Music, 0);
    EXPECT_NEAR(music->EffectiveVolume(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(jump->EffectiveVolume(), jumpAt);
    EXPECT_FLOAT_EQ(portal->EffectiveVolume(), portalAt);
    options->SetVolume(AudioGroups::FX, 0);
    EXPECT_NEAR(jump->EffectiveVolume(), 0, 1e-3f);
    EXPECT_NEAR(portal->EffectiveVolume(), 0, 1e-3f);
}

// A source without a clip plays nothing when its object asks it to: in the level every one holds
// its sound, but for the two whose clip is chosen as they play (the music, the footsteps).
TEST_F(GameplaySounds, EverySourceInTheLevelHoldsItsSound) {
    std::vector<AudioSource*> sources;
    world->FindObjectsOfType<AudioSource>(sources, true);
    ASSERT_GT(sources.size(), 40u);
    for (AudioSource* source : sources) {
        if (source->GetComponent<MusicDirector>() || source->GetComponent<FootstepSounds>()) continue;
        std::string path = source->Owner().Name();
        for (Transform* up = source->GetTransform().Parent(); up; up = up->Parent())
            path = up->Owner().Name() + "/" + path;
        EXPECT_NE(source->Clip(), nullptr) << path;
    }
}

TEST_F(GameplaySounds, StandingStillMakesNoStep) {
    Step(60);
    EXPECT_EQ(counter->footfalls, 0);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
