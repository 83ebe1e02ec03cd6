#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Stridekit {

/// How a waypoint platform goes on at the end of its path.
PIXELRUN_ENUM(WaypointMoveType, int32_t, ONE_OFF = 0, PING_PONG = 1, LOOP = 2, RANDOM = 3)

/// How a conveyor moves whoever stands on it.
PIXELRUN_ENUM(ConveyorType, int32_t, DIRECT_TRANSLATE = 0, SET_SPEED = 1, ADD_SPEED_AS_FORCE = 2)

/// How a character mounts a flight of stairs at one of its ends.
PIXELRUN_ENUM(StairCollisionType, int32_t, ALWAYS = 0, WALK_DIRECTION = 1, WALK_DIRECTION_PLUS_UP_DOWN = 2)

/// What drives a rail platform along its track.
PIXELRUN_ENUM(RailMoveType, int32_t, AUTOMATIC = 0, LEFT_RIGHT = 1, UP_DOWN = 2, FOLLOW_CURVE = 3)

}  // namespace Stridekit
