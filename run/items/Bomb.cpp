/*
 * Runs a bomb from waking to removal without outside calls: Awake places it, PlaceBomb starts the
 * pulse and the fuse, and the fuse calls Explode. Explode plays the effects, sets off boulders,
 * checks the hero and schedules the object's destruction. The tweens are kept in members so that
 * OnDestroy can stop them.
 */
#include "run/items/Bomb.hpp"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void Bomb::Describe(Engine::TypeBuilder<Bomb>& t) {
    t.Field("pitchRange", &Bomb::pitchRange).Field("cameraShakePreset", &Bomb::cameraShakePreset);
}

void Bomb::Awake() {
    spriteRenderer_ = GetComponent<Engine::SpriteRenderer>();
    ps_ = GetComponent<Engine::ParticleSystem>();
    audioSource_ = GetComponent<Engine::AudioSource>();
    if (Engine::SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->color = Engine::Color::White();
    PlaceBomb();
}

// The pulse loops without end and would go on scaling a destroyed transform; the fuse is stopped
// as well in case the bomb goes before it burns down.
void Bomb::OnDestroy() {
    pulse_.Kill();
    fuse_.Kill();
}

// Awake has already placed the bomb, and the flag is not reset, so further calls neither restart
// the fuse nor add a second pulse.
void Bomb::PlaceBomb() {
    if (placed) return;
    if (Engine::SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->SetEnabled(true);
    // A quarter second up to 1.2 and a quarter back: six full pulses in the three seconds of the
    // fuse.
    pulse_ = Engine::Tweens::Scale(GetTransform(), 1.2f, 0.25).SetLoops(-1, Engine::LoopType::Yoyo);
    placed = true;
    Engine::Handle<Bomb> self(this);
    fuse_ = Engine::Tweens::NewSequence();
    fuse_.AppendInterval(FuseTime).AppendCallback([self] {
        if (Bomb* bomb = self.Get()) bomb->Explode();
    });
}

void Bomb::Explode() {
    if (Engine::ParticleSystem* ps = ps_.Get()) ps->Play();
    if (Engine::AudioSource* sound = audioSource_.Get()) {
        // One generator for all bombs, seeded at the first explosion that has a sound, so that
        // later bombs continue the series instead of repeating its first pitch.
        static std::mt19937 engine{Engine::Repeatable::Seed()};
        // The distribution requires its lower bound first, so a range entered the wrong way round
        // is sorted here.
        const float low = std::min(pitchRange.x, pitchRange.y);
        const float high = std::max(pitchRange.x, pitchRange.y);
        sound->pitch = std::uniform_real_distribution<float>(low, high)(engine);
        sound->Play();
    }
    if (Engine::SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->SetEnabled(false);
    if (cameraShakePreset.duration > 0) {
        Services::E_CameraShake shake;
        shake.shakePreset = cameraShakePreset;
        Services::Events::Trigger<Services::E_CameraShake>(shake);
    }
    const Engine::Vec2 at = GetTransform().Position2D();
    std::vector<Engine::Collider2D*> reached;
    Engine::Physics2D::OverlapCircleAll(at, BlastRadius, Engine::AllLayers, reached);
    // Boulders are reached by handle: one boulder's blast may deactivate what another holds.
    std::vector<Engine::Handle<Engine::Component>> boulders;
    for (Engine::Collider2D* c : reached)
        if (c)
            if (auto* boulder = dynamic_cast<Engine::Component*>(c->Owner().GetComponent<Services::IBoulder>()))
                boulders.emplace_back(boulder);
    // The handle is read just before the call; one that has become empty casts to null and is
    // skipped.
    for (const auto& handle : boulders)
        if (auto* boulder = dynamic_cast<Services::IBoulder*>(handle.Get())) boulder->Explode();
    if (const Hero* hero = Hero::Instance())
        if (Engine::Vec2::Distance(hero->GetTransform().Position2D(), at) < BlastRadius)
            GameplayDirector::LoadEnding(EndingTypes::CaughtByOwnBomb, 0);
    // The delay leaves the particles and the sound time to play while the sprite is already
    // hidden.
    GetWorld().Destroy(&Owner(), 2);
}

}  // namespace Brem
