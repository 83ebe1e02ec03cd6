/*
 * Finds the button's renderer and collider when it wakes, and puts the available sprite and the
 * collider back when asked.
 */
#include "skins/cardgame/PellowinPlayButtonReset.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Brem {

void PellowinPlayButtonReset::Describe(Engine::TypeBuilder<PellowinPlayButtonReset>& t) {
    t.Field("availableButtonSprite", &PellowinPlayButtonReset::availableButtonSprite);
}

void PellowinPlayButtonReset::Awake() {
    renderer = GetComponent<Engine::SpriteRenderer>();
    collider = GetComponent<Engine::Collider2D>();
}

void PellowinPlayButtonReset::ResetButton() {
    // The two parts are handled separately, so a button lacking one still gets the other reset.
    if (Engine::SpriteRenderer* r = renderer.Get()) r->sprite = availableButtonSprite;
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(true);
}

}  // namespace Brem
