/*
 * Replaces pairs of option accessors with constants, so a getter returns the same value whatever
 * was passed to its setter. The class adds no state of its own, and an option that is not
 * overridden here keeps the behaviour of the standalone service. A getter and its setter have to
 * be overridden together: with the getter alone, a call to the setter would still reach the
 * inherited code.
 */
#pragma once
#include "menus/options/StandaloneOptionsProvider.hpp"

namespace Brem {

/// The options service of console editions: the screen, the streamer settings, the keyboard
/// layout and the inversions are fixed there (their setters do nothing); the rest forwards to
/// OptionUtils as the standalone service does.
class ConsoleOptionsProvider : public StandaloneOptionsProvider {
public:
    // Index 0 is a fixed answer and not a position to look up, since CompatibleResolutions returns
    // an empty list.
    int ResolutionIndex() const override { return 0; }
    void SetResolutionIndex(int) override {}
    bool Fullscreen() const override { return true; }
    void SetFullscreen(bool) override {}
    bool VSync() const override { return true; }
    void SetVSync(bool) override {}
    bool TwitchEnabled() const override { return false; }
    void SetTwitchEnabled(bool) override {}
    std::string TwitchChannelName() const override { return {}; }
    void SetTwitchChannelName(const std::string&) override {}
    std::string TwitchUserID() const override { return {}; }
    void SetTwitchUserID(const std::string&) override {}
    bool TwitchOnlySuscribers() const override { return false; }
    void SetTwitchOnlySuscribers(bool) override {}
    bool TwitchPersistentJoin() const override { return false; }
    void SetTwitchPersistentJoin(bool) override {}
    // Differs from a fresh OptionData record, where the hero repeat starts as true.
    bool TwitchHeroRepeat() const override { return false; }
    void SetTwitchHeroRepeat(bool) override {}
    bool TwitchRandomSkin() const override { return false; }
    void SetTwitchRandomSkin(bool) override {}
    Services::RaffleMode TwitchRaffleMode() const override { return Services::RaffleMode::Random; }
    void SetTwitchRaffleMode(Services::RaffleMode) override {}
    std::string TwitchChatHero() const override { return {}; }
    void SetTwitchChatHero(const std::string&) override {}
    bool TwitchSwitchUI() const override { return false; }
    void SetTwitchSwitchUI(bool) override {}
    // The fixed layout is VX, while a fresh OptionData record starts with ZX.
    Services::KeyboardTypes KeyboardControlType() const override { return Services::KeyboardTypes::VX; }
    void SetKeyboardControlType(Services::KeyboardTypes) override {}
    bool InvertYAxis() const override { return false; }
    void SetInvertYAxis(bool) override {}
    bool InvertXAxis() const override { return false; }
    void SetInvertXAxis(bool) override {}
    // Callers must cope with an empty list and must not index it with ResolutionIndex.
    std::vector<Engine::Resolution> CompatibleResolutions() const override { return {}; }
    Engine::Resolution CurrentResolution() const override { return {0, 0, 0}; }
};

}  // namespace Brem
