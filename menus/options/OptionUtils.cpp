/*
 * Holds the game's options record in memory and carries its values to the screen, the input
 * service, the audio mixer and the options menu. LoadData has to run before anything reads the
 * record. After that, a typical setter changes the record, applies the effect and calls Save. The
 * menu is built on first need by Controller(), and registering it supplies the mixer and the level
 * data that the volume functions work on. All of this state is static and shared, and Reset takes
 * it back to its starting values.
 */
#include "menus/options/OptionUtils.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "menus/options/OptionsController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/database/IDataBase.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/log/ILogService.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for a negative value other than
// EOF, and a plain char holding a non-ASCII byte may be negative.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::shared_ptr<Services::IOptionsDatabase> OptionsDatabase() { return Core::Get<Services::IOptionsDatabase>(); }
std::shared_ptr<Services::IInputService> Input() { return Core::Get<Services::IInputService>(); }

// The key under which an options record that could not be read is kept: the first of
// "options_corrupted", "options_corrupted_1", ... not in use, so no earlier one is replaced.
std::string SetAsideKey(Services::IOptionsDatabase& db) {
    const std::string base = std::string(OptionUtils::entryName) + "_corrupted";
    std::string key = base;
    // Each pass tests the key built by the pass before it. With "options_corrupted" and
    // "options_corrupted_1" in use, passes 1 and 2 find them taken and pass 3 stops on
    // "options_corrupted_2". The limit keeps the search finite.
    for (int n = 1; n <= 1000; ++n) {
        bool taken = false;
        // The flag is read right after Then, so this counts on the callback having run by that
        // point. If it is not called, the key counts as free.
        db.HasEntry(key).Then([&](bool has) { taken = has; });
        if (!taken) break;
        key = base + "_" + std::to_string(n);
    }
    return key;
}

}  // namespace

void OptionUtils::Initialize() {
    if (initialized_) return;
    // Set before the work below, so a call that comes back here meanwhile returns at once.
    // LoadData calls Initialize every time and relies on this too.
    initialized_ = true;
    audioLevels_.clear();
    localization_ = Core::Get<Services::ILocalizationService>();
    if (localization_) {
        // The token is kept for Reset. The handler goes through Controller(), so a language event
        // builds the menu if there is none yet.
        localizeToken_ = localization_->AddOnLocalizeEvent(
            [] { Controller().SetLanguage(localization_ ? localization_->CurrentLanguage() : std::string(), true); });
    }
    // The list has exactly one entry, so 0 is the only index SetResolutionIndex can newly accept,
    // and -1 in the record stands for never chosen.
    compatibleResolutions_ = {Engine::Screen::CurrentResolution()};
}

void OptionUtils::Reset() {
    // The handler is removed while localization_ still points to the service. A token of 0 means
    // that none was added.
    if (localization_ && localizeToken_) localization_->RemoveOnLocalizeEvent(localizeToken_);
    localizeToken_ = 0;
    localization_.reset();
    initialized_ = false;
    controller_.Reset();
    data_.reset();
    // audioMixer_ tells whether a mixer was made the default, so it is tested before it is
    // released below.
    if (audioMixer_) {
        Engine::AudioSource::SetDefaultOutputGroup(nullptr);
        Engine::AudioSource::SetDefaultMixer(nullptr);
    }
    audioMixer_.reset();
    audioLevels_.clear();
    compatibleResolutions_.clear();
    palette_ = PaletteTypes::Default;
    CurrentResourcePath.clear();
}

OptionData& OptionUtils::Data() {
    // Setters write through the returned reference and so change the record in place. Throwing
    // here keeps them from working on a record that LoadData would then overwrite.
    if (!data_) throw std::logic_error("The options were read before they were loaded (no OptionsLoader ran)");
    return *data_;
}

void OptionUtils::Save() { OptionsDatabase()->Set(entryName, Data()); }

