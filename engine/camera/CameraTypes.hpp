#pragma once
#include <array>
#include <string>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/TimeDomain.hpp"

namespace Engine {

class SceneObject;
class Transform;
template <class T> class TypeBuilder;

/// Something the camera rig follows: an object's position plus `offset`, weighted on each axis
/// by its influence (0 to 1). The rig keeps its targets as shared records, so the game may hold
/// one and change its influences over time (a tween) while the rig follows it.
struct CameraTarget {
    Handle<SceneObject> target;
    float horizontalInfluence = 1;
    float verticalInfluence = 1;
    Vec2 offset{};

    /// The followed object's transform, nullptr once the object is gone.
    Transform* TargetTransform() const;
    /// The share (0 to 1) the target has reached of its influence while it is blended in or
    /// out by the rig; 1 otherwise.
    float BlendWeight() const { return blendWeight_; }
    /// True while the rig fades the target out before it drops it.
    bool IsLeaving() const { return leaving_; }

    static void Describe(TypeBuilder<CameraTarget>& t);

private:
    friend class CameraRig;
    float blendWeight_ = 1;
    float blendFrom_ = 1;
    float blendTo_ = 1;
    float blendTime_ = 0;
    float blendDuration_ = 0;
    bool leaving_ = false;
};

/// A part of the world the camera stays inside while the followed point is in it. `rect` is in
/// world units (x, y is the bottom-left corner). When the camera moves into a room it glides
/// from where it is to its place in the room over `transitionDuration` seconds with
/// `transitionEase` (linear when empty; the ease is set in code, it is not written in files).
struct CameraRoom {
    std::string id;
    Rect rect{};
    float transitionDuration = 1;
    EaseFunction transitionEase;

    static void Describe(TypeBuilder<CameraRoom>& t);
};

/// How a camera shake moves: up to `strength` units away on each axis, for `duration` seconds,
/// changing direction `vibrato` times a second. Each new direction turns about half a turn from
/// the last one, give or take up to `randomness` degrees. `smoothness` (0 to 1) is the share of
/// each swing spent gliding to the next point (0 jumps). The swings fade out over the shake, and
/// the shake ends where it started. `time` chooses the clock (scaled game time or real time).
struct ShakePreset {
    std::string name;
    Vec2 strength{0.3f, 0.3f};
    float duration = 0.5f;
    float vibrato = 20;
    float randomness = 90;
    float smoothness = 0.5f;
    TimeDomain time = TimeDomain::Scaled;

    static void Describe(TypeBuilder<ShakePreset>& t);
};

/// How the screen transition closes and opens the picture.
PIXELRUN_ENUM(ScreenTransitionStyle, int,
    Fade,     ///< the whole picture fades to the colour and back
    Shutter,  ///< two bars close from the top and the bottom to the middle and open again
    Wipe     ///< a bar sweeps in from the left to cover the picture and leaves to the right
)

/// Registers the camera rig's components and records with their serialized fields:
///   "CameraTarget": "target", "horizontalInfluence", "verticalInfluence", "offset"
///   "CameraRoom": "id", "rect", "transitionDuration"
///   "ShakePreset": "name", "strength", "duration", "vibrato", "randomness", "smoothness", "time"
///   "CameraRig", "CameraRooms", "CameraBoundaries", "CameraShaker", "ScreenTransition",
///   "CameraLetterbox", "CameraLink" (their fields are listed in their Describe)
/// Calling it again changes nothing.
void RegisterCameraTypes();

}  // namespace Engine
