/*
 * Turns fields set in scene data into a tween and plays it. Make chooses the tween by kind, either
 * on a transform or on a component that has the wanted property, and then applies delay, loops,
 * ease and the other settings. Ensure calls Make when there is no live tween, and the calls that
 * play, rewind or complete go through it, so the tween is built at first use with the values of
 * that moment. Auto-kill is off, so the same tween serves later plays in both directions until it
 * is killed.
 */
#include "engine/tween/TweenAnimation.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/tween/TweenProperties.hpp"
#include "engine/tween/Tweens.hpp"

namespace Engine {

namespace {

// A new kind that drives a component property must be listed here. An unlisted one counts as a
// transform kind, matches no case in Make's first switch and ends as an inactive tween.
bool IsTransformKind(TweenAnimationType type) {
    switch (type) {
        case TweenAnimationType::Color:
        case TweenAnimationType::Fade:
        case TweenAnimationType::AnchorPosition:
        case TweenAnimationType::Fill:
        case TweenAnimationType::Size: return false;
        default: return true;
    }
}

// Make calls this only for kinds that IsTransformKind refuses, so the default case stands for
// Fade.
TweenProperty PropertyOf(TweenAnimationType type) {
    switch (type) {
        case TweenAnimationType::Color: return TweenProperty::Color;
        case TweenAnimationType::AnchorPosition: return TweenProperty::AnchoredPosition;
        case TweenAnimationType::Fill: return TweenProperty::FillAmount;
        case TweenAnimationType::Size: return TweenProperty::Size;
        default: return TweenProperty::Alpha;
    }
}

}  // namespace

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& t) {
    // onComplete is not registered: its handlers are functions, which code has to add at run time.
    t.Field("animationType", &TweenAnimation::animationType)
        .Field("target", &TweenAnimation::target)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("endFloat", &TweenAnimation::endFloat)
        .Field("endColor", &TweenAnimation::endColor)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("easeCurve", &TweenAnimation::easeCurve)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isFrom", &TweenAnimation::isFrom)
        .Field("rotateMode", &TweenAnimation::rotateMode)
        .Field("vibrato", &TweenAnimation::vibrato)
        .Field("elasticity", &TweenAnimation::elasticity)
        .Field("randomness", &TweenAnimation::randomness)
        .Field("fadeOut", &TweenAnimation::fadeOut)
        .Field("snapping", &TweenAnimation::snapping)
        .Field("tweenId", &TweenAnimation::tweenId)
        .Field("timeDomain", &TweenAnimation::timeDomain)
        .Field("autoPlay", &TweenAnimation::autoPlay);
}

