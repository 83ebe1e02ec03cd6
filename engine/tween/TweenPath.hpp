#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace Engine {

/// A path prepared in scene data: its object moves from where it is through `waypoints` over
/// `duration`, played when the object starts (autoPlay) or when asked. Other code may also read
/// the path (its waypoints, duration and ease curve) and fly something else along it.
class TweenPath : public Component {
public:
    /// World points, or local ones (in the parent's space) with `isLocal`.
    std::vector<Vec3> waypoints;
    double duration = 1;
    PathType pathType = PathType::CatmullRom;
    PathMode pathMode = PathMode::Full3D;
    int resolution = 10;
    bool isLocal = false;
    bool isRelative = false;
    /// `duration` is a speed in units a second.
    bool speedBased = false;
    Ease ease = Ease::Linear;
    /// Used as the ease when it has keys.
    AnimationCurve easeCurve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    /// Faces along the path, looking `lookAhead` of it further on.
    bool orientToPath = false;
    float lookAhead = 0.01f;
    std::string tweenId;
    TimeDomain timeDomain = TimeDomain::Scaled;
    bool autoPlay = true;

    /// Called when the path starts moving its object, and when it arrives.
    std::vector<std::function<void()>> onStart;
    std::vector<std::function<void()>> onComplete;

    const std::vector<Vec3>& Waypoints() const { return waypoints; }
    /// Starts the path (again from where the object is now when it had ended or been killed).
    void Play();
    void Pause();
    void Restart();
    void Complete();
    void Kill();
    bool IsPlaying() const { return tween_.IsPlaying(); }
    const Tween& GetTween() const { return tween_; }

    static void Describe(TypeBuilder<TweenPath>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Tween tween_;
};

}  // namespace Engine
