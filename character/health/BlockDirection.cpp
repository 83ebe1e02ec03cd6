/*
 * Turns a hit's direction into an angle relative to the faced side and tests it against the range
 * a block covers.
 */
#include "character/health/BlockDirection.hpp"

#include <cmath>

namespace Stridekit {

// With x as first argument, atan2 measures from straight up. A source at (1, 0) gives 90 when
// facing right and -90 when facing left.
float BlockDirectionRule::HitAngle(Engine::Vec2 direction, int facedDirection) {
    return std::atan2(direction.x * static_cast<float>(facedDirection), direction.y) * 57.29578f;
}

bool BlockDirectionRule::Covers(BlockDirection blockDirection, float angle, int verticalAxisDigital) {
    switch (blockDirection) {
        case BlockDirection::ALL: return true;
        case BlockDirection::FRONT: return angle > 0 && angle < 180;
        case BlockDirection::BACK: return angle > -180 && angle < 0;
        // 30 is covered only without down, 150 only with it, 90 both ways.
        case BlockDirection::FRONT_WITH_LOW_HIGH:
            return verticalAxisDigital == -1 ? angle > MIN_FOR_HIGH && angle < 180 : angle > 0 && angle < MAX_FOR_LOW;
        case BlockDirection::FRONT_NOT_HIGH: return angle > MIN_FOR_HIGH && angle < 180;
        case BlockDirection::FRONT_NOT_LOW: return angle > 0 && angle < MAX_FOR_LOW;
    }
    return false;
}

}  // namespace Stridekit
