/*
 * Swings a hinge transform open with a tween and moves the object to another physics layer. Damage
 * or a direct call enters through Activate_, which goes on only while the door is folded, raises
 * BeforeDeploy and calls Deploy; the finished tween raises AfterDeploy. Restore stops the swing
 * and puts the recorded angle back. The running tween is kept in swing_ so that a new swing,
 * Restore and OnDestroy can stop it.
 */
#include "world/interactables/TrapDoor.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/items/Damage.hpp"

namespace Brem {

void TrapDoor::Describe(Engine::TypeBuilder<TrapDoor>& t) {
    t.Field("foldedLayer", &TrapDoor::foldedLayer)
        .Field("unfoldedLayer", &TrapDoor::unfoldedLayer)
        .Field("folded", &TrapDoor::folded)
        .Field("target", &TrapDoor::target)
        .Field("ease", &TrapDoor::ease)
        .Field("fallDelay", &TrapDoor::fallDelay)
        .Field("fallTime", &TrapDoor::fallTime)
        .Field("relativeAngle", &TrapDoor::relativeAngle)
        .Field("activateWithDamage", &TrapDoor::activateWithDamage)
        .Field("BeforeDeploy", &TrapDoor::BeforeDeploy)
        .Field("AfterDeploy", &TrapDoor::AfterDeploy);
}

void TrapDoor::Awake() {
    trapDoorSound = GetComponent<Engine::AudioSource>();
    sprite = GetComponent<Engine::SpriteRenderer>();
}

void TrapDoor::Start() {
    // Restore returns the hinge to this angle, so it has to be read before the first swing.
    startRotation = Hinge().Rotation();
    Owner().SetLayer(foldedLayer);
}

// The hinge can belong to another object, which may outlive this component.
void TrapDoor::OnDestroy() { swing_.Kill(); }

// Looked up anew on each call: the target, else the parent, else the door itself when it has no
// parent.
Engine::Transform& TrapDoor::Hinge() {
    if (Engine::SceneObject* t = target.Get()) return t->GetTransform();
    Engine::Transform* parent = GetTransform().Parent();
    return parent ? *parent : GetTransform();
}

void TrapDoor::OnDamage(const Damage&) {
    if (Enabled() && activateWithDamage) Activate_();
}

void TrapDoor::Activate_() {
    if (!folded) return;
    // The hinge carries its own picture: the door's own one would stay behind.
    if (target.Get())
        if (Engine::SpriteRenderer* own = sprite.Get()) own->SetEnabled(false);
    // Listeners run while `folded` is still true and before the hinge moves.
    BeforeDeploy.Invoke();
    Deploy();
}

void TrapDoor::Deploy() {
    if (Engine::AudioSource* sound = trapDoorSound.Get()) sound->Play();
    // The layer changes at once, not when the swing ends: with the default times that is 1.5
    // seconds before AfterDeploy.
    Owner().SetLayer(unfoldedLayer);
    swing_.Kill();
    Engine::Handle<TrapDoor> self(this);
    swing_ = Engine::Tweens::Rotate(Hinge(), relativeAngle, fallTime)
                 .SetEase(ease)
                 .SetDelay(fallDelay)
                 .OnComplete([self] {
                     if (TrapDoor* door = self.Get()) door->AfterDeploy.Invoke();
                 });
    folded = false;
}

void TrapDoor::Restore() {
    // A swing still running would go on turning the hinge after the angle is reset.
    swing_.Kill();
    Hinge().SetRotation(startRotation);
    folded = true;
}

// Removing the previous listener by its token keeps repeated calls from piling up callbacks.
void TrapDoor::OnBeforeDeploy(std::function<void()> callback) {
    BeforeDeploy.RemoveListener(beforeListener_);
    beforeListener_ = BeforeDeploy.AddListener(std::move(callback));
}

void TrapDoor::OnAfterDeploy(std::function<void()> callback) {
    AfterDeploy.RemoveListener(afterListener_);
    afterListener_ = AfterDeploy.AddListener(std::move(callback));
}

}  // namespace Brem
