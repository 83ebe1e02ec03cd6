#include "run/items/CharacterItem_Shotgun.hpp"

#include "engine/SceneObject.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void CharacterItem_Shotgun::Describe(Engine::TypeBuilder<CharacterItem_Shotgun>& t) {
    t.Field("shootParticles", &CharacterItem_Shotgun::shootParticles);
}

void CharacterItem_Shotgun::OnStart() { Services::Events::Trigger<Services::E_ShotgunPicked>(); }

void CharacterItem_Shotgun::OnUse(const std::any&) {
    if (shooting) return;
    Engine::SceneObject* active = ActiveObject();
    if (!active) return;
    shooting = true;
    Engine::Transform& gun = active->GetTransform();
    const Engine::Vec3 rest = gun.LocalPosition();
    if (Engine::ParticleSystem* muzzle = shootParticles.Get()) muzzle->Play();
    Engine::Handle<CharacterItem_Shotgun> self(this);
    Engine::Handle<Engine::SceneObject> gunObject(active);
    shot_ = Engine::Tweens::NewSequence();
    // The shot belongs to the gun: it ends with the item.
    shot_.SetTarget(this);
    // The recoil: back a quarter unit while the barrel kicks up to 10 degrees and down again.
    shot_.Append(Engine::Tweens::LocalMoveX(gun, -0.25f, actionDuration).SetRelative().SetEase(Engine::Ease::OutQuad));
    shot_.Join(Engine::Tweens::LocalRotate(gun, 10, actionDuration * 0.5)
                   .SetLoops(2, Engine::LoopType::Yoyo)
                   .SetEase(Engine::Ease::OutQuad));
    shot_.OnComplete([self, gunObject, rest] {
        if (Engine::SceneObject* g = gunObject.Get()) g->GetTransform().SetLocalPosition(rest);
        if (CharacterItem_Shotgun* s = self.Get()) s->shooting = false;
    });
}

void CharacterItem_Shotgun::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!InUse()) return;
    // Every pellet that lands is a hit of its own.
    other.Owner().SendMessage("OnDamage", Damage::NewHit(*this, ItemTypes::Shotgun, 1, GetTransform().Position2D()));
}

}  // namespace Brem
