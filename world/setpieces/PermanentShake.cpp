/*
 * Plays the final shake and camera move when the game is destroyed. Awake subscribes to the event,
 * and Start then disables the component so that Update stays idle until OnActivate enables it.
 * From there Update shakes the parent, while a tween sequence drives the camera on its own.
 */
#include "world/setpieces/PermanentShake.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

void PermanentShake::Describe(Engine::TypeBuilder<PermanentShake>& t) {
    t.Field("totalDuration", &PermanentShake::totalDuration)
        .Field("zoomIn", &PermanentShake::zoomIn)
        .Field("zoomOut", &PermanentShake::zoomOut);
}

float PermanentShake::ElapsedTime() const { return static_cast<float>(Engine::Time::TimeSinceStart() - startTime); }

void PermanentShake::Awake() {
    Engine::Handle<PermanentShake> self(this);
    Services::Events::Subscribe<Services::E_DestroyGame>(&Owner(), std::function<void()>([self] {
        if (PermanentShake* shake = self.Get()) shake->OnActivate({});
    }));
}

void PermanentShake::Start() {
    // Without a parent the pivot stays empty and Update does nothing.
    if (Engine::Transform* parent = GetTransform().Parent()) {
        pivot = Engine::Handle<Engine::SceneObject>(&parent->Owner());
        initialPosition = parent->Position();
    }
    SetEnabled(false);
}

void PermanentShake::OnActivate(const Services::E_DestroyGame&) {
    SetEnabled(true);
    startTime = Engine::Time::TimeSinceStart();
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    Engine::Camera* camera = rig ? rig->GameCamera() : Engine::Camera::Main();
    // The rig is switched off so that it does not move the camera against the tweens below.
    if (rig) rig->SetEnabled(false);
    if (!camera) return;
    Engine::Transform& place = camera->GetTransform();
    // With totalDuration 2, the zoom in takes 0.5 s, the hold 0.5 s and the zoom out 1.5 s.
    const double first = totalDuration * 0.25;
    const double last = totalDuration * 0.75;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::OrthoSize(*camera, zoomIn, first).SetEase(Engine::Ease::OutExpo));
    if (Hero* hero = Hero::Instance()) {
        const Engine::Vec3 at = hero->GetTransform().Position();
        sequence.Join(Engine::Tweens::MoveX(place, at.x, first).SetEase(Engine::Ease::OutExpo));
        sequence.Join(Engine::Tweens::MoveY(place, at.y, first).SetEase(Engine::Ease::OutExpo));
    }
    sequence.AppendInterval(first);
    sequence.Append(Engine::Tweens::OrthoSize(*camera, zoomOut, last).SetEase(Engine::Ease::OutExpo));
    sequence.Join(Engine::Tweens::Rotate(place, 360, last, Engine::RotateMode::Literal).SetRelative());
}

void PermanentShake::Update() {
    Engine::SceneObject* p = pivot.Get();
    if (!p) return;
    // The offset is added to the stored position, not the current one, so the shakes do not add up
    // to a drift. Its radius reaches at most 1 after one second and 4 after two.
    p->GetTransform().SetPosition(initialPosition + Engine::Vec3(WorldRandom::InsideUnitCircle() * Multiply()));
}

}  // namespace Brem
