#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class AudioSource;
class ObjectTemplate;
}  // namespace Engine

namespace Brem {

/// A bridge made of the solid ground's own tiles: activated, it clears the tiles inside its
/// rectangle (`size` units, centred on the object) and throws debris where each one was, once.
///
/// A broken tile bridge is not recorded for a pedestal respawn: the scene comes back with the
/// bridge whole (unlike a boulder, a bridge is a way across, and a run that starts at a pedestal
/// beyond it may need it again).
class BridgeBreaker : public Engine::Component {
public:
    Engine::Vec2 size{3, 3};
    std::shared_ptr<Engine::ObjectTemplate> bridgeDebrisPrefab;
    bool broken = false;
    Engine::Handle<Engine::AudioSource> brokeSound;

    static void Describe(Engine::TypeBuilder<BridgeBreaker>& t);

    void Activate_() { DestroyBridge(); }
    void DestroyBridge();
    /// The world points the rectangle is sampled at, column by column.
    std::vector<Engine::Vec2> SamplePoints() const;

protected:
    void Awake() override;
};

}  // namespace Brem
