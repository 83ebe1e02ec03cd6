/*
 * Runs the options service against the fixture's display, input, canvas and stored records. A test
 * stores a JSON record if it needs one, builds and loads the provider, then reads the outcome from
 * the getters, the recorded screen calls, the input layouts, the mixer's decibels or the saved
 * text. Loading can itself apply and save settings, so several tests compare counts taken after
 * Start. Storage outlives the service within a test, which lets a second Start play the part of a
 * restart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "MenusFixture.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "menus/frontend/LanguageSelectable.hpp"
#include "menus/options/ConsoleOptionsProvider.hpp"
#include "menus/options/OptionUtils.hpp"
#include "menus/options/OptionsController.hpp"
#include "menus/options/StandaloneOptionsProvider.hpp"
#include "presentation/audio/MusicDirector.hpp"

namespace {

using namespace Brem;
using Engine::Resolution;

class OptionsServiceTest : public MenusTest::MenusFixture {
protected:
    /// The service as start-up builds it, loaded as the first scene's loader does.
    Services::IOptionsService& Start() {
        // The lambda given to Core holds its own shared_ptr, so service.reset() in a test drops
        // just the fixture's reference. Registration comes before LoadData, so the service can
        // already be found while it loads.
        service = std::make_shared<StandaloneOptionsProvider>();
        Core::Provide<Services::IOptionsService>([s = service] { return s; });
        service->LoadData();
        return *service;
    }
    void StoreRecord(const std::string& json) { options->Store("options", json); }
    float Mixer(const char* parameter) {
        // 999 lies outside the levels the tests expect, so a missing mixer or parameter also fails
        // the caller's comparison. The EXPECT is not fatal and lets the test run on.
        float db = 999;
        EXPECT_TRUE(OptionUtils::AudioMixer() && OptionUtils::AudioMixer()->GetFloat(parameter, db)) << parameter;
        return db;
    }

    std::shared_ptr<Services::IOptionsService> service;
};

// Without a record the service picks the display's own mode, entry 0 in a list of one, applies it
// once in a window and saves the index. The call count is an ASSERT because the next lines index
// the first call.
TEST_F(OptionsServiceTest, FirstStartChoosesTheDisplaysModeAppliesItAndSaves) {
    Services::IOptionsService& s = Start();
    EXPECT_EQ(s.ResolutionIndex(), 0);
    ASSERT_EQ(s.CompatibleResolutions().size(), 1u);
    EXPECT_EQ(s.CurrentResolution(), (Resolution{1920, 1080, 144}));
    ASSERT_EQ(calls.resolutions.size(), 1u);
    EXPECT_EQ(calls.resolutions[0], (Resolution{1920, 1080, 144}));
    EXPECT_FALSE(calls.resolutionFullScreen[0]);
    EXPECT_NE(options->Text("options").find("\"resolutionIndex\":0"), std::string::npos) << options->Text("options");
    EXPECT_EQ(input->KeyboardType(), KeyboardTypes::ZX);
    EXPECT_EQ(input->JoystickType(), JoystickTypes::TypeA);
    EXPECT_FALSE(input->IsXInverted());
    EXPECT_FALSE(input->IsYInverted());
}

TEST_F(OptionsServiceTest, TheStoredScreenModeControlsAndVolumesAreInForceFromTheStart) {
    // Apart from the resolution index, these fields differ from what a first start gives, so the
    // values found later must come from the record. Controls are stored as numbers: 3 is WASD, 2
    // is pad layout C.
    StoreRecord(
        "{\"resolutionIndex\":0,\"fullscreen\":true,\"vSync\":true,\"generalVolumeLevel\":10,\"FXVolumeLevel\":0,"
        "\"controlType\":3,\"JoyControlType\":2,\"invertXAxis\":true,\"invertYAxis\":true}");
    Start();
    EXPECT_TRUE(calls.resolutions.empty()) << "a stored index applies no resolution";
    EXPECT_TRUE(Engine::Screen::FullScreen());
    ASSERT_FALSE(calls.fullScreen.empty());
    EXPECT_TRUE(calls.fullScreen.back());
    EXPECT_TRUE(Engine::Screen::VSync());
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), -1);
    EXPECT_EQ(input->KeyboardType(), KeyboardTypes::WASD);
    EXPECT_EQ(input->JoystickType(), JoystickTypes::TypeC);
    EXPECT_TRUE(input->IsXInverted());
    EXPECT_TRUE(input->IsYInverted());
    // On the real input: the WASD layout's keys play now, and pad layout C's face buttons.
    const auto player = inputMap->GetPlayer(0);
    rawInput->State().Script().PressKey(Engine::KeyCode::K);
    Step();
    EXPECT_TRUE(player->GetButton("Jump")) << "K jumps only in the WASD layout";
    // K is released in the same script as the pad press, so the Jump seen after these frames can
    // come from the pad alone.
    rawInput->State().Script().ReleaseKey(Engine::KeyCode::K).ConnectJoystick(0).PressJoystickButton(0, 3);
    Step(2);
    EXPECT_TRUE(player->GetButton("Jump")) << "the top face button jumps in layout C";
    EXPECT_FALSE(player->GetButton("Shoot"));
    EXPECT_NEAR(Mixer("Master"), 1.0f, 0.01f);
    EXPECT_NEAR(Mixer("FX"), -80.0f, 0.01f);
    EXPECT_NEAR(Mixer("Music"), 0.0f, 0.01f);
}

TEST_F(OptionsServiceTest, StoredWindowedModeWithoutVSyncIsPutInForceToo) {
    // Both flags are turned on first, so finding them off later shows that the load wrote them.
    // The record leaves out fullscreen and vSync, which therefore count as false.
    Engine::Screen::NotifyVSync(true);
    Engine::Screen::NotifyFullScreen(true);
    StoreRecord("{\"resolutionIndex\":0}");
    Start();
    EXPECT_FALSE(Engine::Screen::FullScreen());
    EXPECT_FALSE(Engine::Screen::VSync());
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), 60);
}

// The display offers one mode, so index 3 is past the end of the list. The service then chooses as
// on a first start, with one resolution call, whereas a valid stored index makes none.
TEST_F(OptionsServiceTest, AStoredIndexTheDisplayNoLongerHasIsChosenAgain) {
    StoreRecord("{\"resolutionIndex\":3}");
    Services::IOptionsService& s = Start();
    EXPECT_EQ(s.ResolutionIndex(), 0);
    EXPECT_EQ(calls.resolutions.size(), 1u);
}

TEST_F(OptionsServiceTest, SettingTheCurrentValueCallsNothingAndSavesNothing) {
    Services::IOptionsService& s = Start();
    struct Case {
        const char* name;
        std::function<void()> same;
        std::function<void()> changed;
    };
    const std::vector<Case> cases = {
        {"fullscreen", [&] { s.SetFullscreen(false); }, [&] { s.SetFullscreen(true); }},
        {"vsync", [&] { s.SetVSync(false); }, [&] { s.SetVSync(true); }},
        {"resolution", [&] { s.SetResolutionIndex(0); }, [&] { s.SetResolutionIndex(0); }},
    };
    for (const Case& c : cases) {
        // Start has already applied and saved settings, so the counts are taken anew for each
        // case. Windowed, vSync off and index 0 are in force by then, and the cases set just these
        // again.
        const size_t before = calls.Count();
        const int writes = options->writes;
        c.same();
        EXPECT_EQ(calls.Count(), before) << c.name;
        EXPECT_EQ(options->writes, writes) << c.name;
    }
    s.SetFullscreen(true);
    EXPECT_TRUE(calls.fullScreen.back());
    s.SetVSync(true);
    EXPECT_TRUE(calls.vsync.back());
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), -1);
    EXPECT_NE(options->Text("options").find("\"fullscreen\":true,\"vSync\":true"), std::string::npos);
}

TEST_F(OptionsServiceTest, AnUnknownResolutionIndexIsRefusedWithAWarning) {
    Services::IOptionsService& s = Start();
    const size_t before = calls.Count();
    s.SetResolutionIndex(5);
    EXPECT_EQ(s.ResolutionIndex(), 0);
    EXPECT_EQ(calls.Count(), before);
    EXPECT_TRUE(console.Contains("No screen resolution 5"));
}

TEST_F(OptionsServiceTest, ControlsAreHandedToTheInputAndSavedEveryTime) {
    Services::IOptionsService& s = Start();
    // Unlike the screen setters, the control setters do not skip an unchanged value: ZX and a
    // normal X axis are already in force, yet the two calls add two writes.
    const int writes = options->writes;
    s.SetKeyboardControlType(KeyboardTypes::ZX);
    s.SetInvertXAxis(false);
    EXPECT_EQ(options->writes, writes + 2);
    s.SetKeyboardControlType(KeyboardTypes::VX);
    s.SetJoystickControlType(JoystickTypes::TypeB);
    s.SetInvertYAxis(true);
    EXPECT_EQ(input->KeyboardType(), KeyboardTypes::VX);
    EXPECT_EQ(input->JoystickType(), JoystickTypes::TypeB);
    EXPECT_TRUE(input->IsYInverted());
    // VX is stored as 2 and TypeB as 1, so renumbering either enum would change what existing
    // records mean.
    EXPECT_NE(options->Text("options").find("\"controlType\":2,\"JoyControlType\":1"), std::string::npos);
}

TEST_F(OptionsServiceTest, StreamerNamesAreKeptInLowerCaseAndTheChatHeroReadBackSo) {
    Services::IOptionsService& s = Start();
    s.SetTwitchChannelName("MyChannel");
    s.SetTwitchUserID("UserID");
    s.SetTwitchChatHero("BigHero");
    EXPECT_EQ(s.TwitchChannelName(), "mychannel");
    EXPECT_EQ(s.TwitchUserID(), "userid");
    EXPECT_EQ(s.TwitchChatHero(), "bighero");
    // The record keeps the hero's name as typed; the lower case seen above is made on reading.
    EXPECT_NE(options->Text("options").find("\"twitchChatHero\":\"BigHero\""), std::string::npos);
}

TEST_F(OptionsServiceTest, TheSwitchUIIsNeverSavedAndIsOnAgainAfterARestart) {
    Start().SetTwitchSwitchUI(false);
    EXPECT_FALSE(service->TwitchSwitchUI());
    // Starting again over the same storage acts as a restart. The false set before was not
    // written, so the default of true returns.
    service.reset();
    EXPECT_TRUE(Start().TwitchSwitchUI());
}

TEST_F(OptionsServiceTest, VolumeLevelsReachTheMixerAndEverySoundAtOnce) {
    Services::IOptionsService& s = Start();
    EXPECT_NEAR(Mixer("Master"), -2.10f, 0.01f) << "the default level 7";
    EXPECT_NEAR(Mixer("FX"), 0.0f, 0.01f);
    Engine::SceneObject* speaker = world->CreateObject("Speaker");
    auto* source = speaker->AddComponent<Engine::AudioSource>();
    EXPECT_NEAR(source->EffectiveVolume(), Engine::DecibelsToGain(-2.10f), 0.002f);
    s.SetVolume(AudioGroups::Master, 0);
    EXPECT_NEAR(Mixer("Master"), -80.0f, 0.01f);
    EXPECT_NEAR(source->EffectiveVolume(), 0.0f, 1e-4f);
    s.SetVolume(AudioGroups::Master, 10);
    s.SetVolume(AudioGroups::FX, 5);
    EXPECT_NEAR(Mixer("Master"), 1.0f, 0.01f);
    // The FX gain runs in a straight line from 0.0001, which is -80 dB, at level 0 to 1 at level
    // 10. Level 5 gives 0.0001 + 0.5 * 0.9999 = 0.50005; times master's +1 dB, about 1.122, that
    // is about 0.561.
    EXPECT_NEAR(source->EffectiveVolume(), Engine::DecibelsToGain(1.0f) * (0.0001f + 0.5f * 0.9999f), 0.002f);
    EXPECT_EQ(s.GetVolume(AudioGroups::FX), 5);
    EXPECT_NE(options->Text("options").find("\"generalVolumeLevel\":10,\"FXVolumeLevel\":5"), std::string::npos);
}

TEST_F(OptionsServiceTest, TheMusicVolumeSetsTheMusicAndTheEffectsVolumeTheRest) {
    Services::IOptionsService& s = Start();
    Engine::SceneObject* music = world->CreateObject("Music");
    auto* musicSource = music->AddComponent<Engine::AudioSource>();
    // The MusicDirector beside the source is what sets it apart from the effects source and puts
    // it under the Music volume. Muting one group and then the other shows that neither volume
    // reaches the other's source.
    music->AddComponent<MusicDirector>();
    auto* effects = world->CreateObject("Effects")->AddComponent<Engine::AudioSource>();
    s.SetVolume(AudioGroups::Master, 10);
    s.SetVolume(AudioGroups::Music, 0);
    EXPECT_NEAR(musicSource->EffectiveVolume(), 0.0f, 1e-4f);
    EXPECT_NEAR(effects->EffectiveVolume(), Engine::DecibelsToGain(1.0f), 1e-3f);
    s.SetVolume(AudioGroups::Music, 10);
    s.SetVolume(AudioGroups::FX, 0);
    EXPECT_NEAR(musicSource->EffectiveVolume(), Engine::DecibelsToGain(1.0f), 1e-3f);
    EXPECT_NEAR(effects->EffectiveVolume(), 0.0f, 1e-4f);
}

TEST_F(OptionsServiceTest, TheMenuIsBuiltOnceOnTheGlobalCanvasAndKeptAcrossScenes) {
    Services::IOptionsService& s = Start();
    ASSERT_EQ(canvas->Items().size(), 1u);
    Engine::SceneObject* menu = canvas->Items()[0].gameObject.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(canvas->Items()[0].priority, 1000);
    EXPECT_FALSE(s.IsDisplayed());
    s.DisplayOptions();
    EXPECT_TRUE(s.IsDisplayed());
    EXPECT_TRUE(menu->ActiveSelf());
    AddScene("Other", [](Engine::World&) {});
    world->LoadScene("Other");
    Step();
    EXPECT_EQ(canvas->Items()[0].gameObject.Get(), menu);
    s.Hide();
    EXPECT_FALSE(s.IsDisplayed());
    // Calls made after Hide must work with the existing menu and not add a second one to the
    // canvas.
    s.RefreshUnlockables(false);
    s.UnlockAllCharacterCustomization();
    EXPECT_EQ(canvas->Items().size(), 1u);
}

TEST_F(OptionsServiceTest, AnOlderServiceGoingLaterLeavesTheNewOnesStateAlone) {
    // The older provider is never given to Core, so older.reset() drops the test's own reference
    // while the newer one is in use. Its going must not clear anything the newer one still reads.
    auto older = std::make_shared<StandaloneOptionsProvider>();
    older->LoadData();
    Services::IOptionsService& s = Start();
    s.SetFullscreen(true);
    older.reset();
    EXPECT_TRUE(s.Fullscreen());
    EXPECT_NO_THROW(s.GetVolume(AudioGroups::Master));
}

TEST_F(OptionsServiceTest, APaletteIsKeptOnlyUntilTheGameCloses) {
    Services::IOptionsService& s = Start();
    s.SetPalette(PaletteTypes::Spectre);
    EXPECT_EQ(s.Palette(), PaletteTypes::Spectre);
    s.RefreshUnlockables(true);
    EXPECT_EQ(s.Palette(), PaletteTypes::Default) << "the list's first palette is chosen";
    s.SetPalette(PaletteTypes::Upwell);
    // The palette must not reach the record, which is why the restart below comes back with
    // Default although Upwell was chosen last.
    EXPECT_EQ(options->Text("options").find("Upwell"), std::string::npos);
    service.reset();
    EXPECT_EQ(Start().Palette(), PaletteTypes::Default);
}

TEST_F(OptionsServiceTest, TheLanguagePassesThroughTheLocalizationAndReachesTheMenu) {
    Services::IOptionsService& s = Start();
    s.SetLanguage("es");
    EXPECT_EQ(s.Language(), "es");
    ASSERT_TRUE(OptionUtils::Controller().language);
    OptionElement* shown = OptionUtils::Controller().language->CurrentElement();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->stringValue, "es") << "the menu's language row shows it";
}

TEST_F(OptionsServiceTest, ALanguageChangeBeforeTheLoadBuildsTheMenuAndTheLoadThenSetsTheVolumes) {
    StoreRecord("{\"resolutionIndex\":0,\"generalVolumeLevel\":0}");
    // Start would load at once, but here the language has to be set before LoadData. That early
    // call already builds the menu; the load must reuse it and still apply the volumes, with level
    // 0 giving -80 dB.
    service = std::make_shared<StandaloneOptionsProvider>();
    service->SetLanguage("es");
    EXPECT_EQ(canvas->Items().size(), 1u) << "the menu's language row is set";
    service->LoadData();
    EXPECT_EQ(canvas->Items().size(), 1u);
    EXPECT_NEAR(Mixer("Master"), -80.0f, 0.01f);
}

TEST_F(OptionsServiceTest, AnUnreadableRecordIsSetAsideWithAWarningAndTheDefaultsUsed) {
    // A string where fullscreen needs a boolean spoils the whole record, not just that field. It
    // is copied aside under a free name: options_corrupted is taken below, so the copy goes to
    // options_corrupted_1.
    const std::string stored = "{\"fullscreen\":\"maybe\",\"generalVolumeLevel\":2}";
    StoreRecord(stored);
    options->Store("options_corrupted", "\"an older one\"");
    Services::IOptionsService& s = Start();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "The stored options cannot be read"));
    EXPECT_EQ(options->Text("options_corrupted"), "\"an older one\"") << "an earlier copy is not replaced";
    EXPECT_EQ(options->Text("options_corrupted_1"), Engine::JsonValue::Parse(stored).Dump());
    EXPECT_FALSE(s.Fullscreen());
    EXPECT_EQ(s.ResolutionIndex(), -1) << "nothing is applied";
    EXPECT_TRUE(calls.resolutions.empty());
    // The next save replaces the main record and must leave the copy as it was.
    s.SetVolume(AudioGroups::Music, 3);
    EXPECT_NE(options->Text("options").find("\"musicVolumeLevel\":3"), std::string::npos);
    EXPECT_EQ(options->Text("options_corrupted_1"), Engine::JsonValue::Parse(stored).Dump());
}

TEST_F(OptionsServiceTest, ATemplateWithoutTheMenuComponentIsAClearError) {
    Start();
    // The path now names a prefab without an OptionsController. FAIL returns from the test and is
    // reached just when nothing was thrown.
    OptionUtils::CurrentResourcePath = "Architecture/GlobalCanvas";
    try {
        OptionUtils::InstantiateOptions();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) { EXPECT_STREQ(e.what(), "OptionsController not found in prefab"); }
}

TEST_F(OptionsServiceTest, TheLargestSizeOfAnAspectRatioComparesWholeNumberRatios) {
    Start();
    struct Case {
        Resolution display;
        int x, y;
        Resolution expected;
    };
    // 1920 / 1080 and 4 / 3 are both 1 in whole numbers: the display's own size.
    for (const Case& c : {Case{{1920, 1080, 60}, 16, 9, {1920, 1080, 60}}, Case{{1920, 1080, 60}, 4, 3, {1920, 1080, 60}},
                          Case{{1920, 1080, 60}, 21, 9, {2520, 1080, 60}}, Case{{1080, 1920, 60}, 9, 16, {1080, 1920, 60}},
                          Case{{1080, 1920, 60}, 1, 1, {1080, 1080, 60}}}) {
        // For 21:9 the whole-number ratio is 2 against the display's 1, so a width is worked out:
        // 1080 * 21 / 9 = 2520. On the upright display 1080 / 1920 and 9 / 16 are both 0, which
        // keeps its own size, while 1:1 gives 1 and a square of 1080.
        displayMode = c.display;
        EXPECT_EQ(OptionUtils::GetMaxSupportedResolution(c.x, c.y), c.expected) << c.x << ":" << c.y;
    }
}

TEST_F(OptionsServiceTest, TheConsoleServiceAnswersItsFixedValues) {
    // Index 0 goes here with an empty resolution list and a current resolution of zeros, so it
    // must not be used to look up an entry. The joystick type and the FX volume still take new
    // values.
    service = std::make_shared<ConsoleOptionsProvider>();
    service->LoadData();
    Services::IOptionsService& s = *service;
    EXPECT_TRUE(s.CompatibleResolutions().empty());
    EXPECT_TRUE(s.Fullscreen());
    EXPECT_TRUE(s.VSync());
    EXPECT_EQ(s.ResolutionIndex(), 0);
    EXPECT_EQ(s.KeyboardControlType(), KeyboardTypes::VX);
    EXPECT_EQ(s.TwitchRaffleMode(), RaffleMode::Random);
    EXPECT_FALSE(s.TwitchSwitchUI());
    EXPECT_EQ(s.CurrentResolution(), (Resolution{0, 0, 0}));
    s.SetJoystickControlType(JoystickTypes::TypeD);
    EXPECT_EQ(s.JoystickControlType(), JoystickTypes::TypeD) << "forwarded";
    s.SetVolume(AudioGroups::FX, 2);
    EXPECT_EQ(s.GetVolume(AudioGroups::FX), 2);
}

}  // namespace
