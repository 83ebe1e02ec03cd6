/*
 * Break, called directly or by a touch, only switches the box off and starts the shrinking. When
 * that tween completes, Burst plays the sound, triggers the event, hides the sprite and has
 * SpawnFragment create each fragment as an object of its own. The fragments start on a ring around
 * the block and are pushed outwards and away from the hero, while the block's own object lingers
 * before it is destroyed.
 */
#include "world/damage/BreakableBlock.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventBindings.hpp"
#include "world/WorldRandom.hpp"
#include "world/damage/PushableRigidbody.hpp"

namespace Brem {

void BreakableBlock::Describe(Engine::TypeBuilder<BreakableBlock>& t) {
    t.Field("implodeTime", &BreakableBlock::implodeTime)
        .Field("baseAngle", &BreakableBlock::baseAngle)
        .Field("baseRadius", &BreakableBlock::baseRadius)
        .Field("pushAmount", &BreakableBlock::pushAmount)
        .Field("playerPushAmount", &BreakableBlock::playerPushAmount)
        .Field("torqueAmount", &BreakableBlock::torqueAmount)
        .Field("timeToDestroy", &BreakableBlock::timeToDestroy)
        .Field("useTrigger", &BreakableBlock::useTrigger)
        .Field("breaksOnTouch", &BreakableBlock::breaksOnTouch)
        .Field("fragments", &BreakableBlock::fragments)
        .Field("audioSource", &BreakableBlock::audioSource);
}

void BreakableBlock::Awake() {
    boxCollider2d = GetComponent<Engine::BoxCollider2D>();
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void BreakableBlock::OnTriggerEnter2D(Engine::Collider2D&) {
    // useTrigger decides which kind of contact may break the block, so a touch counts through just
    // one of the two callbacks.
    if (breaksOnTouch && useTrigger) Break();
}

void BreakableBlock::OnCollisionEnter2D(const Engine::Collision2D&) {
    if (breaksOnTouch && !useTrigger) Break();
}

void BreakableBlock::Break() {
    if (IsDestroyRequested()) return;
    if (Engine::BoxCollider2D* box = boxCollider2d.Get()) box->SetEnabled(false);
    // A second Break during the shrinking replaces the running tween; otherwise two tweens would
    // each end in a Burst.
    Engine::Tweens::KillTarget(GetTransform());
    // If the block is destroyed before the tween completes, the handle is empty and no burst
    // follows.
    Engine::Handle<BreakableBlock> self(this);
    Engine::Tweens::Scale(GetTransform(), 0.0f, implodeTime).SetEase(Engine::Ease::InBack).OnComplete([self] {
        if (BreakableBlock* block = self.Get()) block->Burst();
    });
}

void BreakableBlock::Burst() {
    Engine::AudioSource* sound = audioSource.Get();
    // The block's own source has precedence; a source found through the parents is the fallback.
    if (!sound) sound = GetComponentInParent<Engine::AudioSource>();
    if (sound) AudioSourceExtensions::PlayRandomPitch(*sound, 0.8f, 1);
    if (auto* triggerer = GetComponentInParent<Services::EventServiceTriggerer>()) triggerer->TriggerEvent();
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
    for (size_t i = 0; i < fragments.size(); ++i) SpawnFragment(fragments[i], static_cast<int>(i));
    // With the default values the object goes after 3 + 0.1 = 3.1 seconds, so a sound source on it
    // is not cut off at once.
    GetWorld().Destroy(&Owner(), timeToDestroy + 0.1f);
}

Engine::Vec3 BreakableBlock::GetFragmentPosition(int index) const {
    // The fallback of 1 avoids a division by zero when there are no fragments.
    const float n = fragments.empty() ? 1.0f : static_cast<float>(fragments.size());
    // Fragments share the circle evenly. With four of them, index 1 sits at 45 + 1 / 4 * 360 = 135
    // degrees, which at radius 0.7071 is about (-0.5, 0.5), a corner of a one-unit block.
    const float a = (baseAngle + static_cast<float>(index) / n * 360.0f) * 3.14159265f / 180.0f;
    return Engine::Vec3{std::cos(a), std::sin(a), 0} * baseRadius;
}

void BreakableBlock::SpawnFragment(const BreakFragment& fragment, int index) {
    const Engine::Vec3 offset = GetFragmentPosition(index);
    Engine::SceneObject* piece = GetWorld().CreateObject(Owner().Name() + " fragment");
    // Without the layer in the project's set the fragment stays on the default layer.
    if (const int layer = Engine::LayerMask::NameToLayer("Destroyable"); layer >= 0) piece->SetLayer(layer);
    piece->GetTransform().SetPosition(GetTransform().Position() + offset);
    // The batch closes only after the components are added and the pushable has its powers; the
    // forces follow it.
    GetWorld().BeginBatch();
    piece->AddComponent<Engine::SpriteRenderer>()->sprite = fragment.fragmentSprite;
    auto* body = piece->AddComponent<Engine::Rigidbody2D>();
    piece->AddComponent<Engine::BoxCollider2D>()->SetSize({0.125f, 0.125f});
    auto* pushable = piece->AddComponent<PushableRigidbody>();
    // The level world's component that puts loose things to sleep off screen, when the project has it.
    if (const Engine::TypeInfo* outside = Engine::TypeRegistry::Find("DeactivateOnOutsideCamera"))
        piece->AddComponent(outside->CreateComponent(), outside->Name(), outside->ExecutionOrder());
    // Later launches get half of the present push, 250 instead of 500 by default.
    pushable->horizontalLaunchPower = pushAmount * 0.5f;
    pushable->verticalLaunchPower = pushAmount * 0.5f;
    pushable->rotationPower = torqueAmount;
    GetWorld().EndBatch();
    Engine::Vec2 awayFromHero{};
    if (Hero* hero = Hero::Instance()) awayFromHero = (GetTransform().Position() - hero->GetTransform().Position()).xy();
    // Both directions are normalized, so distance plays no part. By default, a fragment at the
    // upper right with the hero straight to the left gets about (354 + 500, 354).
    body->AddForce(offset.xy().Normalized() * pushAmount + awayFromHero.Normalized() * playerPushAmount);
    // Shifting the random value by a half lets the spin go either way, between -100 and 100 by
    // default.
    body->AddTorque(torqueAmount * (WorldRandom::Range(0, 1) - 0.5f));
}

}  // namespace Brem
