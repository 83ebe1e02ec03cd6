#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class CameraZone;

/// A camera that shows one camera zone at a time and changes zone when asked (by a trigger's
/// CHANGE_CAMERA_ZONE row, on the scene's default platform camera). This base moves its engine
/// camera (on its own object or a parent) straight to the new zone.
///
/// Every platform camera registers itself when it wakes. On its first frame each sets the
/// scene's default: the only camera, else the one marked isDefaultCamera (the last found when
/// several are), with an error unless exactly one is marked.
class PlatformCamera : public Engine::Component {
public:
    bool isDefaultCamera = false;
    Engine::Handle<CameraZone> startingZone;
    Engine::Handle<CameraZone> currentZone;
    Engine::Handle<Engine::Camera> myCamera;

    /// The scene's default platform camera, or null.
    static PlatformCamera* DefaultCamera() { return defaultCamera_.Get(); }
    /// Every registered platform camera, in the order they woke.
    static std::vector<PlatformCamera*> AllCameras();

    virtual void Init();
    virtual void ChangeZone(CameraZone* zone);
    virtual void DoDestroy();

    static void Describe(Engine::TypeBuilder<PlatformCamera>& t) {
        t.Field("isDefaultCamera", &PlatformCamera::isDefaultCamera)
            .Field("startingZone", &PlatformCamera::startingZone);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { DoDestroy(); }

private:
    static inline std::vector<Engine::Handle<PlatformCamera>> allCameras_;
    static inline Engine::Handle<PlatformCamera> defaultCamera_;
};

}  // namespace Stridekit
