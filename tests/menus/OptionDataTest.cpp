/*
 * Checks the options record as JSON text and the arithmetic of its volume levels, with no world or
 * services behind it. Records go out through ToJsonText and come back through FromJsonText, and
 * comparing two texts stands in for comparing field by field. A field that the text leaves out
 * needs an assertion of its own, as twitchSwitchUI gets. The volume test instead drives an
 * AudioGroupData that takes its number of levels from a shared OptionNumberLevelsData.
 */
#include <gtest/gtest.h>

#include "engine/Json.hpp"
#include "menus/options/OptionData.hpp"

namespace {

using Brem::OptionData;

TEST(OptionDataTest, DefaultsAreWrittenInMemberOrderWithoutTheSwitchUI) {
    EXPECT_EQ(Engine::ToJsonText(OptionData{}),
              "{\"resolutionIndex\":-1,\"fullscreen\":false,\"vSync\":false,\"generalVolumeLevel\":7,"
              "\"FXVolumeLevel\":10,\"musicVolumeLevel\":10,\"controlType\":0,\"JoyControlType\":0,"
              "\"invertXAxis\":false,\"invertYAxis\":false,\"twitchEnabled\":false,\"twitchChannelName\":\"\","
              "\"twitchUserID\":\"\",\"twitchSuscribersOnly\":false,\"twitchPersistentJoin\":false,"
              "\"twitchHeroRepeat\":true,\"twitchRaffleMode\":2,\"twitchSelectRandomSkin\":false,"
              "\"twitchChatHero\":\"\"}");
}

TEST(OptionDataTest, EveryStoredFieldRoundTripsAndTheSwitchUIComesBackTrue) {
    OptionData d;
    d.resolutionIndex = 2;
    d.fullscreen = d.vSync = d.invertXAxis = d.invertYAxis = d.twitchEnabled = true;
    d.generalVolumeLevel = 3;
    d.FXVolumeLevel = 0;
    d.musicVolumeLevel = 9;
    d.controlType = Brem::KeyboardTypes::WASD;
    d.JoyControlType = Brem::JoystickTypes::TypeD;
    d.twitchChannelName = "chan";
    d.twitchUserID = "user";
    d.twitchSuscribersOnly = d.twitchPersistentJoin = d.twitchSelectRandomSkin = true;
    d.twitchHeroRepeat = false;
    d.twitchRaffleMode = Brem::RaffleMode::First;
    d.twitchChatHero = "Hero";
    // The text has no member for this field, so the false is lost on the way out and the record
    // read back keeps its own default of true.
    d.twitchSwitchUI = false;
    const OptionData back = Engine::FromJsonText<OptionData>(Engine::ToJsonText(d));
    EXPECT_EQ(Engine::ToJsonText(back), Engine::ToJsonText(d));
    EXPECT_TRUE(back.twitchSwitchUI);
    EXPECT_EQ(back.controlType, Brem::KeyboardTypes::WASD);
    EXPECT_EQ(back.twitchChatHero, "Hero");
}

TEST(OptionDataTest, MembersMissingFromTheTextKeepTheirDefaults) {
    const OptionData d = Engine::FromJsonText<OptionData>("{\"fullscreen\":true,\"musicVolumeLevel\":4}");
    EXPECT_TRUE(d.fullscreen);
    EXPECT_EQ(d.musicVolumeLevel, 4);
    EXPECT_EQ(d.resolutionIndex, -1);
    EXPECT_EQ(d.generalVolumeLevel, 7);
    EXPECT_TRUE(d.twitchHeroRepeat);
    EXPECT_EQ(d.twitchRaffleMode, Brem::RaffleMode::Currency);
}

// Three kinds of refusal: a text that is not an object, a member of the wrong type (a fraction for
// an integer counts as one), and a number outside its enum. They throw, unlike a missing member,
// which is no error.
TEST(OptionDataTest, TextsOfAnotherFormAreNotAnOptionsRecord) {
    for (const char* text : {"\"options\"", "[1,2]", "{\"fullscreen\":\"maybe\"}", "{\"controlType\":42}",
                             "{\"twitchRaffleMode\":-1}", "{\"generalVolumeLevel\":1.5}"})
        EXPECT_THROW(Engine::FromJsonText<OptionData>(text), Engine::JsonError) << text;
}

TEST(OptionDataTest, AudioAndStreamerRecordOperationsWriteTheirFields) {
    OptionData d;
    d.SetAudioData(Brem::AudioGroups::Master, 1);
    d.SetAudioData(Brem::AudioGroups::FX, 2);
    d.SetAudioData(Brem::AudioGroups::Music, 3);
    // 7 names no audio group, so the 9 must not land in one of the three levels set just before.
    d.SetAudioData(static_cast<Brem::AudioGroups>(7), 9);
    EXPECT_EQ(d.generalVolumeLevel, 1);
    EXPECT_EQ(d.FXVolumeLevel, 2);
    EXPECT_EQ(d.musicVolumeLevel, 3);
    d.SetTwitchData(true, "c", true, true);
    EXPECT_TRUE(d.twitchEnabled && d.twitchSuscribersOnly && d.twitchPersistentJoin);
    EXPECT_EQ(d.twitchChannelName, "c");
}

TEST(OptionDataTest, VolumeLevelsAreLinearInGainFromSilenceToTheTopLevel) {
    auto data = std::make_shared<Brem::OptionNumberLevelsData>();
    Brem::AudioGroupData group;
    group.SetLevelData(data);
    EXPECT_NEAR(group.PrecomputedMaxValue(), 1.1220f, 1e-4f);
    struct Case {
        int level;
        float decibels;
    };
    // The top level is +1 dB, a gain of 10^(1/20) = 1.122. Level 7 of 10 has 0.7 of that gain,
    // 0.785, and 20*log10(0.785) is about -2.10 dB. Levels outside 0 to 10 are held to the nearer
    // end.
    for (const Case& c : {Case{0, -80.0f}, Case{10, 1.0f}, Case{7, -2.10f}, Case{-3, -80.0f}, Case{15, 1.0f}}) {
        group.CurrentLevel = c.level;
        EXPECT_NEAR(group.GetAudioVolume(), c.decibels, 0.01f) << "level " << c.level;
    }
    // The group reads the shared data at each call, so this change reaches it without another
    // SetLevelData. With a single level there is no range to divide by, and level 0 must still
    // give silence.
    data->levels = 1;
    group.CurrentLevel = 0;
    EXPECT_NEAR(group.GetAudioVolume(), -80.0f, 0.01f) << "one level only";
}

}  // namespace
