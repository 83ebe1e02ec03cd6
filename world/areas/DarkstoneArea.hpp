#pragma once
#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem {

/// Where the carried dark stone bursts: the hero leaving the area loses it (lifted, shaken,
/// burst into the particles) and is told the message; a hero flying from a cannon loses it when
/// the flight ends.
class DarkstoneArea : public TriggerArea {
public:
    std::shared_ptr<Engine::ObjectTemplate> destroyedDarkstoneParticlesPrefab;
    /// Localization term of the message.
    std::string messageKey;

    static void Describe(Engine::TypeBuilder<DarkstoneArea>& t);

    std::string GetNarration() const;
    /// The end of a cannon flight that left the area: the stone bursts now.
    void DestroyDarkstone();

protected:
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    int flightCallback_ = -1;
};

/// A smaller area of a dark-stone place: entering it bursts the stone at once, with the message
/// of its base area.
class DarkStoneSubarea : public TriggerArea {
public:
    std::shared_ptr<Engine::ObjectTemplate> destroyedDarkstoneParticlesPrefab;
    Engine::Handle<DarkstoneArea> baseArea;

    static void Describe(Engine::TypeBuilder<DarkStoneSubarea>& t);

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
