/*
 * Integrates a character's fall and lets a button flip its gravity. Init has to supply the
 * character first; without one, ApplyGravity and the button do nothing. A flip toggles a flag and
 * can nudge and turn the object, but leaves Value() as it was.
 */
#include "character/core/Gravity.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {
const EventArgs kEmptyArgs;
}

float Gravity::Value() const { return usePhysics2dGravity ? Engine::Physics2D::Gravity().y : gravity; }

void Gravity::ApplyGravity() {
    Character* c = character_;
    if (!c) return;
    const float t = TimeManager::FrameTime();
    // Velocity changes before position, so the move uses the new speed: from rest at -20 over 0.02
    // s, velocity becomes -0.4 and the step -0.008.
    c->AddVelocity(0, Value() * t, false);
    // Downward is negative, so this limits falling only: with a limit of -15, -16 becomes -15
    // while a rise is left alone.
    if (c->Velocity().y < c->terminalVelocity) c->SetVelocityY(c->terminalVelocity);
    c->Translate(0, c->Velocity().y * t, false);
}

void FlippableGravity::Update() {
    if (gravityFlipActionKey < 0 || !character_) return;
    Input* input = character_->GetInput();
    if (input && input->GetActionButtonState(gravityFlipActionKey) == ButtonState::DOWN) FlipGravity();
}

void FlippableGravity::FlipGravity() {
    if (character_) character_->Translate(0, bumpSpriteInY, true);
    gravityIsFlipped = !gravityIsFlipped;
    // Handlers already see the new flag and the nudged position, but the rotation below has not
    // happened yet.
    if (GravityFlipped.HasHandlers()) GravityFlipped.Raise(*this, kEmptyArgs);
    if (flipCharacterImmediately) {
        Engine::Transform& t = Owner().GetTransform();
        t.SetLocalRotation(t.LocalRotation() + 180.0f);
    }
}

void Gravity::Describe(Engine::TypeBuilder<Gravity>& t) {
    t.Field("usePhysics2dGravity", &Gravity::usePhysics2dGravity).Field("gravity", &Gravity::gravity);
}

void FlippableGravity::Describe(Engine::TypeBuilder<FlippableGravity>& t) {
    t.Field("gravityFlipActionKey", &FlippableGravity::gravityFlipActionKey)
        .Field("flipCharacterImmediately", &FlippableGravity::flipCharacterImmediately)
        .Field("bumpSpriteInY", &FlippableGravity::bumpSpriteInY);
}

}  // namespace Stridekit
