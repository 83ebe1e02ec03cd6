/*
 * Wires helper components on a character's child objects to that character and keeps a sprite's
 * drawing order in step with a mob's z layer. The links are looked up at start and held in
 * handles, which the later calls read. Bad set-ups are reported on the console, and a lookup that
 * fails leaves its link unset. The depth code depends on its start step, because that fixes the
 * offset each later order is built from.
 */
#include "character/core/CharacterCompanions.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void CharacterPhysicsCollider::Start() {
    auto* collider = GetComponent<Engine::Collider2D>();
    if (!collider) {
        Engine::Console::Error("CharacterPhysicsCollider must have a 2D collider attached.");
        return;
    }
    auto* body = GetComponent<Engine::Rigidbody2D>();
    if (!body) {
        Engine::Console::Error("CharacterPhysicsCollider must have a 2D rigidbody attached.");
        return;
    }
    // A wrong setting on the collider or body is corrected and logged, and the method carries on;
    // a missing component has already ended it with myCharacter unassigned.
    if (collider->IsTrigger()) {
        collider->SetIsTrigger(false);
        Engine::Console::Error("Collider cannot be a trigger, removing.");
    }
    if (body->GetBodyType() != Engine::BodyType::Kinematic) {
        body->SetBodyType(Engine::BodyType::Kinematic);
        Engine::Console::Error("Rigidbody must be kinematic, setting.");
    }
    // Only the direct parent is searched, so a Character two levels up is reported as missing.
    const Engine::Transform* parent = GetTransform().Parent();
    Character* c = parent ? parent->Owner().GetComponent<Character>() : nullptr;
    if (!c) {
        Engine::Console::Error("CharacterPhysicsCollider must have a parent with a Character attached.");
        return;
    }
    myCharacter = c;
    // The character is already stored here, so a clash of layers is reported but does not break
    // the link.
    if (Engine::LayerMask::Contains(c->layerMask, Owner().Layer()))
        Engine::Console::Error(
            "CharacterPhysicsCollider cannot be in a layer that is used by the character for collisions. ( <b> LINK "
            "</b>)");
}

void CharacterReference::Init() {
    character_ = GetComponentInParent<Character>();
    if (!character_.Get()) Engine::Console::Error("A CharacterReference must be the child of a character");
}

void EngineSpriteDepthHandler::Start() {
    animatable_ = Owner().GetComponentInParent<IMob>();
    // The handle needs a Component, so the interface pointer is cast across. A mob that is not a
    // Component gives null here, and Update then does nothing.
    animatableComponent_ = dynamic_cast<Engine::Component*>(animatable_);
    if (!animatable_) Engine::Console::Error("Depth Handler facer can't find the animatable reference");
    spriteRenderer_ = GetComponent<Engine::SpriteRenderer>();
    if (!spriteRenderer_.Get())
        Engine::Console::Error(
            "The EngineSpriteDepthHandler should be placed on the same game object as the SpriteRenderer");
    // Takes the layer's share out of the configured order. With order 7, z layer 2 and multipler
    // 10 the offset is -13, so Update gives 7 again at layer 2 and 17 at layer 3.
    if (animatable_ && spriteRenderer_.Get())
        offset_ = spriteRenderer_->sortingOrder - animatable_->ZLayer() * multipler;
}

void EngineSpriteDepthHandler::Update() {
    // The mob is read through its component handle, so a destroyed mob is not touched.
    if (!animatableComponent_.Get() || !animatable_) return;
    Engine::SpriteRenderer* renderer = spriteRenderer_.Get();
    const int z = animatable_->ZLayer();
    // The order is written only when the layer changes. Layer 0 needs no first write, as the
    // offset then equals the configured order.
    if (!renderer || z == currentZLayer_) return;
    renderer->sortingOrder = offset_ + z * multipler;
    currentZLayer_ = z;
}

void EngineSpriteDepthHandler::Describe(Engine::TypeBuilder<EngineSpriteDepthHandler>& t) {
    t.Field("multipler", &EngineSpriteDepthHandler::multipler);
}

}  // namespace Stridekit
