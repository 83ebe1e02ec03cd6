/*
 * Carries out particle effect mappings for a mob in one of three ways: in place, left behind in
 * the scene, or as a fresh copy. Start links the mob and records how far each system stands from
 * it. Play later uses that offset to place a detached system, so Start must have run before the
 * mob moves away from its initial layout.
 */
#include "character/animation/ParticleEffect_Bridge.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void ParticleEffect_Bridge::Start() {
    if (!LinkToMob("Particle Effect Animation Bridge")) return;
    const Engine::Vec3 mobPosition = myCharacter.GetComponent()->GetTransform().Position();
    for (ParticleEffectMapping& mapping : mappings) {
        Engine::ParticleSystem* system = mapping.particleSystem.Get();
        if (!system) {
            Engine::Console::Warning("No particle system attached");
            continue;
        }
        // This and the next check only warn; the mapping stays in use and still gets its offset.
        if (mapping.repeatInterval != 0 && mapping.isStop)
            Engine::Console::Warning("It doesnt make sense for a STOP particle system effect to be repeated");
        if (mapping.isStop && mapping.effectType == ParticleEffectType::INSTANTIATE_NEW_INSTANCE)
            Engine::Console::Warning(
                "It doesnt make sense for a STOP particle system effect to also INSTANTIATE_NEW_INSTANCE. ");
        // Measured once, while the system still stands where the scene put it. After a detached
        // play its position no longer tells where it belongs on the mob.
        mapping.offset = system->GetTransform().Position() - mobPosition;
    }
}

void ParticleEffect_Bridge::Play(const ParticleEffectMapping& mapping) {
    Engine::ParticleSystem* system = mapping.particleSystem.Get();
    if (!system) return;
    switch (mapping.effectType) {
        case ParticleEffectType::ATTACHED_TO_CHARACTER:
            // Both kinds of mapping stop the system; one with isStop ends there, while the others
            // go on to start it again.
            system->Stop();
            if (!mapping.isStop) system->Play();
            break;
        case ParticleEffectType::DETACHED_FROM_CHARACTER: {
            const IMob* mob = myCharacter.Get();
            Engine::Component* mobComponent = myCharacter.GetComponent();
            if (!mob || !mobComponent) return;
            Engine::Transform& t = system->GetTransform();
            // Detaching comes before placing, so the position set below is no longer carried along
            // by the moving mob.
            t.DetachFromParent();
            const Engine::Vec3 at = mobComponent->GetTransform().Position();
            const float facing = static_cast<float>(mob->LastFacedDirection());
            // Only x is mirrored: an offset of 0.5 with the mob at x = 10 facing -1 puts the
            // effect at 9.5. A facing of 0 puts it at the mob's own x.
            t.SetPosition({at.x + mapping.offset.x * facing, at.y + mapping.offset.y, at.z + mapping.offset.z});
            system->Stop();
            if (!mapping.isStop) system->Play();
            break;
        }
        case ParticleEffectType::INSTANTIATE_NEW_INSTANCE: {
            // The copy's systems stand in the same order as the original's.
            Engine::SceneObject& original = system->Owner();
            std::vector<Engine::ParticleSystem*> systems;
            original.GetComponents(systems);
            // An object may hold several systems, and the copy has new pointers, so the place in
            // the list identifies the one to play: the second system here is index 1 in the copy
            // too.
            size_t index = 0;
            while (index < systems.size() && systems[index] != system) ++index;
            try {
                Engine::SceneObject* copy = Engine::Templates::Instantiate(original);
                if (!copy) return;
                systems.clear();
                copy->GetComponents(systems);
                if (index < systems.size()) systems[index]->Play();
            } catch (const Engine::SerializationError& e) {
                // A failed copy costs only this effect: the error is logged and does not reach the
                // caller.
                Engine::Console::Error("Particle Effect Animation Bridge could not copy " + original.Name() + ": " +
                                       e.what());
            }
            break;
        }
        default: break;
    }
}

void ParticleEffect_Bridge::Describe(Engine::TypeBuilder<ParticleEffect_Bridge>& t) {
    t.Field("mappings", &ParticleEffect_Bridge::mappings);
}

}  // namespace Stridekit
