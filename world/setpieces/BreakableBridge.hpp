#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class AudioClip;
class AudioSource;
class ObjectTemplate;
}  // namespace Engine

namespace Brem {

/// A plank bridge: activated, or headbutted ("Break"), each plank (a child of the bridge) turns
/// into a falling piece of debris, once.
class BreakableBridge : public Engine::Component {
public:
    /// A template with a BridgeDebris.
    std::shared_ptr<Engine::ObjectTemplate> bridgeDebrisPrefab;
    std::shared_ptr<Engine::AudioClip> breakSound;
    Engine::Handle<Engine::AudioSource> audioSource;
    bool isBroken = false;

    static void Describe(Engine::TypeBuilder<BreakableBridge>& t);

    void Activate_() { Break(); }
    void Break();

protected:
    void Awake() override;
};

}  // namespace Brem
