/*
 * One component passes the hit it takes on to its target as the same "OnDamage" message, the other
 * destroys the music director; each does nothing when its handle is empty.
 */
#include "world/damage/DamageRelays.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "presentation/audio/MusicDirector.hpp"

namespace Brem {

void MirrorDamageMessage::OnDamage(const Damage& damage) {
    if (Engine::SceneObject* target = mirrorTarget.Get()) target->SendMessage("OnDamage", damage);
}

void Wenlo::Describe(Engine::TypeBuilder<Wenlo>& t) { t.Field("musicDirector", &Wenlo::musicDirector); }

void Wenlo::OnDamage(const Damage&) {
    if (MusicDirector* director = musicDirector.Get()) GetWorld().Destroy(director);
}

}  // namespace Brem
