#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Stridekit {

/// How a waypoint platform goes on at the end of its path.
enum class WaypointMoveType : int32_t { ONE_OFF = 0, PING_PONG = 1, LOOP = 2, RANDOM = 3 };

/// How a conveyor moves whoever stands on it.
enum class ConveyorType : int32_t { DIRECT_TRANSLATE = 0, SET_SPEED = 1, ADD_SPEED_AS_FORCE = 2 };

/// How a character mounts a flight of stairs at one of its ends.
enum class StairCollisionType : int32_t { ALWAYS = 0, WALK_DIRECTION = 1, WALK_DIRECTION_PLUS_UP_DOWN = 2 };

/// What drives a rail platform along its track.
enum class RailMoveType : int32_t { AUTOMATIC = 0, LEFT_RIGHT = 1, UP_DOWN = 2, FOLLOW_CURVE = 3 };

}  // namespace Stridekit

template <> struct Engine::EnumInfo<Stridekit::WaypointMoveType> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::WaypointMoveType>, 4> entries{
        {{Stridekit::WaypointMoveType::ONE_OFF, "ONE_OFF"},
         {Stridekit::WaypointMoveType::PING_PONG, "PING_PONG"},
         {Stridekit::WaypointMoveType::LOOP, "LOOP"},
         {Stridekit::WaypointMoveType::RANDOM, "RANDOM"}}};
};

template <> struct Engine::EnumInfo<Stridekit::ConveyorType> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::ConveyorType>, 3> entries{
        {{Stridekit::ConveyorType::DIRECT_TRANSLATE, "DIRECT_TRANSLATE"},
         {Stridekit::ConveyorType::SET_SPEED, "SET_SPEED"},
         {Stridekit::ConveyorType::ADD_SPEED_AS_FORCE, "ADD_SPEED_AS_FORCE"}}};
};

template <> struct Engine::EnumInfo<Stridekit::StairCollisionType> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::StairCollisionType>, 3> entries{
        {{Stridekit::StairCollisionType::ALWAYS, "ALWAYS"},
         {Stridekit::StairCollisionType::WALK_DIRECTION, "WALK_DIRECTION"},
         {Stridekit::StairCollisionType::WALK_DIRECTION_PLUS_UP_DOWN, "WALK_DIRECTION_PLUS_UP_DOWN"}}};
};

template <> struct Engine::EnumInfo<Stridekit::RailMoveType> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::RailMoveType>, 4> entries{
        {{Stridekit::RailMoveType::AUTOMATIC, "AUTOMATIC"},
         {Stridekit::RailMoveType::LEFT_RIGHT, "LEFT_RIGHT"},
         {Stridekit::RailMoveType::UP_DOWN, "UP_DOWN"},
         {Stridekit::RailMoveType::FOLLOW_CURVE, "FOLLOW_CURVE"}}};
};
