#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Plays the respawn cinematic (the cinematic on its own object) when a run starts at a whistle
/// pedestal: the hero is hidden first, and the cinematic brings him back into view.
class RespawnCinematicBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RespawnCinematicBehaviour>&) {}

protected:
    void Awake() override;

private:
    void OnTriggerRespawnCinematic();
};

}  // namespace Brem
