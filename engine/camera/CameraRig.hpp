#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/TimeDomain.hpp"
#include "engine/camera/CameraTypes.hpp"

namespace Engine {

class Camera;
class CameraRooms;
class CameraShaker;

/// The camera rig of a scene: sits on the object of the scene's game camera and moves it after
/// every frame to follow its targets. Its extensions are components on the same object, each
/// used while enabled: CameraRooms (the camera stays inside the room of the followed point),
/// CameraBoundaries (numeric limits of the view), CameraShaker (shakes on top of the follow),
/// and the picture effects ScreenTransition and CameraLetterbox.
///
/// Following: the followed point is the influence-weighted mean of the targets' positions
/// (plus their offsets), per axis; an axis whose influences sum to zero is not followed and the
/// camera holds its position on it. The camera closes the gap to the point (plus `offset`)
/// smoothly: `horizontalSmoothness` / `verticalSmoothness` seconds are the time it takes to
/// close about two thirds of the gap, 0 follows at once. Whatever else moves the camera's
/// transform (a tween, a cinematic) is taken as the camera's new place.
class CameraRig : public Component {
public:
    /// Moves the camera after the frame's movements (the game's LateUpdate runs at order 0) and
    /// before what reads the camera's place (linked cameras at 920, backgrounds at 950).
    static constexpr int ExecutionOrder = 900;

    /// The targets the rig starts with (a scene lists the hero here).
    std::vector<CameraTarget> initialTargets;
    bool followHorizontal = true;
    bool followVertical = true;
    float horizontalSmoothness = 0.1f;
    float verticalSmoothness = 0.1f;
    /// Added to the followed point.
    Vec2 offset{};
    /// Puts the camera on whole screen pixels, so that pixel art does not shimmer as it scrolls.
    bool snapToPixels = false;
    /// The clock of the follow and of target blends.
    TimeDomain time = TimeDomain::Scaled;

    /// The scene's rig: the first rig woken in the current world that is still there (enabled
    /// or not); nullptr when there is none.
    static CameraRig* Instance();
    /// The camera on the rig's object.
    Camera* GameCamera() const;

    // --- targets ---
    const std::vector<std::shared_ptr<CameraTarget>>& Targets() const { return targets_; }
    /// Follows `target` with the given influences; over `blendDuration` seconds its weight
    /// grows from nothing. Returns the new target (a transform may be followed more than once).
    std::shared_ptr<CameraTarget> AddTarget(Transform& target, float horizontalInfluence = 1,
                                            float verticalInfluence = 1, float blendDuration = 0, Vec2 offset = {});
    /// Adds a target record (for example one taken from Targets() earlier). A record already
    /// followed is kept once; one that is fading out comes back.
    void AddTarget(std::shared_ptr<CameraTarget> target, float blendDuration = 0);
    void AddTargets(const std::vector<std::shared_ptr<CameraTarget>>& targets, float blendDuration = 0);
    /// Stops following every target of `target`'s object: at once, or fading its weight out over
    /// `blendDuration` seconds and dropping it then. False when it was not followed.
    bool RemoveTarget(const Transform& target, float blendDuration = 0);
    bool RemoveTarget(const std::shared_ptr<CameraTarget>& target, float blendDuration = 0);
    void RemoveAllTargets(float blendDuration = 0);
    /// The first target (not fading out) that follows `target`'s object; nullptr when none.
    std::shared_ptr<CameraTarget> FindTarget(const Transform& target) const;

    /// The influence-weighted point of the targets, and on which axes there is influence.
    struct FollowPoint {
        Vec2 position{};
        bool horizontal = false;
        bool vertical = false;
    };
    FollowPoint TargetsPoint() const;

    // --- placement ---
    /// Puts the camera on its followed point at once (inside its room and boundaries), without
    /// room transition and without smoothing.
    void CenterOnTargets();
    /// Starts over: finishes target blends, gives the camera back the orthographic size it had
    /// when the rig woke, stops shakes, re-evaluates the room without transition and centres on
    /// the targets.
    void Reset();
    /// The orthographic size the game camera had when the rig woke.
    float StartOrthographicSize() const { return startOrthographicSize_; }
    /// The view's width and height in world units.
    Vec2 ScreenSizeInWorld() const;

    static void Describe(TypeBuilder<CameraRig>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    template <class T> T* LiveExtension() const;
    void AdvanceBlends(float dt);
    Vec2 Place(Vec2 from, float dt, bool instant);
    void MoveCamera(float dt, bool instant);

    std::vector<std::shared_ptr<CameraTarget>> targets_;
    float startOrthographicSize_ = 0;
    bool written_ = false;
    Vec3 lastWritten_{};
    Vec2 lastPlace_{};
};

}  // namespace Engine
