/*
 * Draws a countdown as the fill of an image. Events start or hide it, and each update turns the
 * chronometer's elapsed time into a fill until the time is up. Hiding switches off the whole
 * object, so starting has to switch it on again.
 */
#include "menus/ui/UITimer.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/util/Chronometer.hpp"

namespace Brem {

using namespace Services;

void UITimer::Describe(Engine::TypeBuilder<UITimer>& t) {
    t.Field("defaultTimeout", &UITimer::defaultTimeout).Field("timerImage", &UITimer::timerImage);
}

void UITimer::Awake() {
    // Created before the subscriptions, because StartTimer uses it unchecked.
    chronometer_ = std::make_shared<Chronometer>(false, false);
    Engine::Handle<UITimer> self(this);
    Events::Subscribe<E_UITimer_SetTime>(&Owner(), [self](const E_UITimer_SetTime& e) {
        if (UITimer* timer = self.Get()) timer->StartTimer(e.time);
    });
    Events::Subscribe<E_UITimer_Hide>(&Owner(), std::function<void()>([self] {
                                          if (UITimer* timer = self.Get()) timer->Hide();
                                      }));
}

// Only a negative time selects the default: -1 counts 60 seconds unless the scene sets another
// default, while 0 stays 0.
void UITimer::StartTimer(float seconds) {
    Owner().SetActive(true);
    chronometer_->Start();
    timeout_ = seconds < 0 ? defaultTimeout : seconds;
    started_ = true;
}

void UITimer::Hide() { Owner().SetActive(false); }

void UITimer::Update() {
    if (!started_) return;
    const float elapsed = chronometer_->TimeElapsed();
    // Dropping the flag does not end this pass, so the ring is still drawn empty once. With a
    // timeout of 10, an elapsed 2.5 fills 0.75, and 10.2 gives -0.02, which is clamped to 0.
    if (elapsed > timeout_) started_ = false;
    // Full at the start, empty once the time is up (a zero time is empty at once).
    const float fill = timeout_ > 0 ? 1 - elapsed / timeout_ : 0;
    if (Engine::UIImage* image = timerImage.Get()) image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

}  // namespace Brem
