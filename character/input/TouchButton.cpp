/*
 * Works the button's state out afresh from the touches over its collider, with fingerId carrying
 * from one scan to the next which finger holds it. Init has to run first, since the scan uses the
 * collider it stores. The scan settles on at most one candidate finger, and the code after it
 * compares that candidate with the previous holder to choose the state.
 */
#include "character/input/TouchButton.hpp"

#include "engine/Math.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void TouchButton::Init() { myCollider = GetComponent<Engine::Collider2D>(); }

Engine::Camera* TouchButton::ViewCamera() {
    if (Engine::Camera* own = inputCamera.Get()) return own;
    // The main camera is looked up once and kept while it lives: the lookup searches the world.
    if (Engine::Camera* kept = fallbackCamera_.Get()) return kept;
    fallbackCamera_ = Engine::Camera::Main();
    return fallbackCamera_.Get();
}

void TouchButton::OnButtonStateChanged() {
    if (!ButtonStateChanged.HasHandlers()) return;
    buttonEventArgs.UpdateButtonState(buttonState);
    ButtonStateChanged.Raise(*this, buttonEventArgs);
}

void TouchButton::UpdateFingerState() {
    // Starting from NONE limits UP to a single scan: with no new press, the scan after a release
    // leaves NONE.
    buttonState = ButtonState::NONE;
    bool hasCandidate = false;
    int candidate = -1;
    const bool tracking = fingerId != -1;

    const Engine::Collider2D* collider = myCollider.Get();
    // Without a camera or a collider no touch can land on the button; a held button is then
    // released like one that every finger left.
    if (collider) {
        Engine::Camera* camera = nullptr;
        bool cameraLooked = false;
        TouchScreen::ForEachTouch([&](const Engine::Touch& touch) {
            // An ended touch does not count, so a lifted finger releases the button in that same
            // scan.
            const bool live = touch.phase == Engine::TouchPhase::Began || touch.phase == Engine::TouchPhase::Moved ||
                              touch.phase == Engine::TouchPhase::Stationary;
            if (!live) return false;
            // The camera is looked up at most once per scan, and only when there is a live touch
            // to map.
            if (!cameraLooked) {
                camera = ViewCamera();
                cameraLooked = true;
            }
            if (!camera) return true;
            // A camera at z = -10 gives a depth of 10, which reaches the plane z = 0 when it looks
            // along +z.
            const float depth = -camera->GetTransform().Position().z;
            const Engine::Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
            if (!collider->OverlapPoint({world.x, world.y})) return false;
            const bool mayPress = !touchMustStartInButton || touch.phase == Engine::TouchPhase::Began;
            if (tracking) {
                // The holder is accepted without the mayPress test; otherwise
                // touchMustStartInButton would drop it as soon as its phase is no longer Began.
                if (touch.fingerId == fingerId) {
                    hasCandidate = true;
                    candidate = touch.fingerId;
                    return true;
                }
                // Another finger may take over, but the holding finger wins when found later.
                if (mayPress) {
                    // A later finger overwrites an earlier one: if finger 3 held the button and
                    // left while 5 and then 7 qualify, 7 takes over.
                    hasCandidate = true;
                    candidate = touch.fingerId;
                }
                return false;
            }
            if (mayPress) {
                hasCandidate = true;
                candidate = touch.fingerId;
                return true;
            }
            return false;
        });
    }

    if (hasCandidate) {
        if (!tracking) {
            buttonState = ButtonState::DOWN;
            // The state already reads DOWN inside Pressed, but FingerId() still returns -1 there.
            Pressed();
        } else {
            buttonState = ButtonState::HELD;
        }
        fingerId = candidate;
    } else if (tracking) {
        // Inside Released the state reads NONE and FingerId() still names the finger that held the
        // button.
        Released();
        buttonState = ButtonState::UP;
        fingerId = -1;
    }
}

void TouchButton::Describe(Engine::TypeBuilder<TouchButton>& t) {
    t.Field("touchMustStartInButton", &TouchButton::touchMustStartInButton)
        .Field("inputCamera", &TouchButton::inputCamera);
}

}  // namespace Stridekit