void OptionUtils::LoadData() {
    Initialize();
    // The defaults go in first, for two reasons: Load takes them as its fallback, and they are
    // what remains in data_ if the stored record is rejected.
    data_ = OptionData{};
    auto db = OptionsDatabase();
    auto answer = db->Load<OptionData>(entryName, *data_);
    if (answer.IsRejected()) {
        SetAsideUnreadableRecord(answer.ErrorText());
        return;
    }
    data_ = answer.Value();
    OptionData& d = *data_;

    // An index outside the list (the display changed since it was chosen) counts as never chosen.
    const int n = static_cast<int>(compatibleResolutions_.size());
    int index = d.resolutionIndex;
    // With one resolution, a stored index of 3 becomes -1, and the pick below is ceil(0 * 0.8) =
    // 0. With five entries it would be ceil(4 * 0.8) = 4. Since the record itself now holds -1,
    // SetResolutionIndex sees a change, applies the pick and saves it.
    if (index < -1 || index >= n) d.resolutionIndex = index = -1;
    if (index == -1) index = static_cast<int>(std::ceil((n - 1) * 0.8));
    SetResolutionIndex(index);

    // These four setters do not test for a change, so handing them the record's own values still
    // reaches the input service.
    SetKeyboardControlType(d.controlType);
    SetJoystickControlType(d.JoyControlType);
    SetInvertXAxis(d.invertXAxis);
    SetInvertYAxis(d.invertYAxis);

    // The stored screen mode and vertical sync are put in force here: their setters act only on
    // a change, so going through them would leave the screen as it started.
    ApplyFullscreen(d.fullscreen);
    ApplyVSync(d.vSync);

    // The stored volumes reach the mixer through the menu's groups; the menu is built now so
    // that they are heard from the start, not only once the menu has been used.
    Controller();
    // If the menu was built just now, RegisterController has already done this and Setup, and the
    // repeat changes nothing. The two calls count when the menu existed before the record was
    // loaded.
    RefreshAudioLevels();
    // The rows show the loaded options and start passing the player's changes on.
    Controller().Setup();
}

void OptionUtils::RefreshAudioLevels() {
    const OptionData& d = Data();
    // The three levels are copied out before the first SetVolume, because d refers to the live
    // record that SetVolume writes to.
    const int master = d.generalVolumeLevel, fx = d.FXVolumeLevel, music = d.musicVolumeLevel;
    SetVolume(AudioGroups::Master, master);
    SetVolume(AudioGroups::FX, fx);
    SetVolume(AudioGroups::Music, music);
}

void OptionUtils::SetAsideUnreadableRecord(const std::string& reason) {
    // The player's record is kept in the options file under a key of its own before the
    // defaults can be saved over it.
    auto db = OptionsDatabase();
    const std::string key = SetAsideKey(*db);
    bool kept = false;
    // The record is read as plain JSON, so contents that do not fit OptionData can still be
    // copied. If this read fails as well, kept stays false and the warning names no key.
    db->Load<Engine::JsonValue>(entryName, Services::NoDefault).Then([&](const Engine::JsonValue& stored) {
        db->Set(key, stored);
        kept = true;
    });
    const std::string where = kept ? "; it is kept as \"" + key + "\"" : std::string();
    if (auto log = Core::Log())
        log->Warning("The stored options cannot be read ({0}){1}; the default options are used", reason, where);
}

// --- the screen ---

const std::vector<Engine::Resolution>& OptionUtils::CompatibleResolutions() { return compatibleResolutions_; }

Engine::Resolution OptionUtils::CurrentResolution() {
    const int index = Data().resolutionIndex;
    // An index of -1 or one past the list gives a value-initialized Resolution instead of reading
    // outside the vector.
    if (index < 0 || index >= static_cast<int>(compatibleResolutions_.size())) return {};
    return compatibleResolutions_[static_cast<size_t>(index)];
}

int OptionUtils::ResolutionIndex() { return Data().resolutionIndex; }

void OptionUtils::SetResolutionIndex(int index) {
    // This test comes before the range check, so passing the stored value again is silent even
    // when it is -1. Any other index outside the list is logged and leaves the record alone.
    if (index == Data().resolutionIndex) return;
    if (index < 0 || index >= static_cast<int>(compatibleResolutions_.size())) {
        if (auto log = Core::Log())
            log->Warning("No screen resolution {0}: {1} are known", index, static_cast<int>(compatibleResolutions_.size()));
        return;
    }
    // The record must change first: ApplyResolution takes no argument and reads the chosen entry
    // back through CurrentResolution.
    Data().resolutionIndex = index;
    ApplyResolution();
    Save();
}

void OptionUtils::ApplyResolution() {
    // The chosen entry is applied (not the list's last one, which is only the same while the
    // list holds one resolution).
    const Engine::Resolution r = CurrentResolution();
    // The stored fullscreen flag goes along, so changing the size does not change the screen mode.
    Engine::Screen::SetResolution(r.width, r.height, r.refreshRate, Data().fullscreen);
}

bool OptionUtils::Fullscreen() { return Data().fullscreen; }

void OptionUtils::SetFullscreen(bool value) {
    if (value == Data().fullscreen) return;
    Data().fullscreen = value;
    ApplyFullscreen(value);
    Save();
}

void OptionUtils::ApplyFullscreen(bool value) {
    Engine::Screen::SetMode(value ? Engine::FullScreenMode::FullScreenWindow : Engine::FullScreenMode::Windowed);
}

bool OptionUtils::VSync() { return Data().vSync; }

