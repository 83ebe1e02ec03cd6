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

// Skins, mods, streamer mode and platform services; the skin selector is registered by class.
class SkinJailProvider : public ISkinJailService {};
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
