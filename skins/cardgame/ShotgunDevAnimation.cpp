/*
 * Builds the tweens that bring a developer on stage and take it off, in three styles: a fall, a
 * fall whose exit is a vanishing puff, and a walk. Init comes first, giving a fresh sequence and
 * the positions, angles and duration to use. AnimateEnter or AnimateExit then appends its steps to
 * that sequence. Each of them does nothing if the developer's object is missing.
 */
#include "skins/cardgame/ShotgunDevAnimation.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void ShotgunDevAnimation::Init(const ShotgunDevAnimationResources& r) {
    // An unfinished animation is completed before it is killed, so its targets reach their end
    // values instead of stopping halfway, and the next one starts from there.
    if (sequence.IsActive()) {
        sequence.Complete();
        sequence.Kill();
    }
    sequence = Engine::Tweens::NewSequence();
    resources = r;
}

// --- fall ---

void ShotgunDevFallAnimation::Describe(Engine::TypeBuilder<ShotgunDevFallAnimation>& t) {
    t.Field("fallEase", &ShotgunDevFallAnimation::fallEase)
        .Field("exitEase", &ShotgunDevFallAnimation::exitEase)
        .Field("movementDuration", &ShotgunDevFallAnimation::movementDuration);
}

void ShotgunDevFallAnimation::AnimateEnter() {
    Engine::SceneObject* dev = transform();
    if (!dev) return;
    // The total time is split between move and turn. With a duration of 2 and a `movementDuration`
    // of 0.75, the fall takes 1.5 and the gun's turn 0.5.
    const double move = resources.duration * movementDuration;
    const double turn = resources.duration * (1 - movementDuration);
    sequence.Append(Engine::Tweens::LocalMoveY(dev->GetTransform(), resources.finalLocalPosition.y, move).SetEase(fallEase));
    if (Engine::SceneObject* gun = resources.shotgunTransform.Get())
        sequence.Append(Engine::Tweens::LocalRotate(gun->GetTransform(), resources.shotgunFinalAngle, turn));
}

void ShotgunDevFallAnimation::AnimateExit() {
    Engine::SceneObject* dev = transform();
    if (!dev) return;
    const double move = resources.duration * movementDuration;
    const double turn = resources.duration * (1 - movementDuration);
    // The reverse of the entrance: the gun turns back first, then the developer leaves.
    if (Engine::SceneObject* gun = resources.shotgunTransform.Get())
        sequence.Append(Engine::Tweens::LocalRotate(gun->GetTransform(), resources.shotgunInitialAngle, turn));
    sequence.Append(
        Engine::Tweens::LocalMoveY(dev->GetTransform(), resources.initialLocalPosition.y, move).SetEase(exitEase));
}

// --- fall and vanish ---

void ShotgunDevFallAndVanishAnimation::Describe(Engine::TypeBuilder<ShotgunDevFallAndVanishAnimation>&) {}

void ShotgunDevFallAndVanishAnimation::AnimateExit() {
    Engine::SceneObject* dev = transform();
    if (!dev) return;
    Engine::ParticleSystem* puff = resources.particles.Get();
    Engine::Transform* home = nullptr;
    Engine::Vec3 homePosition{};
    if (puff) {
        home = puff->GetTransform().Parent();
        homePosition = puff->GetTransform().LocalPosition();
        // Detached before the developer is moved below, so the puff stays where the developer
        // vanished instead of being carried off with it.
        puff->GetTransform().SetParent(nullptr, true);
        puff->Play();
    }
    if (Engine::SceneObject* gun = resources.shotgunTransform.Get())
        gun->GetTransform().SetLocalRotation(resources.shotgunInitialAngle);
    const Engine::Vec3 local = dev->GetTransform().LocalPosition();
    // Only x and y return to the start; the depth is kept as it is now.
    dev->GetTransform().SetLocalPosition({resources.initialLocalPosition.x, resources.initialLocalPosition.y, local.z});
    if (!puff) return;
    // Handles, because the puff or its old parent may be destroyed during the wait. A puff that
    // had no parent gives a null handle here, and the callback then leaves it where it is.
    Engine::Handle<Engine::ParticleSystem> particles(puff);
    Engine::Handle<Engine::SceneObject> parent(home ? &home->Owner() : nullptr);
    sequence.AppendInterval(puff->duration).AppendCallback([particles, parent, homePosition] {
        Engine::ParticleSystem* p = particles.Get();
        Engine::SceneObject* back = parent.Get();
        if (!p || !back) return;
        p->GetTransform().SetParent(&back->GetTransform(), false);
        // Puts back the local position noted before detaching, so the next vanish starts from the
        // same place.
        p->GetTransform().SetLocalPosition(homePosition);
    });
}

// --- walk ---

void ShotgunDevWalkAnimation::Describe(Engine::TypeBuilder<ShotgunDevWalkAnimation>& t) {
    t.Field("ease", &ShotgunDevWalkAnimation::ease)
        .Field("walkElevation", &ShotgunDevWalkAnimation::walkElevation)
        .Field("walkCycleDuration", &ShotgunDevWalkAnimation::walkCycleDuration)
        .Field("walkEase", &ShotgunDevWalkAnimation::walkEase);
}

void ShotgunDevWalkAnimation::AnimateEnter() { MoveTo(resources.finalLocalPosition.x); }

void ShotgunDevWalkAnimation::AnimateExit() { MoveTo(resources.initialLocalPosition.x); }

void ShotgunDevWalkAnimation::MoveTo(float x) {
    Engine::SceneObject* dev = transform();
    if (!dev) return;
    Engine::Transform& t = dev->GetTransform();
    const float current = t.LocalPosition().x;
    Engine::Vec3 scale = t.LocalScale();
    // Faces the way it walks by the sign of the x scale: from 4 to 1 the difference is -3, so the
    // scale turns negative. Taking the absolute value first keeps a repeated walk from flipping it
    // back, and a difference of 0 gives the positive side.
    scale.x = (x - current < 0 ? -1.0f : 1.0f) * std::fabs(scale.x);
    t.SetLocalScale(scale);

    const float groundY = resources.initialLocalPosition.y;
    Engine::Handle<Engine::SceneObject> walker(dev);
    // The bob loops without end, so it stays out of the sequence, which could otherwise never
    // finish. Half the cycle goes up and half comes down: a cycle of 0.4 makes two legs of 0.2.
    Engine::Tween bob = Engine::Tweens::LocalMoveY(t, walkElevation, walkCycleDuration * 0.5)
                            .SetRelative()
                            .SetEase(walkEase)
                            .SetLoops(-1, Engine::LoopType::Yoyo);
    // The walk takes the full duration whatever the distance, so a longer way means a faster walk.
    Engine::Tween walk = Engine::Tweens::LocalMoveX(t, x, resources.duration).SetEase(ease);
    walk.OnComplete([walker, bob, groundY] {
        // Killed before the height is set, or the bob would go on moving y. The walk can end in
        // mid-step, so y is put back to the ground height.
        bob.Kill();
        Engine::SceneObject* w = walker.Get();
        if (!w) return;
        const Engine::Vec3 p = w->GetTransform().LocalPosition();
        w->GetTransform().SetLocalPosition({p.x, groundY, p.z});
    });
    sequence.Append(walk);
}

}  // namespace Brem