void OptionUtils::SetVSync(bool value) {
    if (value == Data().vSync) return;
    Data().vSync = value;
    ApplyVSync(value);
    Save();
}

void OptionUtils::ApplyVSync(bool value) {
    // The two settings are switched as a pair, so neither keeps a value from the other state: on
    // gives count 1 and target -1, off gives count 0 and target 60.
    Engine::Screen::SetVSyncCount(value ? 1 : 0);
    Engine::Screen::SetTargetFrameRate(value ? -1 : 60);
}

Engine::Resolution OptionUtils::GetMaxSupportedResolution(int aspectX, int aspectY) {
    const Engine::Resolution native = Engine::Screen::CurrentResolution();
    // Unusable sizes return the native resolution before the divisions below, where a zero aspectY
    // or height would be a divisor.
    if (aspectX <= 0 || aspectY <= 0 || native.width <= 0 || native.height <= 0) return native;
    const int rD = native.width / native.height;
    const int rA = aspectX / aspectY;
    if (rD == rA) return native;
    if (rD >= 1) return {aspectX * native.height / aspectY, native.height, native.refreshRate};
    return {native.width, native.width * aspectY / aspectX, native.refreshRate};
}

// --- the controls ---

KeyboardTypes OptionUtils::KeyboardControlType() { return Data().controlType; }

void OptionUtils::SetKeyboardControlType(KeyboardTypes value) {
    Data().controlType = value;
    // Without an input service the choice is still recorded and saved.
    if (auto input = Input()) input->SetKeyboardType(value);
    Save();
}

JoystickTypes OptionUtils::JoystickControlType() { return Data().JoyControlType; }

void OptionUtils::SetJoystickControlType(JoystickTypes value) {
    Data().JoyControlType = value;
    if (auto input = Input()) input->SetJoystickType(value);
    Save();
}

bool OptionUtils::InvertXAxis() { return Data().invertXAxis; }

void OptionUtils::SetInvertXAxis(bool value) {
    if (auto input = Input()) input->SetXInverted(value);
    Data().invertXAxis = value;
    Save();
}

bool OptionUtils::InvertYAxis() { return Data().invertYAxis; }

void OptionUtils::SetInvertYAxis(bool value) {
    if (auto input = Input()) input->SetYInverted(value);
    Data().invertYAxis = value;
    Save();
}

// --- the streamer settings ---

bool OptionUtils::TwitchEnabled() { return Data().twitchEnabled; }
void OptionUtils::SetTwitchEnabled(bool value) {
    Data().twitchEnabled = value;
    Save();
}
std::string OptionUtils::TwitchChannelName() { return Data().twitchChannelName; }
void OptionUtils::SetTwitchChannelName(const std::string& value) {
    // Lowered before it is stored, so the record itself holds "mychannel" for "MyChannel". The
    // chat hero is instead lowered when it is read.
    Data().twitchChannelName = Lower(value);
    Save();
}
std::string OptionUtils::TwitchUserID() { return Data().twitchUserID; }
void OptionUtils::SetTwitchUserID(const std::string& value) {
    Data().twitchUserID = Lower(value);
    Save();
}
bool OptionUtils::TwitchOnlySuscribers() { return Data().twitchSuscribersOnly; }
void OptionUtils::SetTwitchOnlySuscribers(bool value) {
    Data().twitchSuscribersOnly = value;
    Save();
}
bool OptionUtils::TwitchPersistentJoin() { return Data().twitchPersistentJoin; }
void OptionUtils::SetTwitchPersistentJoin(bool value) {
    Data().twitchPersistentJoin = value;
    Save();
}
bool OptionUtils::TwitchHeroRepeat() { return Data().twitchHeroRepeat; }
void OptionUtils::SetTwitchHeroRepeat(bool value) {
    Data().twitchHeroRepeat = value;
    Save();
}
bool OptionUtils::TwitchRandomSkin() { return Data().twitchSelectRandomSkin; }
void OptionUtils::SetTwitchRandomSkin(bool value) {
    Data().twitchSelectRandomSkin = value;
    Save();
}
RaffleMode OptionUtils::TwitchRaffleMode() { return Data().twitchRaffleMode; }
void OptionUtils::SetTwitchRaffleMode(RaffleMode value) {
    Data().twitchRaffleMode = value;
    Save();
}
std::string OptionUtils::TwitchChatHero() { return Lower(Data().twitchChatHero); }
void OptionUtils::SetTwitchChatHero(const std::string& value) {
    Data().twitchChatHero = value;
    Save();
}
bool OptionUtils::TwitchSwitchUI() { return Data().twitchSwitchUI; }
void OptionUtils::SetTwitchSwitchUI(bool value) { Data().twitchSwitchUI = value; }

// --- language ---

