/*
 * Declares a service object that has no data members: its identity matters only for deciding which
 * provider may reset the shared options when it is destroyed. Const getters therefore promise only
 * that the provider is unchanged; the values they return can differ between calls if another
 * caller has changed the options meanwhile. Strings and the resolution list are returned by value,
 * so callers hold copies that later changes do not touch.
 */
#pragma once
#include "services/contracts/MenuServices.hpp"

namespace Brem {

/// The options service of the editions that offer every option: each member forwards to
/// OptionUtils.
class StandaloneOptionsProvider : public Services::IOptionsService {
public:
    // Has effects on the whole process, so build a provider only where the options are meant to
    // start afresh, not as a cheap way to reach them.
    StandaloneOptionsProvider();
    /// The options' state goes with the service (the process's end, or a new service container)
    /// and starts afresh with a new one.
    ~StandaloneOptionsProvider() override;
    // A copy would skip the constructor's reset and claim, yet forward to the same state, which
    // would be reset under it when the original is destroyed.
    StandaloneOptionsProvider(const StandaloneOptionsProvider&) = delete;
    StandaloneOptionsProvider& operator=(const StandaloneOptionsProvider&) = delete;

    bool IsDisplayed() override;
    int ResolutionIndex() const override;
    void SetResolutionIndex(int index) override;
    bool Fullscreen() const override;
    void SetFullscreen(bool value) override;
    bool VSync() const override;
    void SetVSync(bool value) override;
    bool TwitchEnabled() const override;
    void SetTwitchEnabled(bool value) override;
    void LoadData() override;
    std::string TwitchChannelName() const override;
    void SetTwitchChannelName(const std::string& value) override;
    std::string TwitchUserID() const override;
    void SetTwitchUserID(const std::string& value) override;
    bool TwitchOnlySuscribers() const override;
    void SetTwitchOnlySuscribers(bool value) override;
    bool TwitchPersistentJoin() const override;
    void SetTwitchPersistentJoin(bool value) override;
    bool TwitchHeroRepeat() const override;
    void SetTwitchHeroRepeat(bool value) override;
    bool TwitchRandomSkin() const override;
    void SetTwitchRandomSkin(bool value) override;
    Services::RaffleMode TwitchRaffleMode() const override;
    void SetTwitchRaffleMode(Services::RaffleMode value) override;
    std::string TwitchChatHero() const override;
    void SetTwitchChatHero(const std::string& value) override;
    bool TwitchSwitchUI() const override;
    void SetTwitchSwitchUI(bool value) override;
    Services::KeyboardTypes KeyboardControlType() const override;
    void SetKeyboardControlType(Services::KeyboardTypes value) override;
    Services::JoystickTypes JoystickControlType() const override;
    void SetJoystickControlType(Services::JoystickTypes value) override;
    bool InvertYAxis() const override;
    void SetInvertYAxis(bool value) override;
    bool InvertXAxis() const override;
    void SetInvertXAxis(bool value) override;
    PaletteTypes Palette() const override;
    void SetPalette(PaletteTypes palette) override;
    // Builds a new vector for each call; keep the result when looping over it or indexing it
    // repeatedly.
    std::vector<Engine::Resolution> CompatibleResolutions() const override;
    void UnlockAllCharacterCustomization() override;
    Engine::Resolution CurrentResolution() const override;
    std::string Language() const override;
    void SetLanguage(const std::string& code) override;
    void SetVolume(Services::AudioGroups group, int level) override;
    // Not const, unlike most getters here, because an override has to match the interface's
    // signature; the same holds for IsDisplayed.
    int GetVolume(Services::AudioGroups group) override;
    void RefreshUnlockables(bool setDefault) override;
    void DisplayOptions() override;
    void Hide() override;
};

}  // namespace Brem
