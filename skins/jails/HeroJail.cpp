/*
 * Takes a cage from swaying, through its fall, to letting its figure out. The state moves one way,
 * from Hanging to Dropped to Open, and each step checks it first, so repeated or late calls do
 * nothing. Cutting creates the freed figure, still inactive, and adds the physics body. Both the
 * resting body, polled each frame, and the timeout routine call `OpenJail`, and the first to
 * arrive does the work.
 */
#include "skins/jails/HeroJail.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "services/container/Core.hpp"
#include "services/events/Events.hpp"
#include "skins/jails/RescuedNPC.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

using Services::SkinJailServiceUtils::Messages::E_OnJailOpened;

void HeroJail::Describe(Engine::TypeBuilder<HeroJail>& t) {
    t.Field("rescuedHeroNPC", &HeroJail::rescuedHeroNPC)
        .Field("capturedHero", &HeroJail::capturedHero)
        .Field("jailSpriteRenderer", &HeroJail::jailSpriteRenderer)
        .Field("openJailSprite", &HeroJail::openJailSprite)
        .Field("openTimeout", &HeroJail::openTimeout)
        .Field("maxTilt", &HeroJail::maxTilt)
        .Field("frequency", &HeroJail::frequency)
        .Field("startPhase", &HeroJail::startPhase)
        .Field("automaticCutTopMargin", &HeroJail::automaticCutTopMargin);
}

void HeroJail::Start() {
    impactAudio = GetComponent<Engine::AudioSource>();
    // A random phase between 0 and 100 replaces the one from the scene, so neighbouring cages do
    // not sway in step.
    startPhase = WorldRandom::Range(0, 1) * 100;
}

void HeroJail::Update() {
    if (state == JailState::Hanging) {
        // The sine takes radians, so at a frequency of 1 a full swing lasts about 6.28 seconds.
        // The sway stops once the cage is cut, leaving the rotation to the body.
        const double angle = static_cast<double>(maxTilt) *
                             std::sin(Engine::Time::TimeSinceStart() * static_cast<double>(frequency) + startPhase);
        GetTransform().SetLocalRotation(static_cast<float>(angle));
    }
    // `rb` is empty until the cage is cut, so a hanging cage cannot open here.
    if (Engine::Rigidbody2D* body = rb.Get(); body && body->IsSleeping()) OpenJail();
}

void HeroJail::OnCut() {
    if (state != JailState::Hanging) return;
    state = JailState::Dropped;

    Engine::SceneObject* inside = capturedHero.Get();
    const Engine::Vec3 at = inside ? inside->GetTransform().Position() : GetTransform().Position();
    if (rescuedHeroNPC) {
        if (Engine::SceneObject* figure = Engine::Templates::Instantiate(*rescuedHeroNPC, nullptr, at)) {
            figure->GetTransform().SetRotation(0);
            figure->SetActive(false);
            if (auto* npc = figure->GetComponent<RescuedNPC>()) {
                instantiatedNPC = npc;
                // The installation starts now, while the cage falls.
                npc->onSubscribeSkin = Core::Get<Services::IHeroSkinsService>()->Subscribe(skin.ID);
            }
        }
    }
    rb = Owner().AddComponent<Engine::Rigidbody2D>();
    // Covers a body that does not come to rest in time.
    StartRoutine(OpenAfterTimeout());
}

Engine::Routine HeroJail::OpenAfterTimeout() {
    co_await Engine::WaitSeconds{openTimeout};
    OpenJail();
}

void HeroJail::OnCollisionEnter2D(const Engine::Collision2D&) {
    // Contacts before the cut and after the opening are silent; during the fall each new one plays
    // the clip again.
    if (state != JailState::Dropped) return;
    if (Engine::AudioSource* audio = impactAudio.Get()) audio->PlayOneShot(audio->Clip());
}

void HeroJail::OpenJail() {
    if (state != JailState::Dropped) return;
    state = JailState::Open;
    if (Engine::SpriteRenderer* renderer = jailSpriteRenderer.Get()) renderer->sprite = openJailSprite;
    Engine::SceneObject* inside = capturedHero.Get();
    if (inside) inside->SetActive(false);
    if (RescuedNPC* npc = instantiatedNPC.Get()) {
        // The figure was created where the cage hung, so it is moved to where the captive has
        // landed.
        if (inside) npc->GetTransform().SetPosition(inside->GetTransform().Position());
        npc->Owner().SetActive(true);
        npc->OnRecruit();
    }
    // The sibling index is the id the spawner looks up. It equals the spawner's cage index as long
    // as the siblings before this one are cages too.
    Services::Events::Trigger<E_OnJailOpened>(E_OnJailOpened{GetTransform().GetSiblingIndex()});
}

}  // namespace Brem
