#pragma once
// Aids for the people who build the mini-game's scenes. While the game runs they do nothing;
// their commands are what a scene tool calls.

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class CameraRooms;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// Keeps its object on the pixel grid while the scene is edited.
class PixelPositionFixer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PixelPositionFixer>&) {}
    /// A coordinate on the grid of 1/8 unit, halves to even.
    static float Snap(float value);
    /// Puts the object's local x and y on the grid.
    void Fix();
};

/// Squares the camera rig's rooms while the scene is edited.
class RoomFixer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RoomFixer>&) {}
    /// Rounds each room's width and height to whole units (halves to even); where a rounded size
    /// is odd, the lower-left corner on that axis goes to the floor of its old value plus 0.5.
    static void FixRooms(Engine::CameraRooms& rooms);
};

/// Marks a place to start from while the scene is edited (drawn as a sphere of radius 5).
class DebugSpawnPoint : public Engine::Component {
public:
    static constexpr float kRadius = 5;
    static void Describe(Engine::TypeBuilder<DebugSpawnPoint>&) {}
};

/// Marks the scene that starts the mini-game from the scene tool; nothing while the game runs.
class PrototypeInitializerOnEditor : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PrototypeInitializerOnEditor>&) {}
};

}  // namespace Proto
