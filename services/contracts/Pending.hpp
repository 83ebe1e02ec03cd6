#pragma once
// Stand-ins for implementations that arrive with later subsystems. Each carries the name of the
// class the start-up will build once it exists, implements its interface with neutral answers
// at once, and is replaced in the provider list (and then removed from here) when the real
// class lands.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Input.hpp"
#include "engine/TypeNamespace.hpp"
#include "services/container/Core.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/contracts/LaterServices.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem::Services::Pending {

inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services::Pending"};

// Menus, options and controls.
/// Until the input-mapping service exists, the presses are the engine's raw ones: any key or
/// controller button, or a finger touching the screen.
class RemapInputProvider : public IInputService {
public:
    bool AnyKeyDown() const override {
        if (Engine::Input::AnyKeyDown()) return true;
        for (int i = 0; i < Engine::Input::TouchCount(); ++i)
            if (Engine::Input::GetTouch(i).phase == Engine::TouchPhase::Began) return true;
        return false;
    }
    bool AnyDown() const override { return Engine::Input::AnyKeyDown(); }
    bool GetKeyDown(std::string_view key) const override { return Engine::Input::GetKeyDown(key); }
    KeyboardInputActions KeyboardActions() const override { return {}; }
    EventToken AddOnKeyboardLayoutChange(std::function<void(const KeyboardInputActions&)>) override { return 0; }
    bool RemoveOnKeyboardLayoutChange(EventToken) override { return false; }
    // The control options are kept for the input-mapping service, which applies them.
    KeyboardTypes KeyboardType() const override { return keyboard_; }
    void SetKeyboardType(KeyboardTypes type) override { keyboard_ = type; }
    JoystickTypes JoystickType() const override { return joystick_; }
    void SetJoystickType(JoystickTypes type) override {
        const bool changed = type != joystick_;
        joystick_ = type;
        if (changed) joystickLayoutChange_.Invoke(CurrentJoystickLayout());
    }
    // The face buttons of the layout presets, with the input map's names of its jump and
    // action buttons (actions 1 and 0).
    ButtonLayout CurrentJoystickLayout() const override {
        const std::string j = "Jump", a = "Shoot";
        switch (joystick_) {
            case JoystickTypes::TypeA: return {j, a, j, a};
            case JoystickTypes::TypeB: return {j, j, a, a};
            case JoystickTypes::TypeC: return {a, j, a, j};
            case JoystickTypes::TypeD: return {a, a, j, j};
        }
        return {};
    }
    EventToken AddOnJoystickLayoutChange(std::function<void(const ButtonLayout&)> listener) override {
        return joystickLayoutChange_.Add(std::move(listener));
    }
    bool RemoveOnJoystickLayoutChange(EventToken token) override { return joystickLayoutChange_.Remove(token); }
    bool IsXInverted() const override { return invertX_; }
    void SetXInverted(bool inverted) override { invertX_ = inverted; }
    bool IsYInverted() const override { return invertY_; }
    void SetYInverted(bool inverted) override { invertY_ = inverted; }

private:
    KeyboardTypes keyboard_ = KeyboardTypes::ZX;
    JoystickTypes joystick_ = JoystickTypes::TypeA;
    MulticastEvent<const ButtonLayout&> joystickLayoutChange_;
    bool invertX_ = false;
    bool invertY_ = false;
};
/// Until the touch controls exist, an edition that asks for them gets none.
class UIInputProvider : public DummyUIInputProvider {};

// Skins, mods, streamer mode and platform services; the skin selector is registered by class.
class HeroSkinsProvider : public IHeroSkinsService {
public:
    SkinDataInfo Current() const override { return SkinDataInfo(HeroSkinTypes::Normal); }
    Engine::Promise<void> Set(HeroSkinTypes) override { return Engine::Promise<void>::Resolved(); }
    Engine::Promise<void> Set(const SkinDataInfo&) override { return Engine::Promise<void>::Resolved(); }
    void Refresh() override {}
};
class HeroSkinsModProvider : public HeroSkinsProvider {};
class SkinJailProvider : public ISkinJailService {};
class SimulatedStatisticProvider : public IStatisticService {};
class EngineAnalyticsService : public IAnalyticsService {
public:
    bool SendEndingUnlockedEvent(const AE_EndingUnlocked&) override { return false; }
    bool SendFTUXEvent(const std::string&) override { return false; }
};
class CardGameCampaignProvider : public ICardGameCampaignService {
public:
    Developer FirstKilledDeveloper() const override { return Developer::Quessan; }
};
class SkinSelectorService {
public:
    /// Shows the skin selector when it is hidden.
    void TryDisplay() {}
};

// Prototype mini-game.
/// Looks up the scene and input services and steps every frame through the per-frame
/// registry, which must therefore hold a live instance when the service is first looked up.
/// Until the mini-game's pause popup exists the step has nothing to toggle.
class PrototypeProvider : public IPrototypeService {
public:
    PrototypeProvider() : scenes_(Core::Get<ISceneService>()), input_(Core::Get<IInputService>()) {
        update_ = GlobalUpdate::Add([this] { Step(); });
    }
    ~PrototypeProvider() override {
        if (GlobalUpdate::Instance()) GlobalUpdate::Remove(update_);
    }
    PrototypeProvider(const PrototypeProvider&) = delete;
    PrototypeProvider& operator=(const PrototypeProvider&) = delete;

    /// A scene of the prototype family is current.
    bool Loaded() const { return scenes_->CurrentScene().family == SceneFamilies::Prototype; }

private:
    // The pause key toggles the mini-game's pause popup, which does not exist yet.
    void Step() {}

    std::shared_ptr<ISceneService> scenes_;
    std::shared_ptr<IInputService> input_;
    EventToken update_ = 0;
};

}  // namespace Brem::Services::Pending