std::string OptionUtils::Language() { return localization_ ? localization_->CurrentLanguage() : std::string(); }

void OptionUtils::SetLanguage(const std::string& code) {
    // The language is not written to the options record. When the service raises its localize
    // event, the handler added in Initialize brings the menu's language row into line.
    if (localization_) localization_->SetCurrentLanguage(code);
}

// --- the volumes ---

void OptionUtils::SetVolume(AudioGroups group, int level) {
    // An empty map means no menu has registered its groups. If the record is loaded, building the
    // menu comes back here through RefreshAudioLevels, but by then the map is filled, so it does
    // not recurse.
    if (audioLevels_.empty()) Controller();
    auto it = audioLevels_.find(group);
    if (it == audioLevels_.end()) return;
    it->second.CurrentLevel = level;
    Data().SetAudioData(group, level);
    // The mixer parameter is addressed by the text EnumUtils gives for the group, so renaming an
    // AudioGroups entry would cut its link to the mixer.
    if (audioMixer_) audioMixer_->SetFloat(EnumUtils<AudioGroups>::ToString(group), it->second.GetAudioVolume());
    Save();
}

int OptionUtils::GetVolume(AudioGroups group) {
    // Even a read can build the menu, since the levels exist only after registration.
    if (audioLevels_.empty()) Controller();
    auto it = audioLevels_.find(group);
    return it == audioLevels_.end() ? 0 : it->second.CurrentLevel;
}

const AudioGroupData* OptionUtils::AudioLevel(AudioGroups group) {
    // Unlike GetVolume, this never builds the menu. The pointer leads into audioLevels_, so it is
    // invalid once RegisterController or Reset clears the map.
    auto it = audioLevels_.find(group);
    return it == audioLevels_.end() ? nullptr : &it->second;
}

// --- the menu ---

OptionsController& OptionUtils::Controller() {
    // InstantiateOptions either registers a menu or throws, so the dereference below has one to
    // work on.
    if (!controller_) InstantiateOptions();
    return *controller_;
}

void OptionUtils::InstantiateOptions() {
    // CurrentResourcePath must be set before the first use of the menu, and again after Reset,
    // which empties it.
    auto menu = Engine::Resources::Load<Engine::ObjectTemplate>(CurrentResourcePath);
    if (!menu) throw std::runtime_error("The options menu template \"" + CurrentResourcePath + "\" is missing");
    Engine::SceneObject* object = Core::Get<Services::IGlobalCanvasService>()->Instantiate(*menu, 1000);
    // A failed instantiation and a missing component both arrive as nullptr, which
    // RegisterController turns into one exception.
    RegisterController(object ? object->GetComponent<OptionsController>() : nullptr);
}

void OptionUtils::RegisterController(OptionsController* controller) {
    if (!controller) throw std::runtime_error("OptionsController not found in prefab");
    // Stored before anything else, so that a call to Controller() made during the rest of the
    // registration finds this menu and does not build a second one.
    controller_ = controller;
    audioMixer_ = controller->audioMixer ? controller->audioMixer->Mixer() : nullptr;
    // Sounds that name no group of their own are heard through the mixer's default group, so
    // the volumes reach every sound the game plays.
    if (controller->audioMixer) Engine::AudioSource::SetDefaultOutputGroup(controller->audioMixer->DefaultGroup());
    Engine::AudioSource::SetDefaultMixer(audioMixer_);
    audioLevels_.clear();
    audioLevels_[AudioGroups::Master].SetLevelData(controller->masterLevelData);
    audioLevels_[AudioGroups::FX].SetLevelData(controller->fxLevelData);
    audioLevels_[AudioGroups::Music].SetLevelData(controller->musicLevelData);
    // A menu built before the record is loaded (a language change in the first frames) gets the
    // volumes when the record arrives.
    if (data_) {
        // The volumes come before Setup because Setup fills the volume rows from these levels.
        RefreshAudioLevels();
        controller->Setup();
    }
}

bool OptionUtils::IsMenuDisplayed() { return Controller().IsDisplayed(); }

void OptionUtils::DisplayOptions() {
    OptionsController& menu = Controller();
    // Show itself does not test the state, so without this check a second call would start the
    // opening animation again.
    if (!menu.IsDisplayed()) menu.Show();
}

void OptionUtils::HideOptions() {
    OptionsController& menu = Controller();
    // A second Hide during the closing animation would save the databases and announce the closing
    // again.
    if (menu.IsDisplayed()) menu.Hide();
}

void OptionUtils::RefreshUnlockables(bool setDefaults) { Controller().RefreshUnlockables(setDefaults); }

void OptionUtils::UnlockAllCharacterCustomization() { Controller().UnlockAllCharacterCustomization(); }

}  // namespace Brem
