#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Button.hpp"

namespace Engine {
class AudioSource;
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// A button whose content (its first child) sinks by `pushAmount` while it is held down, with
/// sounds for the press, the release, the highlight and the click.
class ButtonContentPusher : public Engine::Button {
public:
    float pushAmount = 5;
    Engine::AudioClipRef downSound;
    Engine::AudioClipRef upSound;
    Engine::AudioClipRef highlightSound;
    Engine::AudioClipRef selectSound;

    static void Describe(Engine::TypeBuilder<ButtonContentPusher>& t);

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnSelect(Engine::BaseEventData& e) override;

protected:
    void Start() override;

private:
    void Push(bool down);
    void PlaySound(const Engine::AudioClipRef& clip);

    Engine::Handle<Engine::AudioSource> audioSource_;
    Engine::Handle<Engine::RectTransform> content_;
    Engine::Vec2 initialAnchorPosition_{};
    bool pressed_ = false;
};

}  // namespace Brem
