#pragma once
#include <functional>
#include <limits>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class AudioSource;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// A bed the hero gets into with the main action. He stays hidden in it until the leave
/// condition given with the action holds (jump or a direction pressed); with an ending set, a
/// stay of more than `timeToFallAsleep` seconds while `sleepRequirement` passes launches it, once.
class Bed : public Engine::Component, public IActivable {
public:
    std::shared_ptr<ITriggerRequirement> sleepRequirement;
    Engine::SpriteRef emptyBedSprite;
    Engine::SpriteRef fullBedSprite;
    EndingTypes endingAfterWaitForSleep = EndingTypes::None;
    Engine::Handle<Engine::SceneObject> currentContent;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Handle<Engine::AudioSource> audio;
    std::function<bool()> LeaveCondition;
    double activationTime = std::numeric_limits<float>::max();
    float timeToFallAsleep = 10;
    bool asleep = false;

    static constexpr float EndingDelay = 0.5f;

    static void Describe(Engine::TypeBuilder<Bed>& t);

    void Activate(Engine::SceneObject& requester, std::function<bool()> deactivateCondition) override;
    void Leave();
    void ShowSprites(bool show);
    bool Occupied() const { return currentContent.Get() != nullptr; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brem
