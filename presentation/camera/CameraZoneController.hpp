#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "presentation/camera/CameraZoneText.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// The holder of the room label: shows and hides it (E_VisibleCameraZone, the cinematic
/// player, narrations) and starts it hidden.
class CameraZoneController : public Engine::Component {
public:
    /// Show and hide time.
    float timeToAppear = 0.3f;
    Engine::Handle<CameraZoneText> cameraZoneText;
    /// Hidden at once on its first frame.
    bool hideAtStart = true;

    /// The scene's room label; nullptr while there is none.
    static CameraZoneController* Instance();

    bool Visible() const { return visible_; }
    /// Shows or hides the label over `timeToAppear`.
    void SetVisible(bool value) { SetVisible(value, timeToAppear); }
    void SetVisible(bool value, float time);

    static void Describe(Engine::TypeBuilder<CameraZoneController>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool visible_ = true;
};

}  // namespace Brem
