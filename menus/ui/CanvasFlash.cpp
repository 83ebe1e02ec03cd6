/*
 * Whites out the picture when the world is destroyed: waking finds the image and subscribes to the
 * event, which then starts a delayed fade.
 */
#include "menus/ui/CanvasFlash.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void CanvasFlash::Describe(Engine::TypeBuilder<CanvasFlash>& t) { t.Field("fadeTime", &CanvasFlash::fadeTime); }

void CanvasFlash::Awake() {
    image = Owner().GetComponent<Engine::UIImage>();
    // The callback holds a handle and tests it, so an event that arrives after this component is
    // gone does nothing.
    Engine::Handle<CanvasFlash> self(this);
    Events::Subscribe<E_DestroyGame>(&Owner(), std::function<void()>([self] {
                                         if (CanvasFlash* flash = self.Get()) flash->Flash();
                                     }));
}

void CanvasFlash::Flash() {
    Engine::UIImage* i = image.Get();
    if (!i) return;
    // The alpha drops to 0 before the image is enabled; otherwise its old colour would show during
    // the one-second delay.
    i->SetColor({1, 1, 1, 0});
    i->SetEnabled(true);
    Engine::Tweens::Fade(*i, 1, fadeTime).SetEase(Engine::Ease::Linear).SetDelay(1);
}

}  // namespace Brem
