#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "world/damage/IBreakable.hpp"

namespace Brem {

/// A huge vine that, broken, falls over segment by segment into a bridge: its one-way platforms
/// go, and the platforms of the fallen vine come when its first segment is down.
class HugeVine : public Engine::Component, public IBreakable {
public:
    /// One segment of the vine and how it falls.
    struct VineSegment {
        Engine::Handle<Engine::SceneObject> transform;
        /// Degrees about the view axis.
        float breakAngle = -26;
        float breakTime = 5;
        static void Describe(Engine::TypeBuilder<VineSegment>& t) {
            t.Field("transform", &VineSegment::transform)
                .Field("breakAngle", &VineSegment::breakAngle)
                .Field("breakTime", &VineSegment::breakTime);
        }
    };

    /// Off until the vine has fallen.
    Engine::Handle<Engine::SceneObject> platformsToActivate;
    /// On until the vine breaks.
    Engine::Handle<Engine::SceneObject> oneWayPlatformsToDeactivate;
    std::vector<VineSegment> vineSegments{VineSegment{}};
    bool isBroken = false;
    Engine::Sequence sequence;

    static void Describe(Engine::TypeBuilder<HugeVine>& t);

    void Break() override;
    /// Appends the fall of segment `index` to the sequence (its collider on at once when asked).
    void AddSequenceStep(int index, Engine::Ease ease, bool activateCollider);

    // Authoring: put the vine up or down, and take the fallen pose as the break angles.
    void ToggleVine();
    void GetRotations();

protected:
    void Start() override;
};

}  // namespace Brem
