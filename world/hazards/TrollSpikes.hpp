#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem {

/// A spike trap that turns toward the hero and shoots at him: the run ends
/// (TriggerTrollSpikes), unless the hero is in his super form, and then the spikes shatter.
class TrollSpikes : public Engine::Component {
public:
    /// The intact spikes.
    Engine::Handle<Engine::SceneObject> sprites;
    /// The broken spikes: a breaker, burst with "Break"; its parent stays inactive until then.
    Engine::Handle<Engine::SceneObject> brokenSprites;
    std::shared_ptr<Engine::ObjectTemplate> bloodParticles;
    Engine::ShakePreset spikesBrokenShakePreset;

    static void Describe(Engine::TypeBuilder<TrollSpikes>& t);

    void Activate_();
    /// The turn the spikes make to point at the hero at `heroPosition` (degrees).
    float AimAngle(Engine::Vec2 heroPosition) const;
    void GetSpikesBroken(Engine::Sequence& sequence);
    void KillViri(Engine::Sequence& sequence);

protected:
    void OnDestroy() override;

private:
    Engine::Sequence sequence_;
};

}  // namespace Brem
