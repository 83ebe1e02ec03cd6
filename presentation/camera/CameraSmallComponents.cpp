#include "presentation/camera/CameraSmallComponents.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"

namespace Brem {

void ScreenRectFollower::Awake() {
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance())
        mainCamera_ = Engine::Handle<Engine::Camera>(rig->GameCamera());
    camera_ = Engine::Handle<Engine::Camera>(GetComponent<Engine::Camera>());
}

void ScreenRectFollower::LateUpdate() {
    Engine::Camera* main = mainCamera_.Get();
    Engine::Camera* own = camera_.Get();
    if (main && own) own->viewport = main->viewport;
}

void FadeAtStart::Start() {
    if (Engine::ScreenTransition* transition = GetComponent<Engine::ScreenTransition>()) transition->PlayEnter();
}

void CameraBillboard::Update() {
    // The scene's main camera is the rig's game camera (a look-up, not a search of the world).
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    if (!rig || !rig->GameCamera()) return;
    // The look rotation towards a camera in front along the depth axis has no roll: with the
    // world's rotations being turns about that axis, the object stands upright.
    GetTransform().SetRotation(0);
}

}  // namespace Brem
