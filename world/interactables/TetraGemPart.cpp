/*
 * Turns the object every frame and, on the first trigger contact, plays a sound, unlocks a
 * milestone and starts a tween sequence that ends with the object's destruction. The sequence
 * changes only rotationSpeed for the spin-up; Update turns that speed into an angle, so it has to
 * keep running during the flight.
 */
#include "world/interactables/TetraGemPart.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

void TetraGemPart::Describe(Engine::TypeBuilder<TetraGemPart>& t) {
    t.Field("milestoneToUnlock", &TetraGemPart::milestoneToUnlock)
        .Field("rotationSpeed", &TetraGemPart::rotationSpeed)
        .Field("heightToFly", &TetraGemPart::heightToFly)
        .Field("timeToFly", &TetraGemPart::timeToFly);
}

void TetraGemPart::Awake() {
    progression_ = Core::Get<Services::IProgressionService>();
    audio_ = GetComponent<Engine::AudioSource>();
}

void TetraGemPart::Update() {
    // The angle is summed up here and written whole, so it replaces whatever local rotation the
    // scene gave.
    angle += Engine::Time::DeltaTime() * rotationSpeed;
    GetTransform().SetLocalRotation(angle);
}

void TetraGemPart::OnTriggerEnter2D(Engine::Collider2D&) {
    if (!collected) CollectGem();
}

void TetraGemPart::CollectGem() {
    // CollectGem is public and can be called without a contact, so it guards itself as well.
    if (collected) return;
    if (Engine::AudioSource* a = audio_.Get()) a->Play();
    if (progression_) progression_->UnlockMilestone(milestoneToUnlock);
    collected = true;
    Engine::Handle<TetraGemPart> self(this);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    // The steps run one after another: with the default timeToFly of 3, one second of spin-up,
    // three of rising and one hidden, so the object goes after about five seconds.
    s.Append(Engine::Tweens::Field(*this, &TetraGemPart::rotationSpeed, SpinUpSpeed, timeToFly / 3));
    s.Append(Engine::Tweens::Move(GetTransform(), {0, heightToFly, 0}, timeToFly)
                 .SetRelative()
                 .SetEase(Engine::Ease::InExpo));
    s.AppendCallback([self] {
        if (TetraGemPart* g = self.Get())
            if (auto* sprite = g->GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
    });
    s.AppendInterval(1);
    s.AppendCallback([self] {
        if (TetraGemPart* g = self.Get()) g->GetWorld().Destroy(&g->Owner());
    });
}

}  // namespace Brem
