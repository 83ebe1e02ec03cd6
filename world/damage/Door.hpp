#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "world/damage/IBreakable.hpp"

namespace Engine {
class AudioSource;
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// A house door that opens while the hero passes through it and, kicked (a break), flies off
/// its hinges as a loose body. (The world kit's keyed doors are another kind.)
class Door : public Engine::Component, public IBreakable, public Engine::ITriggerListener {
public:
    Engine::SpriteRef closedSprite;
    Engine::SpriteRef openSprite;
    Engine::Handle<Engine::AudioSource> closeSound;
    Engine::Handle<Engine::AudioSource> openSound;
    Engine::Vec2 pitchRange{0.95f, 1.05f};
    float kickPower = 400;
    float kickTorque = 400;

    /// Looked up when the door starts.
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Handle<Engine::BoxCollider2D> boxCollider;
    Engine::Handle<Engine::Rigidbody2D> rb2d;

    static void Describe(Engine::TypeBuilder<Door>& t);

    void Open();
    void Close();
    /// The kick.
    void Break() override;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    void Show(const Engine::SpriteRef& sprite, Engine::AudioSource* sound);
};

}  // namespace Brem
