/*
 * Pins an object to a point of the screen while the trigger is occupied and releases it
 * afterwards. Entering finds the world point under the wanted pixel and makes the object a child
 * of the camera, which then carries it along without work in each frame. Leaving drops the parent
 * and schedules the stop of the particles.
 */
#include "world/areas/LavaRisingEffect.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void LavaRisingEffect::Describe(Engine::TypeBuilder<LavaRisingEffect>& t) {
    t.Field("lava", &LavaRisingEffect::lava)
        .Field("particles", &LavaRisingEffect::particles)
        .Field("onCameraProportionPositionX", &LavaRisingEffect::onCameraProportionPositionX)
        .Field("onCameraProportionPositionY", &LavaRisingEffect::onCameraProportionPositionY)
        .Field("timeAfterExitDeactivation", &LavaRisingEffect::timeAfterExitDeactivation);
}

bool LavaRisingEffect::AttachToCamera(Engine::Transform& moved, Engine::ParticleSystem* effect, float fractionX,
                                      float fractionY) {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    // The main camera stands in only when there is no rig; a rig without a game camera attaches
    // nothing.
    Engine::Camera* camera = rig ? rig->GameCamera() : Engine::Camera::Main();
    if (!camera) return false;
    const Engine::RectInt pixels = camera->PixelRect();
    // The fractions count from the rectangle's own corner: 0.5 of a width of 1920 with x at 100
    // gives pixel 1060.
    const Engine::Vec3 screen{fractionX * static_cast<float>(pixels.width) + static_cast<float>(pixels.x),
                              fractionY * static_cast<float>(pixels.height) + static_cast<float>(pixels.y), 0};
    Engine::Vec3 world = camera->ScreenToWorldPoint(screen);
    // Only x and y of the converted point are wanted; the object belongs on the plane z = 0.
    world.z = 0;
    moved.SetParent(&camera->GetTransform(), true);
    if (effect) effect->Play();
    // Set in world space after the parenting, so the object's earlier place has no influence.
    moved.SetPosition(world);
    return true;
}

void LavaRisingEffect::DetachFromCamera(Engine::Transform& moved, Engine::Handle<Engine::ParticleSystem> effect,
                                        float delay, Engine::Object* owner) {
    // The object goes to the scene's root, not back to a parent it had before the attachment.
    moved.SetParent(nullptr, true);
    Engine::Tweens::NewSequence().SetTarget(owner).InsertCallback(delay, [effect] {
        if (Engine::ParticleSystem* p = effect.Get()) p->Stop();
    });
}

void LavaRisingEffect::OnTriggerEnterAction(Engine::Collider2D&) {
    if (Engine::SceneObject* moved = lava.Get())
        AttachToCamera(moved->GetTransform(), particles.Get(), onCameraProportionPositionX, onCameraProportionPositionY);
}

void LavaRisingEffect::OnTriggerExitAction(Engine::Collider2D&) {
    if (Engine::SceneObject* moved = lava.Get()) DetachFromCamera(moved->GetTransform(), particles, timeAfterExitDeactivation, this);
}

}  // namespace Brem
