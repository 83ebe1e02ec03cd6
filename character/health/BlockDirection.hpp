#pragma once
#include <array>
#include <cstdint>

#include "character/core/Damage.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

/// The directions from which a block stops hits.
PIXELRUN_ENUM(BlockDirection, int32_t,
    ALL = 0,
    FRONT = 1,
    BACK = 2,
    /// Like FRONT_NOT_LOW, and like FRONT_NOT_HIGH while down is held.
    FRONT_WITH_LOW_HIGH = 3,
    FRONT_NOT_HIGH = 4,
    FRONT_NOT_LOW = 5
)

/// The direction rule shared by the blocking hurt box and the blocking attack.
struct BlockDirectionRule {
    /// Hits from above this angle (degrees from straight above) are not high.
    static constexpr float MIN_FOR_HIGH = 50.0f;
    /// Hits from below this angle are not low.
    static constexpr float MAX_FOR_LOW = 130.0f;

    /// The angle of a hit's source in degrees: 0 straight above, 90 level in front, 180 straight
    /// below, negative behind. `direction` points from the character towards the source;
    /// `facedDirection` is +1 right, -1 left.
    static float HitAngle(Engine::Vec2 direction, int facedDirection);
    /// Whether a block in that direction stops a hit from `angle`; all bounds are strict.
    /// `verticalAxisDigital` (-1 while down is held) matters to FRONT_WITH_LOW_HIGH only.
    static bool Covers(BlockDirection blockDirection, float angle, int verticalAxisDigital);
};

/// A blocking attack, asked by the blocking hurt box whether it stops a hit.
class IBlockAttack {
public:
    virtual ~IBlockAttack() = default;
    virtual bool IsBlocking(DamageInfo* info) = 0;
};

}  // namespace Stridekit
