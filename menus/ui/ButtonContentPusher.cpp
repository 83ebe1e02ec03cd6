/*
 * Adds sinking content and sounds to the engine's button. Each pointer or select handler calls the
 * base class first, then moves the content or plays a clip; the click sound comes through an
 * onClick listener added in Start. Start also records the resting position that Push works from,
 * and pressed_ carries the held state between the pointer events.
 */
#include "menus/ui/ButtonContentPusher.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brem {

void ButtonContentPusher::Describe(Engine::TypeBuilder<ButtonContentPusher>& t) {
    t.Field("pushAmount", &ButtonContentPusher::pushAmount)
        .Field("downSound", &ButtonContentPusher::downSound)
        .Field("upSound", &ButtonContentPusher::upSound)
        .Field("highlightSound", &ButtonContentPusher::highlightSound)
        .Field("selectSound", &ButtonContentPusher::selectSound);
}

void ButtonContentPusher::Start() {
    Button::Start();
    audioSource_ = Owner().GetComponent<Engine::AudioSource>();
    const auto& children = GetTransform().Children();
    if (!children.empty()) content_ = children.front()->Owner().GetComponent<Engine::RectTransform>();
    if (Engine::RectTransform* c = content_.Get()) initialAnchorPosition_ = c->AnchoredPosition();
    Engine::Handle<ButtonContentPusher> self(this);
    onClick.AddListener([self] {
        if (ButtonContentPusher* me = self.Get()) me->PlaySound(me->selectSound);
    });
}

void ButtonContentPusher::PlaySound(const Engine::AudioClipRef& clip) {
    Engine::AudioSource* source = audioSource_.Get();
    if (source && clip) source->PlayOneShot(clip);
}

void ButtonContentPusher::Push(bool down) {
    // Both positions are computed from the resting one, so repeated pushes don't add up: with a
    // resting y of 20 and pushAmount 5, down is 15 however often it is called.
    if (Engine::RectTransform* c = content_.Get())
        c->SetAnchoredPosition(down ? initialAnchorPosition_ - Engine::Vec2{0, pushAmount} : initialAnchorPosition_);
}

void ButtonContentPusher::OnPointerDown(Engine::PointerEventData& e) {
    Button::OnPointerDown(e);
    if (!IsInteractable()) return;
    pressed_ = true;
    Push(true);
    PlaySound(downSound);
}

void ButtonContentPusher::OnPointerUp(Engine::PointerEventData& e) {
    Button::OnPointerUp(e);
    // Cleared before the interactable check, so a button disabled during the press doesn't sink
    // again on the next OnPointerEnter.
    pressed_ = false;
    if (!IsInteractable()) return;
    Push(false);
    PlaySound(upSound);
}

void ButtonContentPusher::OnPointerEnter(Engine::PointerEventData& e) {
    Button::OnPointerEnter(e);
    // Coming back with the press still held sinks the content that OnPointerExit raised.
    if (pressed_) Push(true);
}

void ButtonContentPusher::OnPointerExit(Engine::PointerEventData& e) {
    Button::OnPointerExit(e);
    Push(false);
}

void ButtonContentPusher::OnSelect(Engine::BaseEventData& e) {
    Button::OnSelect(e);
    PlaySound(highlightSound);
}

}  // namespace Brem
