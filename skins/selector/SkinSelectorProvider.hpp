#pragma once
#include "engine/Object.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

class CharactersPanelController;

/// The skin selector's service: makes the panel on the global canvas on first use (and again
/// after the panel has been destroyed) and shows and hides it.
class SkinSelectorProvider : public Services::SkinSelectorService {
public:
    static constexpr const char* kPanelResourcePath = "Architecture/SkinSelector";
    static constexpr int kCanvasPriority = 1000;

    bool Active() override;
    bool TryDisplay() override;
    bool TryHide() override;

    /// The panel, made when there is none. std::runtime_error when its template is missing.
    CharactersPanelController& Controller();

private:
    Engine::Handle<CharactersPanelController> _controller;
};

}  // namespace Brem
