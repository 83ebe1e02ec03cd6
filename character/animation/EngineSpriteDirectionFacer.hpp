#pragma once
#include <string_view>

#include "character/animation/BridgeLinks.hpp"
#include "engine/Component.hpp"
#include "engine/Console.hpp"
#include "engine/Math.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// Mirrors the mob's art to the side it last faced by negating the x of the scale it had when
/// it started (and, with `flipSpriteOffset`, the x of its local position). Art is drawn facing
/// right unless `flipLeftAndRight` says it faces left.
class EngineSpriteDirectionFacer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EngineSpriteDirectionFacer>& t);

    bool flipLeftAndRight = false;
    bool flipSpriteOffset = false;

    IMob* Animatable() const { return animatable.Get(); }

protected:
    void Start() override;
    void Update() override;

    /// Finds the mob on the object or a parent and caches the scale and position; without a
    /// mob the text is logged at the given level.
    void FindAnimatable(std::string_view missingText, Engine::ConsoleLevel level);
    /// Mirrors scale and offset for a facing of 1 or -1; 0 changes nothing.
    void Face(int facing);

    MobLink animatable;
    Engine::Vec3 cachedScale{1, 1, 1};
    Engine::Vec3 cachedOffset;
};

}  // namespace Stridekit
