#pragma once
#include "engine/Component.hpp"

namespace Brem {

/// Adapts the on-screen touch controls to the run: hidden for the final sequence, the pause
/// button shown while pausing is possible, the moving controls off while a narration offers a
/// choice. Editions without touch controls leave it idle.
class GameplayEventBootstrapper : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Brem
