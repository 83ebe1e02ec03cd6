#include "character/attacks/AttackTypes.hpp"

#include <cmath>

#include "character/core/Damage.hpp"

namespace Stridekit {

const char* ComboTypeExtensions::GetDescription(ComboType) { return "No information available."; }

float BlockDirectionRule::HitAngle(const DamageInfo& info, int lastFacedDirection) {
    const Engine::Vec2 d = info.Direction();
    return std::atan2(d.x * static_cast<float>(lastFacedDirection), d.y) * 57.29578f;
}

bool BlockDirectionRule::Blocks(BlockDirection direction, float angle, int verticalAxisDigital) {
    switch (direction) {
        case BlockDirection::ALL: return true;
        case BlockDirection::FRONT: return angle > 0 && angle < 180;
        case BlockDirection::BACK: return angle > -180 && angle < 0;
        case BlockDirection::FRONT_WITH_LOW_HIGH:
            return verticalAxisDigital == -1 ? angle > MIN_FOR_HIGH && angle < 180 : angle > 0 && angle < MAX_FOR_LOW;
        case BlockDirection::FRONT_NOT_HIGH: return angle > MIN_FOR_HIGH && angle < 180;
        case BlockDirection::FRONT_NOT_LOW: return angle > 0 && angle < MAX_FOR_LOW;
    }
    return false;
}

}  // namespace Stridekit
