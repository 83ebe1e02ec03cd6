/*
 * Turns a hit into a single burst: the damage calls, with a record or without, all end in Break,
 * which filters the hit, throws the child bodies outwards, runs the derived class's
 * OnDamageApplied and then destroys the component. The pieces are gathered in Awake, so a derived
 * class that overrides Awake has to call this one too, or the burst has nothing to throw.
 */
#include "world/breakers/Braker.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

void Braker::Describe(Engine::TypeBuilder<Braker>& t) {
    t.Field("excludeNullMessages", &Braker::excludeNullMessages)
        .Field("violence", &Braker::violence)
        .Field("rotationViolence", &Braker::rotationViolence)
        .Field("onBrake", &Braker::onBrake);
}

void Braker::Awake() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    std::vector<Engine::Rigidbody2D*> bodies;
    Owner().GetComponentsInChildren<Engine::Rigidbody2D>(bodies, true);
    parts.clear();
    for (Engine::Rigidbody2D* body : bodies) parts.emplace_back(body);
    breakSound = GetComponent<Engine::AudioSource>();
}

void Braker::OnDamageMessage(const std::any& arg) {
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing, so such a message counts as a hit without a record.
    if (const Damage* damage = std::any_cast<Damage>(&arg)) OnDamage(*damage);
    else OnDamage();
}

void Braker::Break(const std::optional<Damage>& damage) {
    if (isBroken) return;
    if (excludeNullMessages && (!damage || damage->item == ItemTypes::None)) return;
    // Set before onBrake runs, so a listener that breaks this object again stops at the guard
    // above.
    isBroken = true;
    onBrake.Invoke();
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
    // A copy: detaching the pieces changes nothing in the list, but a listener of the burst may.
    const auto pieces = parts;
    for (const auto& handle : pieces) {
        Engine::Rigidbody2D* body = handle.Get();
        if (!body) continue;
        Engine::SceneObject& piece = body->Owner();
        piece.SetActive(true);
        body->AddTorque(WorldRandom::Range(-rotationViolence, rotationViolence));
        // The direction is the piece's offset from its parent, so it has to be read before
        // SetParent below takes the parent away. A piece at local (3, 4) with a violence of 200
        // gets a force of (120, 160).
        body->AddForce(piece.GetTransform().LocalPosition().xy().Normalized() * violence);
        piece.GetTransform().SetParent(nullptr, true);
    }
    if (Engine::AudioSource* sound = breakSound.Get()) AudioSourceExtensions::PlayRandomPitch(*sound, 0.95f, 1.05f);
    // Called while the component still exists, so the derived class can use its fields; the
    // destruction has to stay last.
    OnDamageApplied();
    GetWorld().Destroy(this);
}

}  // namespace Brem
