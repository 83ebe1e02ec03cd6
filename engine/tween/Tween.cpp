/*
 * Implements the handles through which callers steer tweens and sequences. A handle holds only a
 * manager id, a record index and a generation; each call resolves them afresh and does nothing, or
 * returns a neutral value, when the record is gone. Simple settings are written straight into the
 * record, while playback, target and sequence changes go to the manager by index. Delay, loops,
 * relative and speed settings are refused once the record has started, so they must come first.
 * Numbers that are not finite are replaced before they are stored or passed on.
 */
#include "engine/tween/Tween.hpp"

#include <cmath>

#include "engine/Console.hpp"
#include "engine/tween/TweenManager.hpp"

namespace Engine {

// The manager is looked up by id each time instead of being held as a pointer, so a handle may
// outlive it.
TweenManager* TweenHandle::Manager() const { return TweenManager::Lookup(manager_); }

// A non-null result also means that Manager() is non-null, which the other methods rely on when
// they call it unguarded.
TweenDetail::Record* TweenHandle::Resolve() const {
    TweenManager* m = Manager();
    return m ? m->Find(index_, generation_) : nullptr;
}

bool TweenHandle::IsActive() const { return Resolve() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenDetail::Record* r = Resolve();
    return r && Manager()->IsPlaying(*r);
}

bool TweenHandle::IsComplete() const {
    const TweenDetail::Record* r = Resolve();
    return r && r->complete;
}

bool TweenHandle::IsBackwards() const {
    const TweenDetail::Record* r = Resolve();
    return r && r->backwards;
}

double TweenHandle::Duration(bool includeLoops) const {
    const TweenDetail::Record* r = Resolve();
    return r ? Manager()->DurationOf(*r, includeLoops) : 0;
}

// With a duration of 2 and 3 loops, position 5 gives 5 - 2 * 2 = 1 within the current loop.
double TweenHandle::Elapsed(bool includeLoops) const {
    const TweenDetail::Record* r = Resolve();
    if (!r) return 0;
    if (includeLoops) return r->position;
    const double d = r->duration;
    if (!(d > 0)) return 0;
    // At the very end the remainder would be 0, as if a new loop had begun; position 6 of 3 loops
    // of 2 must read 2.
    if (r->loops > 0 && r->position >= d * r->loops) return d;
    return r->position - std::floor(r->position / d) * d;
}

int TweenHandle::CompletedLoops() const {
    const TweenDetail::Record* r = Resolve();
    if (!r) return 0;
    const int loops = r->loops < 0 ? -1 : std::max(1, r->loops);
    if (r->complete) return loops;
    const double d = r->duration;
    // Guards the division below; written this way, the test also catches a NaN duration.
    if (!(d > 0)) return 0;
    const int done = static_cast<int>(std::floor(r->position / d));
    // Caps the count at the loops set; an endless tween has no cap.
    return loops > 0 ? std::min(done, loops) : done;
}

int TweenHandle::Loops() const {
    const TweenDetail::Record* r = Resolve();
    return r ? r->loops : 0;
}

double TweenHandle::Delay() const {
    const TweenDetail::Record* r = Resolve();
    return r ? r->delay : 0;
}

// The index alone is enough for the manager here and in the calls below, because Resolve has just
// checked the generation.
void TweenHandle::Play() const {
    if (Resolve()) Manager()->Play(index_);
}
void TweenHandle::Pause() const {
    if (Resolve()) Manager()->Pause(index_);
}
void TweenHandle::TogglePause() const {
    if (const TweenDetail::Record* r = Resolve()) {
        // Goes by the record's own playing flag, not by IsPlaying(), whose answer comes from the
        // manager.
        if (r->playing) Manager()->Pause(index_);
        else Manager()->Play(index_);
    }
}
void TweenHandle::PlayForward() const {
    if (Resolve()) Manager()->PlayForward(index_);
}
void TweenHandle::PlayBackwards() const {
    if (Resolve()) Manager()->PlayBackwards(index_);
}
void TweenHandle::Restart(bool includeDelay) const {
    if (Resolve()) Manager()->Restart(index_, includeDelay);
}
void TweenHandle::Rewind() const {
    if (Resolve()) Manager()->Rewind(index_);
}
void TweenHandle::Goto(double seconds, bool andPlay) const {
    if (Resolve()) Manager()->Goto(index_, seconds, andPlay);
}
void TweenHandle::Complete() const {
    if (Resolve()) Manager()->Complete(index_);
}
void TweenHandle::Kill(bool complete) const {
    if (Resolve()) Manager()->Kill(index_, complete);
}

void TweenHandle::SetEaseImpl(Ease ease, float overshoot, float period) const {
    if (TweenDetail::Record* r = Resolve()) {
        r->ease = ease;
        r->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
        r->period = std::isfinite(period) ? period : 0;
        // An ease replaces a curve set earlier, so the last call wins.
        r->hasCurve = false;
    }
}

// The keys are copied, so later changes to the caller's curve do not reach the tween.
void TweenHandle::SetEaseCurveImpl(const AnimationCurve& curve) const {
    if (TweenDetail::Record* r = Resolve()) {
        r->curve.keys.assign(curve.keys.begin(), curve.keys.end());
        r->hasCurve = true;
    }
}

// Ignored after the start and inside a sequence, so a child's delay has to be set before it is put
// in. Negative and non-finite values become 0.
void TweenHandle::SetDelayImpl(double seconds) const {
    TweenDetail::Record* r = Resolve();
    if (!r || r->started || r->parent != TweenDetail::kNone) return;
    r->delay = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    // Must stay in step with delay: a delay of 0 counts as already waited out.
    r->delayDone = r->delay <= 0;
}

// Stores -1 for any negative count and at least 1 otherwise, so 0 plays once.
void TweenHandle::SetLoopsImpl(int loops, LoopType type) const {
    TweenDetail::Record* r = Resolve();
    if (!r || r->started) return;
    // An endless child would leave its sequence without an end, so it is cut to one loop.
    if (loops < 0 && r->parent != TweenDetail::kNone) {
        Console::Warning("A tween without end in a sequence plays one loop");
        loops = 1;
    }
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
}

void TweenHandle::SetTimeDomainImpl(TimeDomain domain) const {
    if (TweenDetail::Record* r = Resolve()) r->domain = domain;
}

// Also closed once From() has been applied, since From() has by then used the flag to work out its
// values.
void TweenHandle::SetRelativeImpl(bool relative) const {
    TweenDetail::Record* r = Resolve();
    if (r && !r->started && !r->fromApplied) r->relative = relative;
}

// Inside a sequence only switching it off is accepted; switching it on warns and leaves the record
// as it was.
void TweenHandle::SetSpeedBasedImpl(bool speedBased) const {
    TweenDetail::Record* r = Resolve();
    if (!r || r->started) return;
    if (speedBased && r->parent != TweenDetail::kNone) {
        Console::Warning("A speed-based tween in a sequence takes its speed as its duration");
        return;
    }
    // A sequence has no single distance from which a speed could give a duration.
    if (r->kind == TweenDetail::Kind::Sequence) return;
    r->speedBased = speedBased;
}

// Unlike delay and loops, this can be changed while the tween plays.
void TweenHandle::SetAutoKillImpl(bool autoKill) const {
    if (TweenDetail::Record* r = Resolve()) r->autoKill = autoKill;
}

void TweenHandle::SetIdImpl(const TweenId& id) const {
    if (TweenDetail::Record* r = Resolve()) r->id.Assign(id);
}

void TweenHandle::SetTargetImpl(Object* target) const {
    if (Resolve()) Manager()->SetTarget(index_, target);
}

// There is one slot for each kind, so a second function of the same kind replaces the first
// instead of joining it.
void TweenHandle::SetCallbackImpl(Callback which, std::function<void()> fn) const {
    TweenDetail::Record* r = Resolve();
    if (!r) return;
    switch (which) {
        case Callback::Start: r->onStart = std::move(fn); break;
        case Callback::Update: r->onUpdate = std::move(fn); break;
        case Callback::StepComplete: r->onStepComplete = std::move(fn); break;
        case Callback::Complete: r->onComplete = std::move(fn); break;
        case Callback::Kill: r->onKill = std::move(fn); break;
    }
}

// Takes effect at once, so SetRelative has to come before it in a chain.
Tween& Tween::From() {
    if (Resolve()) Manager()->From(index_);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenDetail::Record* r = Resolve()) r->snapping = snapping;
    return *this;
}

