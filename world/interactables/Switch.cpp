/*
 * Turns a touch or a hit into messages to the wired objects. Both routes end in OnDamage, which
 * checks the requirements, the excluded items and the used flag before Fire changes the look,
 * plays the sound and notifies the receivers. Recycle undoes the look and clears the flag, called
 * from a timer or from a body leaving the trigger. It relies on the sprite saved in Awake and the
 * scale saved in Start, so both must be taken before the first firing.
 */
#include "world/interactables/Switch.hpp"

#include <algorithm>
#include <any>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/Damage.hpp"

namespace Brem {

void Switch::Describe(Engine::TypeBuilder<Switch>& t) {
    t.Field("target", &Switch::target)
        .Field("extraTargets", &Switch::extraTargets)
        .Field("deactivateObjects", &Switch::deactivateObjects)
        .Field("switchEffect", &Switch::switchEffect)
        .Field("timeToRecycle", &Switch::timeToRecycle)
        .Field("activatedSprite", &Switch::activatedSprite)
        .Field("requirements", &Switch::requirements)
        .Field("notActivateWith", &Switch::notActivateWith)
        .Field("pitchRange", &Switch::pitchRange)
        .Field("used", &Switch::used)
        .Field("isReusable", &Switch::isReusable)
        .Field("audioSource", &Switch::audioSource);
}

void Switch::Awake() {
    random_.seed(Engine::Repeatable::Seed());
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) deactivatedSprite = renderer->sprite;
    if (!audioSource.Get()) audioSource = GetComponent<Engine::AudioSource>();
}

void Switch::Start() {
    startScale = GetTransform().LocalScale();
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetIsTrigger(true);
}

void Switch::OnDestroy() { recycle_.Kill(); }

void Switch::OnTriggerEnter2D(Engine::Collider2D& other) {
    // A carried item brushing past is no hero walking in.
    if (other.Owner().GetComponent<CharacterItem>()) return;
    // Walking in goes through the same checks as a hit, including the excluded items, which are
    // compared with the item of a default Damage.
    OnDamage(Damage{});
}

void Switch::OnTriggerExit2D(Engine::Collider2D&) {
    if (isReusable) Recycle();
}

bool Switch::RequirementsHold() const {
    // Null entries are passed over, and an empty list holds.
    for (const auto& requirement : requirements)
        if (requirement && !requirement->CheckRequirement()) return false;
    return true;
}

void Switch::OnDamage(const Damage& damage) {
    if (!RequirementsHold()) return;
    if (std::find(notActivateWith.begin(), notActivateWith.end(), damage.item) != notActivateWith.end()) return;
    if (used) return;
    Fire();
}

void Switch::Fire() {
    // Set before any message goes out, so a receiver that hits this switch in turn does not fire
    // it again.
    used = true;
    Engine::Transform& body = GetTransform();
    Engine::Vec3 scale = body.LocalScale();
    // From a scale of (1, 1, 1) the flip gives (1, -1, 1) and the squash (0.5, 1, 1). Both start
    // from the current scale, so Recycle has to restore the starting one or a second squash would
    // give 0.25.
    if (switchEffect == SwitchEffect::VerticalFlip) scale.y = -scale.y;
    else if (switchEffect == SwitchEffect::Squash) scale.x *= 0.5f;
    body.SetLocalScale(scale);
    if (activatedSprite)
        if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->sprite = activatedSprite;
    TestSound();

    // Copies: a receiver may rewire or deactivate what the lists hold.
    const auto targets = extraTargets;
    if (Engine::SceneObject* receiver = target.Get()) receiver->SendMessage("Activate_", std::any(receiver));
    for (const auto& h : targets)
        if (Engine::SceneObject* receiver = h.Get()) receiver->SendMessage("Activate_", std::any(receiver));
    // Copied after the messages, so changes a receiver made to this list still count. An object
    // that is both a receiver and in this list gets its message before it is switched off.
    const auto deactivate = deactivateObjects;
    for (const auto& h : deactivate)
        if (Engine::SceneObject* o = h.Get()) o->SetActive(false);

    if (timeToRecycle >= 0) {
        // A reusable switch can fire again while an older timer runs. With 3 seconds, fired at 0,
        // left at 1 and fired again at 2, the old timer would recycle it at 3 instead of 5.
        recycle_.Kill();
        Engine::Handle<Switch> self(this);
        recycle_ = Engine::Tweens::NewSequence().AppendInterval(timeToRecycle).AppendCallback([self] {
            if (Switch* s = self.Get()) s->Recycle();
        });
    }
}

void Switch::Recycle() {
    used = false;
    if (deactivatedSprite)
        if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->sprite = deactivatedSprite;
    GetTransform().SetLocalScale(startScale);
}

void Switch::TestSound() {
    Engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    // The distribution needs its lower bound first, so a range entered as (1.2, 0.8) is sorted to
    // 0.8 and 1.2.
    const float low = std::min(pitchRange.x, pitchRange.y), high = std::max(pitchRange.x, pitchRange.y);
    source->pitch = std::uniform_real_distribution<float>(low, high)(random_);
    source->Play();
}

}  // namespace Brem
