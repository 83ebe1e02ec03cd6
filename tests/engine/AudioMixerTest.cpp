/*
 * Checks the mixer's arithmetic and its rules for groups and exposed parameters. Volumes are set
 * in decibels, either on a group or through a parameter name, and a group's effective gain is its
 * own gain multiplied by those of its parents up to Master. Names must be unique and not empty,
 * and a mixer refuses groups that belong to another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.hpp"

using namespace Engine;

namespace {

TEST(AudioMixerTest, DecibelsAndGainsConvert) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10^(dB / 20), so -20 gives 0.1. It is capped at 10, which 20 dB already reaches, and
    // -80 or less, like NaN, is silence.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {20, 10}, {40, 10}, {-80, 0}, {-200, 0}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels;
    EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(GainToDecibels(1), 0);
    EXPECT_FLOAT_EQ(GainToDecibels(0), kSilenceDecibels);
    EXPECT_FLOAT_EQ(GainToDecibels(-1), kSilenceDecibels);
    EXPECT_FLOAT_EQ(GainToDecibels(1e-9f), kSilenceDecibels);
}

TEST(AudioMixerTest, ExposedVolumesSetTheirGroupsInDecibels) {
    AudioMixer mixer;
    auto fx = mixer.AddGroup("FX");
    auto music = mixer.AddGroup("Music");
    mixer.ExposeVolume("Master", mixer.Master());
    mixer.ExposeVolume("FX", fx);
    mixer.ExposeVolume("Music", music);

    EXPECT_TRUE(mixer.SetFloat("Music", -2.1f));
    EXPECT_TRUE(mixer.SetFloat("Master", -6.0206f));
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, -2.1f);
    EXPECT_FLOAT_EQ(music->VolumeDecibels(), -2.1f);
    // Music's own gain is about 0.785, and Master halves it to about 0.393.
    EXPECT_NEAR(music->EffectiveGain(), 0.5f * DecibelsToGain(-2.1f), 1e-5f);
    EXPECT_NEAR(fx->EffectiveGain(), 0.5f, 1e-5f);

    EXPECT_FALSE(mixer.SetFloat("Voice", 0));
    EXPECT_FALSE(mixer.GetFloat("Voice", db));
    EXPECT_FLOAT_EQ(db, -2.1f);  // left alone
    // Clearing brings Master back to 0 dB, so FX returns to a gain of 1.
    EXPECT_TRUE(mixer.ClearFloat("Master"));
    EXPECT_NEAR(fx->EffectiveGain(), 1, 1e-6f);
    EXPECT_EQ(mixer.FindGroup("Music"), music);
    EXPECT_EQ(mixer.FindGroup("Nope"), nullptr);
}

TEST(AudioMixerTest, BadGroupsAndParametersAreRefused) {
    AudioMixer mixer, other;
    auto fx = mixer.AddGroup("FX");
    // The name is free in this second mixer, so the refusals below concern ownership.
    auto foreign = other.AddGroup("FX");
    EXPECT_THROW(mixer.AddGroup("FX"), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup(""), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Steps", foreign), std::invalid_argument);
    mixer.ExposeVolume("FX", fx);
    EXPECT_THROW(mixer.ExposeVolume("FX", fx), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeVolume("Other", foreign), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeVolume("", fx), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeVolume("Null", nullptr), std::invalid_argument);
}

TEST(AudioMixerTest, AGroupOutlivesItsMixer) {
    AudioMixerGroupRef steps;
    {
        AudioMixer mixer;
        auto fx = mixer.AddGroup("FX");
        steps = mixer.AddGroup("Steps", fx);
        fx->SetVolumeDecibels(-6.0206f);
    }
    // Both the mixer and the fx handle are gone, yet the parent's -6.0206 dB must still count, so
    // a group has to keep its parent alive.
    EXPECT_NEAR(steps->EffectiveGain(), 0.5f, 1e-5f);
}

}  // namespace
