/*
 * Moves a hero into box areas and checks what the ambience does to the camera's grading and bloom
 * and to the music. A test adds its areas and options first, then StartAmbience creates the
 * manager and the hero, WalkTo places the hero and runs a frame, and Settle waits for the fades.
 * The strip and the name of the requested clip change at once and are read right after a walk,
 * while blended values are read after Settle. The last three tests use no areas and cover random
 * pitch, a stepped scale and a sound tester on sources of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PresentationFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/effects/Bloom.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "presentation/audio/AmbientArea.hpp"
#include "presentation/audio/AmbientManager.hpp"
#include "presentation/audio/AmbientTriggerer.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "presentation/audio/PitchTester.hpp"
#include "services/contracts/MenuServices.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using namespace PresentationTests;

// Used on both sides: AddArea puts the colliders on this layer and StartAmbience builds the
// triggerer's mask from it, so the two stay in agreement.
constexpr int kAmbientLayer = 9;

// The samples are all zero, so tests tell clips apart by name or reference and never by their
// sound.
Engine::AudioClipRef Clip(const std::string& name) {
    std::vector<float> samples(400, 0.0f);
    return Engine::AudioClip::FromSamples(name, samples, 1, 100);
}

// Only the strip and the blend amount are set; the other fields keep their defaults.
Services::LutInfo Grading(const std::string& strip, float blend) {
    Services::LutInfo info;
    info.LutTexture = strip;
    info.BlendAmount = blend;
    return info;
}

/// The game camera with its grading and bloom, the music director, the ambience, the hero with
/// its triggerer and areas side by side along x (each 10 units wide, on the ambient layer).
class AmbienceTest : public PresentationFixture {
protected:
    // Builds only the camera and the music. The ambience waits for StartAmbience, because areas
    // and the palette option have to be in place before the manager starts.
    void SetUp() override {
        Build("Main Camera", [&](Engine::SceneObject& o) {
            o.AddComponent<Engine::Camera>();
            o.AddComponent<Engine::CameraRig>();
            grading = o.AddComponent<Engine::ColorGrading>();
            // The starting values 1, 1 and 0.8 match no area or palette used below, so a blend
            // that never ran cannot pass for a finished one.
            grading->blendAmount = 1;
            bloom = o.AddComponent<Engine::Bloom>();
            bloom->intensity = 1;
            bloom->threshold = 0.8f;
        });
        Build("Music", [&](Engine::SceneObject& o) {
            music = o.AddComponent<Engine::AudioSource>();
            o.AddComponent<Engine::AudioLowPassFilter>();
            o.AddComponent<MusicDirector>();
        });
    }

    // Call it after the areas, palettes and options are set up: the manager applies the palette
    // option when it starts.
    void StartAmbience() {
        Build("Ambience", [&](Engine::SceneObject& o) { manager = o.AddComponent<AmbientManager>(); });
        hero = Build("Hero", [&](Engine::SceneObject& o) {
            triggerer = o.AddComponent<AmbientTriggerer>();
            triggerer->layerMask = Engine::LayerMask::Of(kAmbientLayer);
        });
        // The areas in these tests begin at x 0 or further right, so the first frame runs with the
        // hero outside all of them.
        hero->GetTransform().SetPosition({-100, 0, 0});
        Step();
    }

    /// An area covering x from `left` to `left` + 10; without a grading strip it is a collider
    /// of the ambient layer with no area.
    AmbientArea* AddArea(const std::string& name, float left, Engine::AudioClipRef clip, Services::LutInfo lut,
                         float bloomIntensity, float bloomThreshold, bool withArea = true) {
        // Stays null when withArea is false, so the result may only be used for a real area.
        AmbientArea* area = nullptr;
        Build(name, [&](Engine::SceneObject& o) {
            o.SetLayer(kAmbientLayer);
            // The position is the centre of the box: left 10 gives a centre of 15 and a span from
            // 10 to 20. Areas at 0 and 10 therefore share just an edge, and the tests walk to the
            // centres 5 and 15.
            o.GetTransform().SetPosition({left + 5, 0, 0});
            auto* box = o.AddComponent<Engine::BoxCollider2D>();
            box->SetSize({10, 10});
            box->SetIsTrigger(true);
            if (!withArea) return;
            area = o.AddComponent<AmbientArea>();
            // The clip and the grading are moved out of the parameters, so one call can fill one
            // area only.
            area->music = std::move(clip);
            area->lutInfo = std::move(lut);
            area->bloomIntensity = bloomIntensity;
            area->bloomThreeshold = bloomThreshold;
            area->transitionTime = 0.35f;
        });
        return area;
    }

    // Sets the position directly without passing the points between, then runs one frame so that
    // the triggerer can notice the new overlap.
    void WalkTo(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    /// Lets every fade and music switch finish.
    void Settle() { StepSeconds(0.6); }
    // A missing active volume becomes a readable marker, which lets tests compare for it without
    // dereferencing null.
    std::string Strip() const {
        const Engine::LutVolume* v = grading->ActiveVolume();
        return v ? v->lookupTexture : "(none)";
    }

    Engine::ColorGrading* grading = nullptr;
    Engine::Bloom* bloom = nullptr;
    Engine::AudioSource* music = nullptr;
    // The manager, the triggerer and the hero are null until StartAmbience has run. WalkTo
    // dereferences the hero, so it must come later.
    AmbientManager* manager = nullptr;
    AmbientTriggerer* triggerer = nullptr;
    Engine::SceneObject* hero = nullptr;
};

TEST_F(AmbienceTest, EnteringAnAreaBlendsToItsGradingBloomAndMusic) {
    Engine::AudioClipRef forest = Clip("forest");
    AmbientArea* area = AddArea("Forest", 0, forest, Grading("Luts/Night.png", 0.6f), 0.4f, 0.5f);
    StartAmbience();
    EXPECT_EQ(AmbientManager::Instance(), manager);
    EXPECT_EQ(Strip(), "(none)");
    WalkTo(5);
    EXPECT_EQ(manager->CurrentAmbient(), area);
    EXPECT_EQ(triggerer->CurrentAmbient(), area);
    EXPECT_EQ(Strip(), "Luts/Night.png");
    EXPECT_FLOAT_EQ(grading->ActiveVolume()->enterBlendTime, 0.35f) << "the area's transition time";
    EXPECT_EQ(MusicDirector::CurrentClipName(), "forest");
    // The wait of 0.6 s is longer than the area's transition of 0.35 s, so the blended values have
    // arrived at their targets.
    Settle();
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.6f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0.4f);
    EXPECT_FLOAT_EQ(bloom->threshold, 0.5f);
    // The source itself now holds the area's clip, which shows that the switch was completed and
    // not merely requested.
    EXPECT_EQ(music->Clip(), forest);
}

TEST_F(AmbienceTest, WalkingBackIntoTheLastAreaDoesNothing) {
    AmbientArea* forest = AddArea("Forest", 0, Clip("forest"), Grading("Luts/Night.png", 0.6f), 0.4f, 0.5f);
    // Gives the hero somewhere on the ambient layer to go that has no area, so the triggerer still
    // remembers Forest as its last one.
    AddArea("Rock", 10, nullptr, {}, 0, 0, false);
    StartAmbience();
    WalkTo(5);
    Settle();
    WalkTo(15);
    EXPECT_EQ(triggerer->CurrentAmbient(), forest) << "a collider without an area enters nothing";
    // Walking back must not start the blends again: tweak the values and see that they stay.
    grading->blendAmount = 0.9f;
    // Neither 0.9 nor 0.1 is a Forest value (0.6 and 0.4), so a blend started again would pull
    // them back during Settle.
    bloom->intensity = 0.1f;
    WalkTo(5);
    Settle();
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.9f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0.1f);
    EXPECT_EQ(manager->CurrentAmbient(), forest);
}

TEST_F(AmbienceTest, AnAreaWithTheClipAskedForLastKeepsTheMusicPlaying) {
    AddArea("Forest", 0, Clip("theme"), Grading("Luts/Night.png", 0.6f), 0.4f, 0.5f);
    // The clip comes from a second call with the same name, while the strip differs. The strip
    // proves that Glade was entered even though the music did not change.
    AddArea("Glade", 10, Clip("theme"), Grading("Luts/Dusk.png", 0.6f), 0.4f, 0.5f);
    StartAmbience();
    WalkTo(5);
    Settle();
    const Engine::AudioClipRef playing = music->Clip();
    const float position = music->Time();
    WalkTo(15);
    Settle();
    EXPECT_EQ(Strip(), "Luts/Dusk.png");
    EXPECT_EQ(music->Clip(), playing);
    EXPECT_GT(music->Time(), position) << "not restarted";
}

TEST_F(AmbienceTest, APaletteChangesOnlyTheMusicAndItsRemovalRestoresTheArea) {
    resources->luts[PaletteTypes::GreenBoy] = Grading("Luts/Green.png", 0.9f);
    AddArea("Forest", 0, Clip("forest"), Grading("Luts/Night.png", 0.6f), 0.4f, 0.5f);
    // Cave differs from Forest in strip, blend, bloom and threshold, so the values restored at the
    // end can be traced to the area entered during the palette and not to the one active when it
    // began.
    AmbientArea* cave = AddArea("Cave", 10, Clip("cave"), Grading("Luts/Dusk.png", 0.3f), 0.7f, 0.2f);
    StartAmbience();
    WalkTo(5);
    Settle();

    manager->OverrideLut(PaletteTypes::GreenBoy);
    EXPECT_EQ(manager->CurrentLutOverride(), PaletteTypes::GreenBoy);
    EXPECT_EQ(Strip(), "Luts/Green.png");
    // The palette blends in 0.35 s as well, so Settle is long enough for it too.
    EXPECT_FLOAT_EQ(grading->ActiveVolume()->enterBlendTime, 0.35f);
    Settle();
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.9f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0) << "bloom off";
    EXPECT_FLOAT_EQ(bloom->threshold, 0);

    // Under a palette, entering an area still updates the current ambient and the music, but the
    // strip, the blend amount and the bloom stay with the palette.
    WalkTo(15);
    Settle();
    EXPECT_EQ(manager->CurrentAmbient(), cave);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "cave") << "the music still follows the areas";
    EXPECT_EQ(Strip(), "Luts/Green.png");
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.9f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0);

    // Default stands for no palette. The grading then goes to the current area, Cave, with its
    // blend of 0.3, bloom of 0.7 and threshold of 0.2.
    manager->OverrideLut(PaletteTypes::Default);
    EXPECT_EQ(manager->CurrentLutOverride(), PaletteTypes::Default);
    EXPECT_EQ(Strip(), "Luts/Dusk.png");
    Settle();
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.3f) << "the area's own blend amount";
    EXPECT_FLOAT_EQ(bloom->intensity, 0.7f);
    EXPECT_FLOAT_EQ(bloom->threshold, 0.2f);
}

TEST_F(AmbienceTest, PaletteToPaletteAndTheSamePaletteAgain) {
    resources->luts[PaletteTypes::GreenBoy] = Grading("Luts/Green.png", 0.9f);
    resources->luts[PaletteTypes::Spectre] = Grading("Luts/Spectre.png", 0.7f);
    resources->byMilestone[MilestoneTypes::None] = PaletteTypes::Default;
    StartAmbience();
    manager->OverrideLut(PaletteTypes::GreenBoy);
    // No time passes between the two calls, so Spectre takes over before the blend to GreenBoy has
    // finished, and the amount must still end at 0.7.
    manager->OverrideLut(PaletteTypes::Spectre);
    EXPECT_EQ(Strip(), "Luts/Spectre.png");
    Settle();
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.7f);
    // Asking for the active palette again must leave its strip in place.
    manager->OverrideLut(PaletteTypes::Spectre);
    EXPECT_EQ(Strip(), "Luts/Spectre.png");
    // The hero entered no area here, so removing the palette leaves no active volume. The blend
    // amount ends at 0.5, not at the 1 that SetUp gave it.
    manager->OverrideLut(PaletteTypes::Default);
    EXPECT_EQ(Strip(), "(none)") << "no area to go back to";
    Settle();
    EXPECT_FLOAT_EQ(grading->blendAmount, 0.5f) << "the default grading's blend amount";
}

TEST_F(AmbienceTest, ThePaletteOptionIsAppliedAtStartAndWhenTheOptionsClose) {
    resources->luts[PaletteTypes::GreenBoy] = Grading("Luts/Green.png", 0.9f);
    resources->luts[PaletteTypes::Pala8] = Grading("Luts/Pala8.png", 0.8f);
    // Has to be set before StartAmbience, since the manager takes the option up at its start.
    options->palette = PaletteTypes::GreenBoy;
    StartAmbience();
    EXPECT_EQ(manager->CurrentLutOverride(), PaletteTypes::GreenBoy);
    options->palette = PaletteTypes::Pala8;
    // The event carries no palette, so the manager has to read the option again when it arrives.
    Raise(E_OnOptionsClosed{});
    EXPECT_EQ(manager->CurrentLutOverride(), PaletteTypes::Pala8);
    EXPECT_EQ(Strip(), "Luts/Pala8.png");
}

TEST_F(AmbienceTest, AfterDisablingAmbientMusicAreasNeverSwitchIt) {
    AddArea("Forest", 0, Clip("forest"), Grading("Luts/Night.png", 0.6f), 0.4f, 0.5f);
    AddArea("Cave", 10, Clip("cave"), Grading("Luts/Dusk.png", 0.3f), 0.7f, 0.2f);
    StartAmbience();
    WalkTo(5);
    Settle();
    // The requested clip name is cleared at once, while the volume needs the following Settle to
    // fade to 0.
    manager->DisableAmbientMusic();
    EXPECT_EQ(MusicDirector::CurrentClipName(), "");
    Settle();
    EXPECT_NEAR(music->volume, 0, 1e-4);
    // Going through Cave makes Forest count as a new area again; walking straight back into the
    // last one does nothing. Both walks are thus real chances for the music to come back.
    WalkTo(15);
    WalkTo(5);
    Settle();
    EXPECT_EQ(MusicDirector::CurrentClipName(), "");
    EXPECT_NEAR(music->volume, 0, 1e-4);
    EXPECT_EQ(Strip(), "Luts/Night.png") << "the grading still follows";
}

TEST_F(AmbienceTest, AnAreaWhoseMusicWasRemovedKeepsTheMusic) {
    AddArea("Forest", 0, Clip("forest"), Grading("Luts/Night.png", 0.6f), 0.4f, 0.5f);
    AmbientArea* cave = AddArea("Cave", 10, Clip("cave"), Grading("Luts/Dusk.png", 0.3f), 0.7f, 0.2f);
    StartAmbience();
    WalkTo(5);
    // The message must arrive before the hero enters Cave. Entering then finds no clip to ask for,
    // and the request for forest stands.
    cave->Owner().SendMessage("RemoveMusic");
    WalkTo(15);
    EXPECT_EQ(MusicDirector::CurrentClipName(), "forest");
}

TEST_F(AmbienceTest, RandomPitchIsDrawnFromTheRange) {
    Engine::AudioSource* source = nullptr;
    Build("Door", [&](Engine::SceneObject& o) {
        source = o.AddComponent<Engine::AudioSource>();
        // With this off, a playing source can only be the result of the call under test.
        source->playOnAwake = false;
        source->SetClip(Clip("creak"));
    });
    // A fixed draw makes the pitch exact: 0 and 1 give the ends 0.8 and 1.2, and 0.25 gives 0.8 +
    // 0.4 * 0.25 = 0.9.
    for (float u : {0.0f, 0.25f, 1.0f}) {
        AudioSourceExtensions::SetRandomSource([u] { return u; });
        // Stops the sound of the previous round, so that IsPlaying speaks for this one.
        source->Stop();
        AudioSourceExtensions::PlayRandomPitch(*source, 0.8f, 1.2f);
        EXPECT_FLOAT_EQ(source->pitch, 0.8f + 0.4f * u);
        EXPECT_TRUE(source->IsPlaying());
    }
    // The random source is shared by all callers, so the fixed lambda is cleared before the draws
    // below, which need varying values.
    AudioSourceExtensions::SetRandomSource({});
    // Both start beyond the opposite end of the range, so the first draw replaces them both.
    float low = 10, high = -10;
    for (int i = 0; i < 500; ++i) {
        AudioSourceExtensions::PlayRandomPitch(*source, 0.8f, 1.2f);
        low = std::min(low, source->pitch);
        high = std::max(high, source->pitch);
    }
    // Each outer band of 0.05 is an eighth of the range of 0.4. With even draws, 500 of them
    // practically cannot miss either band.
    EXPECT_GE(low, 0.8f);
    EXPECT_LE(high, 1.2f);
    EXPECT_LT(low, 0.85f) << "spread over the range";
    EXPECT_GT(high, 1.15f);
}

TEST_F(AmbienceTest, PitchStepperClimbsAMajorScaleAndWraps) {
    Engine::AudioSource* source = nullptr;
    PitchTester* tester = nullptr;
    Build("Gallery", [&](Engine::SceneObject& o) {
        source = o.AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(Clip("note"));
        tester = o.AddComponent<PitchTester>();
        tester->basePitch = 2;
    });
    // Semitones above the base pitch. The scale has eight notes, 0 to 12, so the ninth call wraps
    // to 0 and leaves the index at 1.
    const int steps[] = {0, 2, 4, 5, 7, 9, 11, 12, 0};
    for (int step : steps) {
        tester->PlayPitch();
        // The factor is the twelfth root of two, one semitone. Step 12 doubles the base pitch from
        // 2 to about 4, one octave up.
        EXPECT_NEAR(source->pitch, 2 * std::pow(1.0594631, step), 1e-4) << "semitone " << step;
        EXPECT_TRUE(source->IsPlaying());
    }
    EXPECT_EQ(tester->currentPitchIndex, 1);
    // Resetting returns the source to the neutral pitch 1, not to the base pitch 2, and starts the
    // scale over.
    tester->ResetPitch();
    EXPECT_FLOAT_EQ(source->pitch, 1);
    EXPECT_EQ(tester->currentPitchIndex, 0);
    // With no notes to step through, PlayPitch falls back to the plain base pitch.
    tester->indexToNote.clear();
    EXPECT_NO_THROW(tester->PlayPitch());
    EXPECT_FLOAT_EQ(source->pitch, 2);
}

TEST_F(AmbienceTest, SoundTesterPlaysItsSource) {
    Engine::AudioSource* source = nullptr;
    Engine::SceneObject* o = Build("Tester", [&](Engine::SceneObject& obj) {
        source = obj.AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->SetClip(Clip("beep"));
        obj.AddComponent<SoundTester>();
    });
    // The method is called by name through the object, and playOnAwake is off, so the message
    // alone must have started the sound.
    o->SendMessage("Test");
    EXPECT_TRUE(source->IsPlaying());
    // Without a source on the object the message has nothing to play and must pass without
    // throwing.
    Engine::SceneObject* bare = Build("Bare", [](Engine::SceneObject& obj) { obj.AddComponent<SoundTester>(); });
    EXPECT_NO_THROW(bare->SendMessage("Test"));
}

}  // namespace
