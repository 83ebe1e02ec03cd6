/*
 * Checks that plain mixer data, lists of groups and exposed volumes, turns into a working mixer,
 * and that audio sources without a group use the default one. The mixer is built when Mixer() is
 * called, so the data has to be filled in first and mistakes in it surface there. The default
 * output group is static and must be cleared after use.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioMixerData.hpp"
#include "engine/audio/AudioSource.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// An empty parent puts a group directly under Master. Voices hangs under FX and has no exposed
// volume.
AudioMixerData GameLikeMixer() {
    AudioMixerData data;
    data.groups = {{"FX", ""}, {"Music", ""}, {"Voices", "FX"}};
    data.exposedVolumes = {{"Master", "Master"}, {"FX", "FX"}, {"Music", "Music"}};
    data.defaultGroup = "FX";
    return data;
}

TEST(AudioMixerDataTest, BuildsItsGroupsAndParametersOnceAndSharesTheMixer) {
    AudioMixerData data = GameLikeMixer();
    const AudioMixerRef& mixer = data.Mixer();
    ASSERT_NE(mixer, nullptr);
    // Comparing addresses shows that the second call returns the same stored reference.
    EXPECT_EQ(&data.Mixer(), &mixer);
    ASSERT_NE(mixer->FindGroup("Voices"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Voices")->Parent(), mixer->FindGroup("FX"));
    EXPECT_EQ(mixer->FindGroup("Music")->Parent(), mixer->Master());
    EXPECT_TRUE(mixer->SetFloat("FX", -6));
    EXPECT_FLOAT_EQ(mixer->FindGroup("FX")->VolumeDecibels(), -6);
    EXPECT_EQ(data.DefaultGroup(), mixer->FindGroup("FX"));
}

TEST(AudioMixerDataTest, AFileThatNamesWhatItLacksIsAnError) {
    struct Case {
        const char* name;
        std::vector<AudioMixerGroupEntry> groups;
        std::vector<AudioMixerExposedVolume> exposed;
    };
    const Case cases[] = {{"unknown parent", {{"FX", "Nowhere"}}, {}},
                          {"repeated group", {{"FX", ""}, {"FX", ""}}, {}},
                          {"unknown group", {}, {{"FX", "FX"}}},
                          {"repeated parameter", {}, {{"M", "Master"}, {"M", "Master"}}}};
    for (const Case& c : cases) {
        AudioMixerData data;
        data.groups = c.groups;
        data.exposedVolumes = c.exposed;
        // Filling the lists checks nothing; the exception comes from this call.
        EXPECT_THROW(data.Mixer(), std::invalid_argument) << c.name;
    }
}

class DefaultOutputGroupTest : public TestSupport::EngineFixture {
protected:
    // Keeps the group from reaching sources in later tests.
    ~DefaultOutputGroupTest() override { AudioSource::SetDefaultOutputGroup(nullptr); }
};

TEST_F(DefaultOutputGroupTest, SourcesWithoutAGroupGoThroughTheDefaultOne) {
    AudioMixerData data = GameLikeMixer();
    auto* plain = world->CreateObject("Plain")->AddComponent<AudioSource>();
    auto* music = world->CreateObject("Music")->AddComponent<AudioSource>();
    music->outputAudioMixerGroup = data.Mixer()->FindGroup("Music");
    // -80 dB counts as silence, so a source routed through FX drops to exactly 0.
    data.Mixer()->SetFloat("FX", -80);
    EXPECT_FLOAT_EQ(plain->EffectiveVolume(), 1) << "no default group yet";
    AudioSource::SetDefaultOutputGroup(data.DefaultGroup());
    EXPECT_FLOAT_EQ(plain->EffectiveVolume(), 0);
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 1) << "a group of its own is kept";
    // Master scales Music as well: -6.0206 dB is a gain of 0.5, and Music itself is still at 0 dB.
    data.Mixer()->SetFloat("Master", -6.0206f);
    EXPECT_NEAR(music->EffectiveVolume(), 0.5f, 1e-3f);
}

}  // namespace
