/*
 * Runs a disguised monster that appears on a shotgun pickup and then either eats the hero or
 * bursts after a hug. OnItemPicked activates the object and its trigger areas. Chomp hides the
 * hero, plays the scare the options allow and launches the ending. The hug path goes from
 * switching the areas off, through unlocking a goal, to the burst in OnHugEnd, which deactivates
 * the object.
 */
#include "world/characters/FakePrincess.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/damage/BreakableBlock.hpp"

namespace Brem {

void FakePrincess::Describe(Engine::TypeBuilder<FakePrincess>& t) {
    t.Field("triggers", &FakePrincess::triggers)
        .Field("shakePreset", &FakePrincess::shakePreset)
        .Field("zoomTarget", &FakePrincess::zoomTarget)
        .Field("zoomDuration", &FakePrincess::zoomDuration)
        .Field("zoomEase", &FakePrincess::zoomEase)
        .Field("cameraOffset", &FakePrincess::cameraOffset)
        .Field("screamSource", &FakePrincess::screamSource)
        .Field("noScreamSource", &FakePrincess::noScreamSource)
        .Field("OnHugMimicOptionalProgression", &FakePrincess::OnHugMimicOptionalProgression)
        .Field("explosionParticles", &FakePrincess::explosionParticles)
        .Field("strikeParticles", &FakePrincess::strikeParticles)
        .Field("blood", &FakePrincess::blood)
        .Field("killedSound", &FakePrincess::killedSound)
        .Field("grate", &FakePrincess::grate);
}

void FakePrincess::Awake() {
    Services::Events::Subscribe<Services::E_ItemPicked>(
        &Owner(), [this](const Services::E_ItemPicked& e) { OnItemPicked(e); });
}

void FakePrincess::Start() { animator = GetComponent<Engine::Animator>(); }

void FakePrincess::OnItemPicked(const Services::E_ItemPicked& e) {
    // Other items are ignored, and so is another shotgun while the object is already active.
    if (e.item != ItemTypes::Shotgun || Owner().ActiveSelf()) return;
    if (Engine::SceneObject* areas = triggers.Get()) areas->SetActive(true);
    Owner().SetActive(true);
}

void FakePrincess::GetSick() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("SickTrigger");
}

// The hero is hidden before the scare and the ending; with no EndLauncher on this object the run
// is not ended here.
void FakePrincess::Chomp() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("ChompTrigger");
    if (Hero* hero = Hero::Instance()) hero->Owner().SetActive(false);
    TryTriggerScreamParts();
    if (auto* launcher = GetComponent<EndLauncher>()) launcher->LaunchEnding();
}

void FakePrincess::TryTriggerScreamParts() {
    auto options = Core::Get<Services::IMainDatabaseOptionsService>();
    // A missing options service counts as a refusal: only the alternative sound plays, with no
    // shake or zoom.
    if (!options || !options->ScreamersAllowed()) {
        PlaySound(noScreamSource.Get());
        return;
    }
    TriggerZoom();
    PlaySound(screamSource.Get());
}

void FakePrincess::PlaySound(Engine::AudioSource* source) {
    if (source && !source->IsPlaying()) source->Play();
}

// The shake goes out even without a camera rig; the zoom and the move need one.
void FakePrincess::TriggerZoom() {
    Services::Events::Trigger<Services::E_CameraShake>(Services::E_CameraShake{shakePreset});
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    if (!rig) return;
    // With no targets left to follow, the rig does not pull against the move below.
    rig->RemoveAllTargets();
    if (Engine::Camera* camera = rig->GameCamera()) {
        Engine::Tweens::OrthoSize(*camera, zoomTarget, zoomDuration).SetEase(zoomEase);
        const Engine::Vec3 at = GetTransform().Position();
        // Only x and y come from the princess; z stays the rig's, so the camera keeps its depth.
        // At (20, 5) with offset (0, 1) the camera goes to (20, 6).
        const Engine::Vec3 to{at.x + cameraOffset.x, at.y + cameraOffset.y, rig->GetTransform().Position().z};
        Engine::Tweens::Move(camera->GetTransform(), to, zoomDuration).SetEase(zoomEase);
    }
    // Limits and rooms could hold the camera short of its goal, so both go off; nothing in this
    // class turns them back on.
    if (auto* boundaries = rig->GetComponent<Engine::CameraBoundaries>()) boundaries->SetEnabled(false);
    if (auto* rooms = rig->GetComponent<Engine::CameraRooms>()) rooms->SetEnabled(false);
}

void FakePrincess::OnHugStart() {
    // The areas switched on by the pickup go off as the hug begins, and OnHugEnd leaves them off.
    if (Engine::SceneObject* areas = triggers.Get()) areas->SetActive(false);
}

void FakePrincess::Hug() {
    // Unlocks the goal without waiting for the burst; with no service it does nothing.
    if (auto goals = Core::Get<Services::IOptionalProgressionService>()) goals->Unlock(OnHugMimicOptionalProgression);
}

void FakePrincess::OnHugEnd() {
    if (Engine::ParticleSystem* p = explosionParticles.Get()) p->Play();
    if (Engine::ParticleSystem* p = strikeParticles.Get()) p->Play();
    if (Engine::AudioSource* s = killedSound.Get()) s->Play();
    if (Engine::SceneObject* b = blood.Get()) b->SetActive(true);
    Services::Events::Trigger<Services::E_CameraShake>(Services::E_CameraShake{shakePreset});
    if (BreakableBlock* block = grate.Get()) block->Break();
    // Comes last, after the effects have started and the grate has been broken.
    Owner().SetActive(false);
}

}  // namespace Brem