Tween TweenAnimation::Make() {
    // Used by the transform kinds only. The component kinds search this object's own components
    // when no target is set.
    SceneObject& object = target ? target->Owner() : Owner();
    Transform& t = object.GetTransform();
    Tween tw;
    if (IsTransformKind(animationType)) {
        switch (animationType) {
            case TweenAnimationType::Move: tw = Tweens::Move(t, endValue, duration); break;
            case TweenAnimationType::LocalMove: tw = Tweens::LocalMove(t, endValue, duration); break;
            case TweenAnimationType::Rotate: tw = Tweens::Rotate(t, endFloat, duration, rotateMode); break;
            case TweenAnimationType::LocalRotate: tw = Tweens::LocalRotate(t, endFloat, duration, rotateMode); break;
            case TweenAnimationType::Scale: tw = Tweens::Scale(t, endValue, duration); break;
            case TweenAnimationType::PunchPosition:
                tw = Tweens::PunchPosition(t, endValue, duration, vibrato, elasticity);
                break;
            case TweenAnimationType::PunchScale:
                tw = Tweens::PunchScale(t, endValue, duration, vibrato, elasticity);
                break;
            case TweenAnimationType::PunchRotation:
                tw = Tweens::PunchRotation(t, endFloat, duration, vibrato, elasticity);
                break;
            case TweenAnimationType::ShakePosition:
                tw = Tweens::ShakePosition(t, duration, endValue, vibrato, randomness, snapping, fadeOut);
                break;
            case TweenAnimationType::ShakeScale:
                tw = Tweens::ShakeScale(t, duration, endValue, vibrato, randomness, fadeOut);
                break;
            case TweenAnimationType::ShakeRotation:
                tw = Tweens::ShakeRotation(t, duration, endFloat, vibrato, randomness, fadeOut);
                break;
            default: break;
        }
    } else {
        // The target, or the first component of this object with the property.
        const TweenProperty property = PropertyOf(animationType);
        Component* driven = target.Get();
        if (!driven)
            for (const auto& c : Owner().Components()) {
                // For Fade, a component with a Color property will do when it has no Alpha one.
                // This component itself is passed over.
                const bool has = TweenProperties::Find(*c, property) ||
                                 (property == TweenProperty::Alpha && TweenProperties::Find(*c, TweenProperty::Color));
                if (has && c.get() != this) {
                    driven = c.get();
                    break;
                }
            }
        if (!driven) {
            Console::Warning("The tween animation on '" + Owner().Name() + "' has nothing to " +
                             EnumUtils<TweenAnimationType>::ToString(animationType));
            return Tween{};
        }
        switch (animationType) {
            case TweenAnimationType::Color: tw = Tweens::Color(*driven, endColor, duration); break;
            case TweenAnimationType::Fade: tw = Tweens::Fade(*driven, endFloat, duration); break;
            case TweenAnimationType::AnchorPosition:
                tw = Tweens::AnchorPosition(*driven, endValue.xy(), duration);
                break;
            case TweenAnimationType::Fill: tw = Tweens::Fill(*driven, endFloat, duration); break;
            case TweenAnimationType::Size: tw = Tweens::Size(*driven, endValue.xy(), duration); break;
            default: break;
        }
    }
    // An inactive tween goes back without settings or handler, and Ensure then reports false.
    if (!tw.IsActive()) return tw;
    tw.SetAutoKill(false).SetDelay(delay).SetLoops(loops, loopType).SetTimeDomain(timeDomain).SetSnapping(snapping);
    if (!easeCurve.Keys().empty()) tw.SetEase(easeCurve);
    else tw.SetEase(ease);
    if (!tweenId.empty()) tw.SetId(tweenId);
    // This must come before From, which works out the start value at once and reads the relative
    // flag. With the object at 5 and an end value of 3, a relative From runs from 8 to 5, a plain
    // one from 3 to 5.
    if (isRelative) tw.SetRelative();
    if (isFrom) tw.From();
    // The handler holds a handle rather than `this`, so a completion that comes after the
    // component is gone does nothing.
    Handle<TweenAnimation> self(this);
    tw.OnComplete([self] {
        if (TweenAnimation* a = self.Get()) {
            const auto handlers = a->onComplete;  // a handler may change the list
            for (const auto& h : handlers)
                if (h) h();
        }
    });
    return tw;
}

// Makes a tween when there is none or the last one was killed. It returns false when nothing could
// be made, and the callers then do nothing.
bool TweenAnimation::Ensure() {
    if (!tween_.IsActive()) tween_ = Make();
    return tween_.IsActive();
}

void TweenAnimation::Start() {
    if (autoPlay) PlayForward();
}

// With auto-kill off, a completed tween would otherwise stay with its manager after the component
// is gone.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::PlayForward() {
    if (Ensure()) tween_.PlayForward();
}

void TweenAnimation::PlayBackwards() {
    if (Ensure()) tween_.PlayBackwards();
}

void TweenAnimation::Restart() {
    if (Ensure()) tween_.Restart();
}

void TweenAnimation::Rewind() {
    if (Ensure()) tween_.Rewind();
}

// Also works on an animation that was never played: the tween is made first and then taken to its
// end.
void TweenAnimation::Complete() {
    if (Ensure()) tween_.Complete();
}

// Without Ensure, so that pausing an animation that has no tween does not make one.
void TweenAnimation::Pause() { tween_.Pause(); }

// The handle left in tween_ is inactive from here on, which makes Ensure build a new tween at the
// next play.
void TweenAnimation::Kill() { tween_.Kill(); }

}  // namespace Engine