Tween& Tween::SetRandomSource(std::function<float()> source) {
    if (TweenDetail::Record* r = Resolve()) r->random = std::move(source);
    return *this;
}

// Calling this is also what turns facing along the path on. The lower bound keeps the point ahead
// apart from the current one, as a look-ahead of 0 would give no direction.
Tween& Tween::SetLookAhead(float lookAhead) {
    if (TweenDetail::Record* r = Resolve()) {
        r->orient = true;
        r->lookAhead = std::isfinite(lookAhead) ? std::clamp(lookAhead, 0.0001f, 1.0f) : 0.01f;
    }
    return *this;
}

namespace {

// Checks that the tween is live and the id is not 0; the callers compare the two manager ids
// themselves.
bool SameManager(const TweenHandle& a, uint32_t manager) { return a.IsActive() && manager != 0; }

}  // namespace

// The manager ids must match because index_ only has meaning within one manager's records. A dead
// sequence ignores the call silently; a live one warns about an unusable tween.
Sequence& Sequence::Append(const TweenHandle& tween) {
    if (Resolve() && tween.manager_ == manager_ && SameManager(tween, manager_))
        Manager()->Append(index_, tween.index_);
    else if (Resolve()) Console::Warning("Only a live tween of the same world can go into a sequence");
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (Resolve() && tween.manager_ == manager_ && SameManager(tween, manager_)) Manager()->Join(index_, tween.index_);
    else if (Resolve()) Console::Warning("Only a live tween of the same world can go into a sequence");
    return *this;
}

// Same conditions as Append; a time that is not finite places the tween at 0.
Sequence& Sequence::Insert(double seconds, const TweenHandle& tween) {
    if (Resolve() && tween.manager_ == manager_ && SameManager(tween, manager_))
        Manager()->Insert(index_, std::isfinite(seconds) ? seconds : 0, tween.index_);
    else if (Resolve()) Console::Warning("Only a live tween of the same world can go into a sequence");
    return *this;
}

// A length that is not finite adds a wait of 0; a negative one is passed on to the manager
// unchanged.
Sequence& Sequence::AppendInterval(double seconds) {
    if (Resolve()) Manager()->AppendInterval(index_, std::isfinite(seconds) ? seconds : 0);
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    if (Resolve()) Manager()->PrependInterval(index_, std::isfinite(seconds) ? seconds : 0);
    return *this;
}

// The callback is moved on to the manager; if the sequence is gone it is dropped without being
// run.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Resolve()) Manager()->AppendCallback(index_, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> callback) {
    if (Resolve()) Manager()->InsertCallback(index_, std::isfinite(seconds) ? seconds : 0, std::move(callback));
    return *this;
}

}  // namespace Engine
