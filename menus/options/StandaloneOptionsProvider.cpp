/*
 * Puts the options service interface in front of state that OptionUtils holds for the whole
 * process. The constructor resets that state, claims it through current, names the menu's template
 * and initializes it; the destructor resets it again only if the claim is still its own. Between
 * the two, calls pass straight through, so providers alive at the same time read and write the
 * same options. Nothing is cached, checked or converted here, and a change in behaviour belongs in
 * OptionUtils.
 */
#include "menus/options/StandaloneOptionsProvider.hpp"

#include "menus/options/OptionUtils.hpp"

namespace Brem {

using U = OptionUtils;

namespace {
// The service whose start the options' state belongs to: the last one built.
const StandaloneOptionsProvider* current = nullptr;
}  // namespace

// Building a provider affects more than the new object: the reset also discards the state an older
// provider, if still held, was forwarding to.
StandaloneOptionsProvider::StandaloneOptionsProvider() {
    // A new service (a new start of the game's services) starts from a clean state.
    U::Reset();
    // Taking the claim here is what disarms an older provider's destructor. If A is built and then
    // B, current is B; destroying A returns early, and destroying B resets the state.
    current = this;
    // Keep this between Reset and Initialize, so that the path is set on the fresh state and is in
    // place when initialization runs.
    U::CurrentResourcePath = "Architecture/Options/Options";
    U::Initialize();
}

StandaloneOptionsProvider::~StandaloneOptionsProvider() {
    // Only the service the state belongs to takes it away: an older one still held somewhere
    // going later leaves its successor's state alone.
    if (current != this) return;
    // Leaves no pointer to a destroyed object. If B goes before the older A, current is null when
    // A is destroyed, so A returns early too and the state is not reset a second time.
    current = nullptr;
    U::Reset();
}

// OptionsMenuOpener asks this before opening, to avoid queuing a close callback for a menu that is
// already up.
bool StandaloneOptionsProvider::IsDisplayed() { return U::IsMenuDisplayed(); }
int StandaloneOptionsProvider::ResolutionIndex() const { return U::ResolutionIndex(); }
// The index is passed on unchecked; ResolutionOptionSelectable counts its entries from 0 in the
// order of CompatibleResolutions.
void StandaloneOptionsProvider::SetResolutionIndex(int index) { U::SetResolutionIndex(index); }
bool StandaloneOptionsProvider::Fullscreen() const { return U::Fullscreen(); }
void StandaloneOptionsProvider::SetFullscreen(bool value) { U::SetFullscreen(value); }
bool StandaloneOptionsProvider::VSync() const { return U::VSync(); }
void StandaloneOptionsProvider::SetVSync(bool value) { U::SetVSync(value); }
bool StandaloneOptionsProvider::TwitchEnabled() const { return U::TwitchEnabled(); }
void StandaloneOptionsProvider::SetTwitchEnabled(bool value) { U::SetTwitchEnabled(value); }
// OptionsLoader calls this on waking, so it can run more than once in the life of one provider.
void StandaloneOptionsProvider::LoadData() { U::LoadData(); }
std::string StandaloneOptionsProvider::TwitchChannelName() const { return U::TwitchChannelName(); }
void StandaloneOptionsProvider::SetTwitchChannelName(const std::string& value) { U::SetTwitchChannelName(value); }
std::string StandaloneOptionsProvider::TwitchUserID() const { return U::TwitchUserID(); }
void StandaloneOptionsProvider::SetTwitchUserID(const std::string& value) { U::SetTwitchUserID(value); }
bool StandaloneOptionsProvider::TwitchOnlySuscribers() const { return U::TwitchOnlySuscribers(); }
void StandaloneOptionsProvider::SetTwitchOnlySuscribers(bool value) { U::SetTwitchOnlySuscribers(value); }
bool StandaloneOptionsProvider::TwitchPersistentJoin() const { return U::TwitchPersistentJoin(); }
void StandaloneOptionsProvider::SetTwitchPersistentJoin(bool value) { U::SetTwitchPersistentJoin(value); }
bool StandaloneOptionsProvider::TwitchHeroRepeat() const { return U::TwitchHeroRepeat(); }
void StandaloneOptionsProvider::SetTwitchHeroRepeat(bool value) { U::SetTwitchHeroRepeat(value); }
bool StandaloneOptionsProvider::TwitchRandomSkin() const { return U::TwitchRandomSkin(); }
void StandaloneOptionsProvider::SetTwitchRandomSkin(bool value) { U::SetTwitchRandomSkin(value); }
Services::RaffleMode StandaloneOptionsProvider::TwitchRaffleMode() const { return U::TwitchRaffleMode(); }
void StandaloneOptionsProvider::SetTwitchRaffleMode(Services::RaffleMode value) { U::SetTwitchRaffleMode(value); }
std::string StandaloneOptionsProvider::TwitchChatHero() const { return U::TwitchChatHero(); }
void StandaloneOptionsProvider::SetTwitchChatHero(const std::string& value) { U::SetTwitchChatHero(value); }
bool StandaloneOptionsProvider::TwitchSwitchUI() const { return U::TwitchSwitchUI(); }
void StandaloneOptionsProvider::SetTwitchSwitchUI(bool value) { U::SetTwitchSwitchUI(value); }
Services::KeyboardTypes StandaloneOptionsProvider::KeyboardControlType() const { return U::KeyboardControlType(); }
void StandaloneOptionsProvider::SetKeyboardControlType(Services::KeyboardTypes value) {
    U::SetKeyboardControlType(value);
}
Services::JoystickTypes StandaloneOptionsProvider::JoystickControlType() const { return U::JoystickControlType(); }
void StandaloneOptionsProvider::SetJoystickControlType(Services::JoystickTypes value) {
    U::SetJoystickControlType(value);
}
bool StandaloneOptionsProvider::InvertYAxis() const { return U::InvertYAxis(); }
void StandaloneOptionsProvider::SetInvertYAxis(bool value) { U::SetInvertYAxis(value); }
bool StandaloneOptionsProvider::InvertXAxis() const { return U::InvertXAxis(); }
void StandaloneOptionsProvider::SetInvertXAxis(bool value) { U::SetInvertXAxis(value); }
PaletteTypes StandaloneOptionsProvider::Palette() const { return U::Palette(); }
void StandaloneOptionsProvider::SetPalette(PaletteTypes palette) { U::SetPalette(palette); }
std::vector<Engine::Resolution> StandaloneOptionsProvider::CompatibleResolutions() const {
    return U::CompatibleResolutions();
}
void StandaloneOptionsProvider::UnlockAllCharacterCustomization() { U::UnlockAllCharacterCustomization(); }
Engine::Resolution StandaloneOptionsProvider::CurrentResolution() const { return U::CurrentResolution(); }
std::string StandaloneOptionsProvider::Language() const { return U::Language(); }
void StandaloneOptionsProvider::SetLanguage(const std::string& code) { U::SetLanguage(code); }
void StandaloneOptionsProvider::SetVolume(Services::AudioGroups group, int level) { U::SetVolume(group, level); }
int StandaloneOptionsProvider::GetVolume(Services::AudioGroups group) { return U::GetVolume(group); }
void StandaloneOptionsProvider::RefreshUnlockables(bool setDefault) { U::RefreshUnlockables(setDefault); }
// OptionsMenuOpener queues its close callback before it calls this.
void StandaloneOptionsProvider::DisplayOptions() { U::DisplayOptions(); }
// Also reached from OptionsMenuOpener::Update, when the screen under the options goes inactive.
void StandaloneOptionsProvider::Hide() { U::HideOptions(); }

}  // namespace Brem
