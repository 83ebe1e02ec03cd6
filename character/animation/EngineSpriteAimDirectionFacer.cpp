/*
 * Turns the sprite to the side its mob aims at, using the base facer's cached scale and its Face
 * method. Start finds the mob first, then searches from the mob's component for an aimer. Update
 * does nothing while paused or while the mob or aimer is missing.
 */
#include "character/animation/EngineSpriteAimDirectionFacer.hpp"

#include "character/common/TimeManager.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Stridekit {

void EngineSpriteAimDirectionFacer::Start() {
    FindAnimatable("EngineSpriteAimDirectionFacer can't find the animatable reference", Engine::ConsoleLevel::Warning);
    if (Engine::Component* mob = animatable.GetComponent()) {
        auto* aimer = mob->GetComponentInChildren<IProjectileAimer>();
        // Held as a component handle, which Aimer casts back to the interface on each call; a lost
        // component then reads as null.
        myAimer = dynamic_cast<Engine::Component*>(aimer);
        if (!aimer) Engine::Console::Warning("EngineSpriteAimDirectionFacer can't find the ProjectileAimer");
    }
    if (!GetComponent<Engine::SpriteRenderer>())
        Engine::Console::Warning(
            "The EngineSpriteDirectionFacer should be placed on the same game object as the SpriteRenderer");
}

IProjectileAimer* EngineSpriteAimDirectionFacer::Aimer() const {
    return dynamic_cast<IProjectileAimer*>(myAimer.Get());
}

void EngineSpriteAimDirectionFacer::Update() {
    if (TimeManager::Paused()) return;
    IMob* mob = animatable.Get();
    IProjectileAimer* aimer = Aimer();
    if (!mob || !aimer) return;
    const float x = aimer->GetAimDirection(*mob).x;
    // Only the sign counts: -0.3 gives -1. Aiming straight up or down gives 0, which Face ignores,
    // so the sprite keeps its last side.
    Face(x > 0 ? 1 : (x < 0 ? -1 : 0));
}

}  // namespace Stridekit
