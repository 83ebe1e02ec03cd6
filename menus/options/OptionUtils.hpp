#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/render/Screen.hpp"
#include "menus/options/OptionData.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

namespace Services {
class ILocalizationService;
}
class OptionsController;

/// The machine-wide options: the record, the screen, the volumes and the options menu. The two
/// options services only forward here or answer fixed values. Main thread only.
class OptionUtils {
public:
    OptionUtils() = delete;

    static constexpr const char* entryName = "options";
    /// Resource path of the options menu's object template.
    static inline std::string CurrentResourcePath;

    /// Runs once, on the first use (the options service's construction): looks up the
    /// localization service and lists the screen's current resolution.
    static void Initialize();
    /// Forgets everything: the next use starts as at the start of the process.
    static void Reset();

    /// Reads the record from the options database and hands it to the screen and the input.
    static void LoadData();
    /// Writes the record into the options database's cache (the file is written at the next
    /// persist).
    static void Save();
    /// The current record; std::logic_error before LoadData.
    static OptionData& Data();

    static int ResolutionIndex();
    static void SetResolutionIndex(int index);
    static bool Fullscreen();
    static void SetFullscreen(bool value);
    static bool VSync();
    static void SetVSync(bool value);
    static KeyboardTypes KeyboardControlType();
    static void SetKeyboardControlType(KeyboardTypes value);
    static JoystickTypes JoystickControlType();
    static void SetJoystickControlType(JoystickTypes value);
    static bool InvertXAxis();
    static void SetInvertXAxis(bool value);
    static bool InvertYAxis();
    static void SetInvertYAxis(bool value);

    static bool TwitchEnabled();
    static void SetTwitchEnabled(bool value);
    static std::string TwitchChannelName();
    static void SetTwitchChannelName(const std::string& value);
    static std::string TwitchUserID();
    static void SetTwitchUserID(const std::string& value);
    static bool TwitchOnlySuscribers();
    static void SetTwitchOnlySuscribers(bool value);
    static bool TwitchPersistentJoin();
    static void SetTwitchPersistentJoin(bool value);
    static bool TwitchHeroRepeat();
    static void SetTwitchHeroRepeat(bool value);
    static bool TwitchRandomSkin();
    static void SetTwitchRandomSkin(bool value);
    static RaffleMode TwitchRaffleMode();
    static void SetTwitchRaffleMode(RaffleMode value);
    /// Read back in lower case; stored as given.
    static std::string TwitchChatHero();
    static void SetTwitchChatHero(const std::string& value);
    /// Never stored: true after every start.
    static bool TwitchSwitchUI();
    static void SetTwitchSwitchUI(bool value);

    static std::string Language();
    static void SetLanguage(const std::string& code);
    /// Kept in memory only, until the game closes.
    static PaletteTypes Palette() { return palette_; }
    static void SetPalette(PaletteTypes palette) { palette_ = palette; }

    static const std::vector<Engine::Resolution>& CompatibleResolutions();
    static Engine::Resolution CurrentResolution();
    /// The largest size of the whole-number aspect ratio within the display's size.
    static Engine::Resolution GetMaxSupportedResolution(int aspectX, int aspectY);

    /// Sets the group's level, the record's level of it and the mixer's volume of it; saved.
    static void SetVolume(AudioGroups group, int level);
    /// The group's level (building the menu when no group is registered yet).
    static int GetVolume(AudioGroups group);
    /// The group's volume data; nullptr while the menu has not registered the groups.
    static const AudioGroupData* AudioLevel(AudioGroups group);
    static const Engine::AudioMixerRef& AudioMixer() { return audioMixer_; }

    static bool IsMenuDisplayed();
    static void DisplayOptions();
    static void HideOptions();
    static void RefreshUnlockables(bool setDefaults);
    static void UnlockAllCharacterCustomization();
    /// Builds the options menu on the global canvas and registers it (std::runtime_error
    /// "OptionsController not found in prefab" when the template has no menu component).
    static void InstantiateOptions();
    /// The menu, built when it does not exist.
    static OptionsController& Controller();

private:
    static void ApplyResolution();
    static void ApplyFullscreen(bool value);
    static void ApplyVSync(bool value);
    static void RegisterController(OptionsController* controller);
    static void RefreshAudioLevels();
    static void SetAsideUnreadableRecord(const std::string& reason);

    static inline bool initialized_ = false;
    static inline Engine::Handle<OptionsController> controller_;
    static inline std::optional<OptionData> data_;
    static inline Engine::AudioMixerRef audioMixer_;
    static inline std::shared_ptr<Services::ILocalizationService> localization_;
    static inline EventToken localizeToken_ = 0;
    static inline std::map<AudioGroups, AudioGroupData> audioLevels_;
    static inline std::vector<Engine::Resolution> compatibleResolutions_;
    static inline PaletteTypes palette_ = PaletteTypes::Default;
};

}  // namespace Brem
