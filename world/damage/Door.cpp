/*
 * The hero entering or leaving the trigger switches the door's picture and plays a sound, without
 * touching its box or body. Break turns it into a loose solid object that is kicked away from the
 * hero. These steps work on the components that Start looked up and skip those that are missing.
 */
#include "world/damage/Door.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "run/hero/Hero.hpp"
#include "world/HeroObject.hpp"

namespace Brem {

void Door::Describe(Engine::TypeBuilder<Door>& t) {
    t.Field("closedSprite", &Door::closedSprite)
        .Field("openSprite", &Door::openSprite)
        .Field("closeSound", &Door::closeSound)
        .Field("openSound", &Door::openSound)
        .Field("pitchRange", &Door::pitchRange)
        .Field("kickPower", &Door::kickPower)
        .Field("kickTorque", &Door::kickTorque);
}

void Door::Start() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    boxCollider = GetComponent<Engine::BoxCollider2D>();
    rb2d = GetComponent<Engine::Rigidbody2D>();
    // Set directly and not through Close, which would also play the closing sound at the start.
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sprite = closedSprite;
}

void Door::Show(const Engine::SpriteRef& picture, Engine::AudioSource* sound) {
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sprite = picture;
    if (sound) AudioSourceExtensions::PlayRandomPitch(*sound, pitchRange.x, pitchRange.y);
}

void Door::Open() { Show(openSprite, openSound.Get()); }

void Door::Close() { Show(closedSprite, closeSound.Get()); }

void Door::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (IsHeroObject(other.Owner())) Open();
}

void Door::OnTriggerExit2D(Engine::Collider2D& other) {
    if (IsHeroObject(other.Owner())) Close();
}

void Door::Break() {
    // A door broken while open must not keep the open picture as it flies off; the closing sound
    // plays even if it was closed.
    Close();
    if (Engine::BoxCollider2D* box = boxCollider.Get()) {
        box->SetIsTrigger(false);
        // Only the width is halved: a box of 1 by 2 becomes 0.5 by 2.
        box->SetSize({box->Size().x * 0.5f, box->Size().y});
    }
    if (Engine::Rigidbody2D* body = rb2d.Get()) {
        // The body has to be dynamic before the kick, as forces do not move static or kinematic
        // bodies.
        body->SetBodyType(Engine::BodyType::Dynamic);
        Engine::Vec2 away{};
        if (Hero* hero = Hero::Instance()) away = (GetTransform().Position() - hero->GetTransform().Position()).xy();
        body->AddForce(away.Normalized() * kickPower);
        // The torque has a fixed sign, so the door spins the same way whichever side the hero
        // stands on.
        body->AddTorque(kickTorque);
    }
    // A negative index means that the layer is not defined, and the door then keeps its own.
    if (const int layer = Engine::LayerMask::NameToLayer("Destroyable"); layer >= 0) Owner().SetLayer(layer);
}

}  // namespace Brem
