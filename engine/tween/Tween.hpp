#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace Engine {

class AnimationCurve;
class Object;
class TweenManager;
namespace TweenDetail {
struct Record;
}

/// A reference to a tween or a sequence of the tween library. It is a small value: copies name
/// the same tween. Once the tween is killed (by a call, at its completion when it kills itself,
/// or with its target) every reference to it reads as inactive and every call on it does
/// nothing, even when its pooled record has been reused for another tween.
///
/// A tween plays on its own from the frame after it is made, on scaled time, with the library's
/// default ease, once, and kills itself when it completes; its setters change that before it
/// starts. A tween put into a sequence is driven by the sequence: it runs on the sequence's
/// clock, its delay counts from its place in the sequence, and its play calls do nothing.
///
/// Callbacks: OnStart when it first starts moving (after its delay), OnUpdate on every move,
/// OnStepComplete at the end of every loop, OnComplete when it reaches its end, OnKill when it
/// is killed for any reason but the loss of its target (whose callbacks are then not run, as
/// they usually belong to it). Complete() runs the callbacks not yet run, once each, in the
/// order of their times; Kill(false) stops it where it is and runs none but OnKill.
class TweenHandle {
public:
    TweenHandle() = default;

    /// True until the tween is killed.
    bool IsActive() const;
    /// Active, not paused and not at its end (its delay counts as playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    /// Seconds of one loop, or of all loops (a tween without end: infinity); 0 when inactive.
    /// A speed-based tween knows its duration only once it has started.
    double Duration(bool includeLoops = true) const;
    /// Seconds played, the delay apart, over every loop or within the current one.
    double Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    double Delay() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& o) const {
        return manager_ == o.manager_ && index_ == o.index_ && generation_ == o.generation_;
    }

    void Play() const;
    void Pause() const;
    void TogglePause() const;
    /// Plays towards the end (again, after PlayBackwards).
    void PlayForward() const;
    /// Plays back towards the start, where it stops (without completing); a tween that has not
    /// moved yet has nothing to go back over.
    void PlayBackwards() const;
    /// From the start again (its delay too unless told otherwise), playing forward.
    void Restart(bool includeDelay = true) const;
    /// Back to the start, paused, quietly.
    void Rewind() const;
    /// To `seconds` along it (delay apart), quietly; playing on afterwards or paused.
    void Goto(double seconds, bool andPlay = false) const;
    /// To its end at once, running the callbacks not yet run (a tween without end: to the end of
    /// its current loop). Asked from one of its own callbacks, it happens as soon as that
    /// callback's move is done.
    void Complete() const;
    /// Stops it for good: where it is, or at its end after completing it.
    void Kill(bool complete = false) const;

protected:
    TweenDetail::Record* Resolve() const;
    TweenManager* Manager() const;

    void SetEaseImpl(Ease ease, float overshoot, float period) const;
    void SetEaseCurveImpl(const AnimationCurve& curve) const;
    void SetDelayImpl(double seconds) const;
    void SetLoopsImpl(int loops, LoopType type) const;
    void SetTimeDomainImpl(TimeDomain domain) const;
    void SetRelativeImpl(bool relative) const;
    void SetSpeedBasedImpl(bool speedBased) const;
    void SetAutoKillImpl(bool autoKill) const;
    void SetIdImpl(const TweenId& id) const;
    void SetTargetImpl(Object* target) const;
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    void SetCallbackImpl(Callback which, std::function<void()> fn) const;

    friend class TweenManager;
    friend class Tweens;
    friend class Sequence;
    uint32_t manager_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// The setters common to tweens and sequences, returning the caller's own kind so that calls
/// chain. They change a tween before it starts (a sequence: before it is first updated).
template <class Self> class TweenSettings : public TweenHandle {
public:
    /// `overshoot`: Back's overshoot or Elastic's amplitude; `period`: Elastic's period. On a
    /// sequence the ease runs over its whole timeline (the last one set wins).
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) {
        SetEaseImpl(ease, overshoot, period);
        return Me();
    }
    /// A curve as the ease (see Easing::Evaluate).
    Self& SetEase(const AnimationCurve& curve) {
        SetEaseCurveImpl(curve);
        return Me();
    }
    Self& SetDelay(double seconds) {
        SetDelayImpl(seconds);
        return Me();
    }
    /// `loops` plays (-1: without end; 0 counts as 1), each after the first as `type` says.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return Me();
    }
    Self& SetTimeDomain(TimeDomain domain) {
        SetTimeDomainImpl(domain);
        return Me();
    }
    /// The end is a change from the value at the start rather than a value.
    Self& SetRelative(bool relative = true) {
        SetRelativeImpl(relative);
        return Me();
    }
    /// The duration given was a speed (units a second); the duration follows from the distance
    /// at the start. Not for tweens in a sequence.
    Self& SetSpeedBased(bool speedBased = true) {
        SetSpeedBasedImpl(speedBased);
        return Me();
    }
    /// Off: it stays (paused at its end) when it completes, to be played again or backwards.
    Self& SetAutoKill(bool autoKill) {
        SetAutoKillImpl(autoKill);
        return Me();
    }
    Self& SetId(const TweenId& id) {
        SetIdImpl(id);
        return Me();
    }
    /// The object the tween belongs to: killed with it, and found by the by-target calls.
    Self& SetTarget(Object* target) {
        SetTargetImpl(target);
        return Me();
    }
    Self& OnStart(std::function<void()> fn) {
        SetCallbackImpl(Callback::Start, std::move(fn));
        return Me();
    }
    Self& OnUpdate(std::function<void()> fn) {
        SetCallbackImpl(Callback::Update, std::move(fn));
        return Me();
    }
    Self& OnStepComplete(std::function<void()> fn) {
        SetCallbackImpl(Callback::StepComplete, std::move(fn));
        return Me();
    }
    Self& OnComplete(std::function<void()> fn) {
        SetCallbackImpl(Callback::Complete, std::move(fn));
        return Me();
    }
    Self& OnKill(std::function<void()> fn) {
        SetCallbackImpl(Callback::Kill, std::move(fn));
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// One tween: a value driven from its start to its end over its duration.
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;

    /// Plays from the value it was given to the current one, which it takes now: the given
    /// value shows at once (a change from the current one when SetRelative was called before).
    Tween& From();
    /// Rounds the values it writes to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    /// Random numbers in 0..1 for a shake (the manager's own source otherwise).
    Tween& SetRandomSource(std::function<float()> source);
    /// A path tween faces along its path: its object's rotation about z turns to the direction
    /// towards the point `lookAhead` (a fraction of the path) further on.
    Tween& SetLookAhead(float lookAhead = 0.01f);
};

/// A timeline of tweens, intervals and callbacks, played as one tween. Steps go in until the
/// sequence is first updated; a sequence that has started takes no more (the call warns and
/// does nothing). Tweens put in must not have started and must be in no other sequence.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    /// At the end of everything in it so far.
    Sequence& Append(const TweenHandle& tween);
    /// At the same time as the tween added last.
    Sequence& Join(const TweenHandle& tween);
    /// At `seconds` from the sequence's start.
    Sequence& Insert(double seconds, const TweenHandle& tween);
    /// A wait at the end.
    Sequence& AppendInterval(double seconds);
    /// A wait at the start: everything in it so far moves later.
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double seconds, std::function<void()> callback);
};

}  // namespace Engine
