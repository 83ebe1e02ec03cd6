#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace Engine {

/// What a tween animation drives.
PIXELRUN_ENUM(TweenAnimationType, uint8_t,
    Move,       // the object's position to endValue
    LocalMove,  // its local position
    Rotate,     // its rotation about z to endFloat degrees
    LocalRotate,
    Scale,           // its local scale to endValue
    Color,           // the target's Color property to endColor
    Fade,            // the target's alpha to endFloat
    AnchorPosition,  // the target's anchored position to endValue (x, y)
    Fill,            // the target's fill amount to endFloat
    Size,            // the target's size to endValue (x, y)
    PunchPosition,   // by endValue (vibrato, elasticity)
    PunchScale,
    PunchRotation,  // by endFloat degrees
    ShakePosition,  // endValue is the strength (vibrato, randomness, fadeOut, snapping)
    ShakeScale,
    ShakeRotation  // endFloat is the strength
)

/// A tween prepared in scene data: what it drives, to which value, how long and with which ease,
/// played when the object starts (autoPlay) or when asked. It keeps its tween after the tween
/// completes, so that it can be played again and backwards: forwards shows (a fade in, a panel
/// sliding in), backwards hides again. The transform kinds drive the target's object (this
/// object without a target); the others drive the target, or the first component of this object
/// that has the property (the user-interface types register theirs, see TweenProperties).
class TweenAnimation : public Component {
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    Handle<Component> target;
    Vec3 endValue{};
    float endFloat = 0;
    Engine::Color endColor = Engine::Color::White();
    double duration = 1;
    double delay = 0;
    Ease ease = Ease::Default;
    /// Used as the ease when it has keys.
    AnimationCurve easeCurve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    /// From the end value to the value the object has when the tween is made.
    bool isFrom = false;
    RotateMode rotateMode = RotateMode::Shortest;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    bool snapping = false;
    /// The id of its tween (empty: none), for the kill and complete calls by id.
    std::string tweenId;
    TimeDomain timeDomain = TimeDomain::Scaled;
    bool autoPlay = true;

    /// Called each time the animation reaches its end playing forward.
    std::vector<std::function<void()>> onComplete;

    /// Plays towards the end, making the tween first when there is none.
    void PlayForward();
    /// Plays back towards the start (nothing when it has not moved yet).
    void PlayBackwards();
    /// From the start again, playing forward.
    void Restart();
    /// Back to the start, paused.
    void Rewind();
    /// To the end at once, its completion handlers called; it stays, to be played backwards.
    void Complete();
    void Pause();
    /// Ends the tween where it is; the next play makes a new one from the values then.
    void Kill();
    bool IsPlaying() const { return tween_.IsPlaying(); }
    bool IsComplete() const { return tween_.IsComplete(); }
    /// The tween now (inactive before the first play and after Kill).
    const Tween& GetTween() const { return tween_; }

    static void Describe(TypeBuilder<TweenAnimation>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Ensure();
    Tween Make();

    Tween tween_;
};

}  // namespace Engine
