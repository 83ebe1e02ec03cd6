/*
 * Hands a developer's poses, shotgun and particles to the shared animation asset that moves it.
 * The object handles go into `resources` when the component wakes, and the poses follow at its
 * first frame or at the first enter or exit, whichever comes first. From then on an enter or exit
 * changes just the duration before passing the whole set to the asset. Without an asset both do
 * nothing more.
 */
#include "skins/cardgame/ShotgunDevAnimations.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace Brem {

void ShotgunDevAnimations::Describe(Engine::TypeBuilder<ShotgunDevAnimations>& t) {
    t.Field("shotgunTransform", &ShotgunDevAnimations::shotgunTransform)
        .Field("animation", &ShotgunDevAnimations::animation)
        .Field("particles", &ShotgunDevAnimations::particles)
        .Field("finalPosition", &ShotgunDevAnimations::finalPosition)
        .Field("initialPosition", &ShotgunDevAnimations::initialPosition)
        .Field("shotgunFinalAngle", &ShotgunDevAnimations::shotgunFinalAngle);
}

void ShotgunDevAnimations::Awake() {
    resources = {};
    resources.transform = &Owner();
    resources.shotgunTransform = shotgunTransform;
    resources.particles = particles;
}

void ShotgunDevAnimations::Start() { TakePoses(); }

// Runs once, so the shotgun's initial angle is the one it had before an animation of this
// component turned it; read again later, a raised gun would count as the resting pose. It has to
// follow `Awake`, which clears `resources`: the flag would stop the poses from being taken a
// second time.
void ShotgunDevAnimations::TakePoses() {
    if (posesTaken_) return;
    posesTaken_ = true;
    resources.initialLocalPosition = initialPosition;
    resources.finalLocalPosition = finalPosition;
    resources.shotgunFinalAngle = shotgunFinalAngle;
    if (Engine::SceneObject* gun = shotgunTransform.Get())
        resources.shotgunInitialAngle = gun->GetTransform().LocalRotation();
}

void ShotgunDevAnimations::Enter(float duration) {
    // Asked in the frame the stage was shown, before this component's first frame.
    TakePoses();
    resources.duration = duration;
    if (animation) animation->Enter(resources);
}

void ShotgunDevAnimations::Exit(float duration) {
    TakePoses();
    resources.duration = duration;
    if (animation) animation->Exit(resources);
}

void ShotgunDevAnimations::SetInitialPosition() { initialPosition = GetTransform().LocalPosition().xy(); }

void ShotgunDevAnimations::SetFinalPosition() { finalPosition = GetTransform().LocalPosition().xy(); }

// The recorded poses have just x and y, so the current z is kept.
void ShotgunDevAnimations::GoToInitialPosition() {
    const float z = GetTransform().LocalPosition().z;
    GetTransform().SetLocalPosition({initialPosition.x, initialPosition.y, z});
}

void ShotgunDevAnimations::GoToFinalPosition() {
    const float z = GetTransform().LocalPosition().z;
    GetTransform().SetLocalPosition({finalPosition.x, finalPosition.y, z});
}

}  // namespace Brem
