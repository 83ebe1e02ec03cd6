#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class SceneObject;
}  // namespace Engine

namespace App {

/// Keeps the camera on its object looking at a target (the hero): the view's centre goes to the
/// target's position plus `offset`, kept within `boundsMin`..`boundsMax` so that the view stays
/// inside the level, and lands on whole pixels so that the picture does not shimmer. With a
/// `followRate` above 0 it closes that share of the gap a second (a soft follow); 0 follows
/// at once. It starts on the target.
class CameraFollow : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraFollow>& t);

    /// After the frame's movements, so that the view shows where everything ended up.
    static constexpr int ExecutionOrder = 900;

    Engine::Handle<Engine::SceneObject> target;
    Engine::Vec2 offset{0, 0};
    Engine::Vec2 boundsMin{-1e6f, -1e6f};
    Engine::Vec2 boundsMax{1e6f, 1e6f};
    float followRate = 0;

    /// Where the view's centre wants to be now (bounded, not yet on whole pixels).
    Engine::Vec2 Goal() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void MoveTo(Engine::Vec2 centre);
    Engine::Vec2 centre_;
};

}  // namespace App
