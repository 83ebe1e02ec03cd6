#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// The wrong lever of a lever puzzle: two spike walls close on the side of the lever where the
/// hero stands and the run ends (WrongLever on the left or at the lever, WrongLever2 on the right).
class SpikesManager : public Engine::Component {
public:
    /// Half the gap between the walls when they have met.
    static constexpr float WallHalfGap = 0.5f;
    /// How far beside the lever the walls meet.
    static constexpr float CrushOffset = 4;

    Engine::Handle<Engine::SceneObject> leftSpike;
    Engine::Handle<Engine::SceneObject> rightSpike;
    /// Set in the scene, the walls stay where they are.
    bool activated = false;

    static void Describe(Engine::TypeBuilder<SpikesManager>& t);

    void Activate_();
    /// The left spike's bodies (its children) come alive.
    void ActivateSpikesBody();
    void ActivateBody(Engine::SceneObject* object);
    void LeftCrush();
    void RightCrush();
    void Crush(float horizontalPosition);

protected:
    void OnDestroy() override;

private:
    Engine::Sequence ending_;
};

}  // namespace Brem
