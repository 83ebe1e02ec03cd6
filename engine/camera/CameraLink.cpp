/*
 * Copies one way, from the target camera to its own, overwriting local changes at each Sync;
 * without either camera, or with its own camera as target, it changes nothing.
 */
#include "engine/camera/CameraLink.hpp"

#include "engine/SceneObject.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "engine/render/Camera.hpp"

namespace Engine {

void CameraLink::Sync() {
    Camera* target = targetCamera.Get();
    Camera* own = GetComponent<Camera>();
    if (!target || !own || target == own) return;
    own->orthographicSize = target->orthographicSize;
    own->viewport = target->viewport;
    CameraLetterbox* theirs = target->GetComponent<CameraLetterbox>();
    CameraLetterbox* mine = GetComponent<CameraLetterbox>();
    if (theirs && mine) mine->amount = theirs->amount;
}

}  // namespace Engine
