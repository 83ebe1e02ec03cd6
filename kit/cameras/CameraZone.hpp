#pragma once
#include "character/core/Character.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Camera;
}

namespace Stridekit {

/// A rectangle of the level (`width` x `height`, centred on the zone's position) that a
/// platform camera shows one at a time. Min and Max are the lowest and highest camera centres
/// that keep the camera's view inside the zone.
class CameraZone : public Engine::Component {
public:
    float cameraZOffset = 0;
    float width = 0;
    float height = 0;
    /// Recompute the bounds on every query (for a zone that moves or a view that changes).
    bool updateDynamically = false;
    Engine::Vec2 min;
    Engine::Vec2 max;
    bool initialised = false;

    /// Computes the bounds against the scene's main camera; a zone narrower (or lower) than the
    /// view warns and keeps min one unit below max on that axis.
    virtual void Init();
    virtual Engine::Vec2 Max(const Engine::Camera* camera);
    virtual Engine::Vec2 Min(const Engine::Camera* camera);
    /// Where the camera goes to show the zone: its position, z moved by cameraZOffset.
    virtual Engine::Vec3 CameraPosition() const;
    /// The zone a camera that moved here is in: the zone itself.
    virtual CameraZone* ActualZone() { return this; }

    static void Describe(Engine::TypeBuilder<CameraZone>& t) {
        t.Field("cameraZOffset", &CameraZone::cameraZOffset)
            .Field("width", &CameraZone::width)
            .Field("height", &CameraZone::height)
            .Field("updateDynamically", &CameraZone::updateDynamically);
    }

protected:
    void Start() override { Init(); }

private:
    void Compute(const Engine::Camera* camera);
};

/// A place to move a platform camera to that belongs to the camera zone above it in the scene
/// hierarchy: after the move, that zone is the camera's zone.
class CameraTransitionPoint : public CameraZone {
public:
    Engine::Handle<CameraZone> parentZone;

    void Init() override;
    CameraZone* ActualZone() override { return parentZone.Get(); }
};

}  // namespace Stridekit
