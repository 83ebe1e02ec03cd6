#pragma once
#include <any>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"

namespace Engine {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// A level object that bursts into loose physical pieces when it is hit: its child objects with
/// rigid bodies are flung out and dropped, its own sprite hidden. Derived kinds add what happens
/// after the burst; the breaker component is gone afterwards, so later hits find no receiver.
class Braker : public Engine::Component {
public:
    /// Breaks only on a hit of a real weapon: a break without a record, or with a record of no
    /// item, leaves it whole.
    bool excludeNullMessages = false;
    /// Push force given to each piece, outwards from the object's centre.
    float violence = 200;
    /// Bound of the random torque given to each piece.
    float rotationViolence = 50;
    Engine::SceneEvent onBrake;
    bool isBroken = false;

    /// Looked up when the component wakes.
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Engine::Handle<Engine::Rigidbody2D>> parts;
    Engine::Handle<Engine::AudioSource> breakSound;

    static void Describe(Engine::TypeBuilder<Braker>& t);

    /// "OnDamage" with a record, and without one.
    void OnDamage(const Damage& damage) { Break(std::optional<Damage>(damage)); }
    void OnDamage() { Break(std::nullopt); }
    /// The receiver of "OnDamage" as it comes: with a record or bare.
    void OnDamageMessage(const std::any& arg);
    /// "Break" (the headbutt, a bomb's blast).
    void Break() { Break(std::nullopt); }
    /// The burst; nothing when broken already or when the hit is filtered out.
    void Break(const std::optional<Damage>& damage);

protected:
    void Awake() override;
    /// What the burst leads to.
    virtual void OnDamageApplied() = 0;
};

/// A breaker that other components break (`TriggerBrake`); nothing follows the burst.
class ManualBraker : public Braker {
public:
    void TriggerBrake() { OnDamage(); }

protected:
    void OnDamageApplied() override {}
};

/// One fragment of a breakable block: its picture.
struct BreakFragment {
    Engine::SpriteRef fragmentSprite;
    static void Describe(Engine::TypeBuilder<BreakFragment>& t) {
        t.Field("fragmentSprite", &BreakFragment::fragmentSprite);
    }
};

}  // namespace Brem
