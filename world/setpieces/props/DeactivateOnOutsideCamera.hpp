#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

/// Thins out far scenery: when its sprite leaves the main camera's view, its object is switched
/// off with a 40 % chance. A switched-off object comes back once the camera sees its place again
/// (the game's global update watches for that while it is off).
class DeactivateOnOutsideCamera : public Engine::Component {
public:
    static constexpr float KeepChance = 0.6f;

    static void Describe(Engine::TypeBuilder<DeactivateOnOutsideCamera>&) {}

    /// Whether the main camera sees its sprite (its place when it has none).
    bool SeenByCamera() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StopWatching();
    bool seen_ = false;
    EventToken watch_ = 0;
};

}  // namespace Brem
