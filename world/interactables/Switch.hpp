#pragma once
#include <random>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
}  // namespace Engine

namespace Brem {

struct Damage;

/// How a fired switch changes its look.
PIXELRUN_ENUM(SwitchEffect, int, None = 0, VerticalFlip = 1, Squash = 2)

/// A lever or button of the level: walking into it or hitting it fires it once, which sends
/// "Activate_" to what it is wired to. It is spent until it recycles: after `timeToRecycle`
/// seconds when that is 0 or more, or when the body that operated it leaves for a reusable one.
class Switch : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::SceneObject> target;
    /// Empty entries are skipped.
    std::vector<Engine::Handle<Engine::SceneObject>> extraTargets;
    /// Deactivated when the switch fires.
    std::vector<Engine::Handle<Engine::SceneObject>> deactivateObjects;
    SwitchEffect switchEffect = SwitchEffect::None;
    /// Seconds after firing before the switch is ready again; negative: never.
    float timeToRecycle = -1;
    Engine::SpriteRef activatedSprite;
    /// The object's sprite when the switch wakes.
    Engine::SpriteRef deactivatedSprite;
    /// All must hold for the switch to fire.
    RequirementList requirements;
    /// Hits by these items never fire the switch.
    std::vector<ItemTypes> notActivateWith{ItemTypes::Shotgun, ItemTypes::Sword};
    Engine::Vec2 pitchRange{1, 1};
    bool used = false;
    bool isReusable = false;
    Engine::Vec3 startScale{1, 1, 1};
    Engine::Handle<Engine::AudioSource> audioSource;

    static void Describe(Engine::TypeBuilder<Switch>& t);

    /// The by-name message "OnDamage" (also what walking in does, with an empty hit).
    void OnDamage(const Damage& damage);
    void Recycle();
    /// Plays the switch's sound at a random pitch of its range.
    void TestSound();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool RequirementsHold() const;
    void Fire();

    Engine::Sequence recycle_;
    std::mt19937 random_;
};

}  // namespace Brem
