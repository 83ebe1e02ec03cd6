/*
 * Slides two panels together and apart along with the camera's transition. Waking copies the
 * camera effect's timings and clock and subscribes to its events: the exit event closes the panels
 * and the enter event opens them. Both directions go through MoveTo, which tweens the inner edge
 * of each panel by its anchor.
 */
#include "menus/ui/UITransitionFX.hpp"

#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

void UITransitionFX::Describe(Engine::TypeBuilder<UITransitionFX>& t) {
    t.Field("upper", &UITransitionFX::upper)
        .Field("lower", &UITransitionFX::lower)
        .Field("duration", &UITransitionFX::duration)
        .Field("delayEnter", &UITransitionFX::delayEnter)
        .Field("delayExit", &UITransitionFX::delayExit);
}

// The timings set in the scene stand only when there is no camera rig or it has no transition
// effect. The effect's enter duration serves both closing and opening.
void UITransitionFX::Awake() {
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance())
        if (const Engine::ScreenTransition* fx = rig->Owner().GetComponent<Engine::ScreenTransition>()) {
            duration = fx->durationEnter;
            delayEnter = fx->delayEnter;
            delayExit = fx->delayExit;
            domain_ = fx->time;
        }
    Engine::Handle<UITransitionFX> self(this);
    Events::Subscribe<E_CameraTransitionExit>(&Owner(), [self](const E_CameraTransitionExit&) {
        if (UITransitionFX* fx = self.Get()) fx->Close();
    });
    Events::Subscribe<E_CameraTransitionEnter>(&Owner(), [self](const E_CameraTransitionEnter&) {
        if (UITransitionFX* fx = self.Get()) fx->Open();
    });
}

// The closing panels start with the effect's enter delay and the opening ones with its exit
// delay, as the effect's own timings are paired.
void UITransitionFX::Close() { MoveTo(0.5f, 0.5f, delayEnter); }

// Anchors are fractions of the parent's height: 1 takes the upper panel's bottom edge to the top
// and 0 takes the lower panel's top edge to the bottom, whereas closing brings both to 0.5.
void UITransitionFX::Open() { MoveTo(1, 0, delayExit); }

void UITransitionFX::MoveTo(float upperMinY, float lowerMaxY, float delay) {
    if (Engine::RectTransform* u = upper.Get()) {
        // The tween can outlive the panel, so its functions hold a handle. Without the panel the
        // getter answers with the anchor read here and the setter does nothing.
        Engine::Handle<Engine::RectTransform> h(u);
        const float from = u->AnchorMin().y;
        Engine::Tweens::To([h, from] { return h ? h->AnchorMin().y : from; },
                           [h](float y) {
                               // Only y is tweened; x is read back at every step, so a change made
                               // to it meanwhile is kept.
                               if (Engine::RectTransform* r = h.Get()) r->SetAnchorMin({r->AnchorMin().x, y});
                           },
                           upperMinY, duration)
            .SetDelay(delay)
            .SetTimeDomain(domain_)
            .SetTarget(u);
    }
    // Handled apart from the upper panel, so either one may be missing. Here the maximum anchor
    // moves, as this panel's inner edge is its top.
    if (Engine::RectTransform* l = lower.Get()) {
        Engine::Handle<Engine::RectTransform> h(l);
        const float from = l->AnchorMax().y;
        Engine::Tweens::To([h, from] { return h ? h->AnchorMax().y : from; },
                           [h](float y) {
                               if (Engine::RectTransform* r = h.Get()) r->SetAnchorMax({r->AnchorMax().x, y});
                           },
                           lowerMaxY, duration)
            .SetDelay(delay)
            .SetTimeDomain(domain_)
            .SetTarget(l);
    }
}

}  // namespace Brem
