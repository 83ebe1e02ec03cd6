/*
 * Stores tweens and sequences as reusable records and moves them on each Update. Update works out
 * a record's new position in seconds; Drive passes it to MoveTo, which writes a value through
 * ApplyValue or walks a sequence's timeline, where Segment calls MoveTo again for the nested
 * tweens. Callbacks run in the middle of this and may kill records, so the code checks Alive after
 * them and stops when the record is gone. A killed record keeps its slot and its callbacks until
 * Compact, at the end of Update, clears it for reuse.
 */
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/Console.hpp"
#include "engine/World.hpp"

namespace Engine {

using TweenDetail::Kind;
using TweenDetail::kNone;
using TweenDetail::kTimeEpsilon;
using TweenDetail::State;

namespace {

// The length of a tween without end. Segment also passes it to MoveTo to mean "to the very end",
// which MoveTo clamps to the real total.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Nested sequences deeper than this still work; the scratch space for them is made on demand.
constexpr size_t kReservedDepths = 8;
constexpr size_t kReservedBreakpoints = 64;

// The manager with id n sits in slot n - 1. Slots are set to null but never erased, so an old id
// cannot come to mean another manager.
std::vector<TweenManager*>& Managers() {
    // Never destroyed: handles kept in static stores may still ask after a manager at exit.
    static auto* managers = new std::vector<TweenManager*>;
    return *managers;
}

/// Increments while a record moves, so that a Complete asked from one of its own callbacks
/// waits until the move is done.
struct BusyGuard {
    explicit BusyGuard(TweenDetail::Record& r) : record(r) { ++record.busy; }
    ~BusyGuard() { --record.busy; }
    TweenDetail::Record& record;
};

/// An angle difference brought into -180 .. 180.
float ShortestTurn(float degrees) {
    // fmod keeps the sign and stays within one full turn, so one correction is enough: 350 becomes
    // -10, -270 becomes 90, and 540 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The number of loops to play, or -1 for no end. A count of 0 plays once.
int LoopCount(const TweenDetail::Record& r) { return r.loops < 0 ? -1 : std::max(1, r.loops); }

}  // namespace

// ---------------------------------------------------------------- accessor

TweenValue TweenDetail::Accessor::Get() const {
    // The plain function pair goes before the std::function one. An accessor with neither reads as
    // a default value, and Set then does nothing.
    if (get) return get(object, context);
    return getFunction ? getFunction() : TweenValue{};
}

void TweenDetail::Accessor::Set(const TweenValue& value) const {
    if (set) set(object, context, value);
    else if (setFunction) setFunction(value);
}

// Emptying the two std::function members also releases whatever they captured.
void TweenDetail::Accessor::Reset() {
    get = nullptr;
    set = nullptr;
    object = nullptr;
    context = nullptr;
    getFunction = nullptr;
    setFunction = nullptr;
}

// ---------------------------------------------------------------- manager

TweenManager::TweenManager(World& world) : world_(world) {
    auto& table = Managers();
    table.push_back(this);
    // Ids begin at 1, which leaves 0 free to mean no manager; Lookup relies on this.
    id_ = static_cast<uint32_t>(table.size());
    breakpoints_.resize(kReservedDepths);
    for (auto& b : breakpoints_) b.reserve(kReservedBreakpoints);
    active_.reserve(64);
    killed_.reserve(64);
}

TweenManager::~TweenManager() { Managers()[id_ - 1] = nullptr; }

TweenManager* TweenManager::Lookup(uint32_t id) {
    auto& table = Managers();
    if (id == 0 || id > table.size()) return nullptr;
    return table[id - 1];
}

// The generation tells a record's present use from earlier ones: KillRecord raises it, so handles
// from before fail here even after the slot is used again. Nested records are found too, though
// Controllable refuses them.
TweenManager::Record* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    Record& r = records_[index];
    if (r.generation != generation) return nullptr;
    if (r.state != State::Active && r.state != State::Nested) return nullptr;
    return &r;
}

const TweenManager::Record* TweenManager::Find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Find(index, generation);
}

bool TweenManager::Alive(uint32_t index, uint32_t generation) const { return Find(index, generation) != nullptr; }

// A nested tween takes no orders of its own, since its sequence decides where it stands.
bool TweenManager::Controllable(uint32_t index) const {
    return index < records_.size() && records_[index].state == State::Active;
}

// Leaves state and generation alone. The caller sets the state, and putting the generation back
// would let old handles match again. A field added to the record needs its default here, or a
// reused slot carries over the value of its last tween.
void TweenManager::Reset(Record& r) {
    r.kind = Kind::Value;
    r.delay = 0;
    r.duration = 0;
    r.loops = 1;
    r.loopType = LoopType::Restart;
    r.domain = TimeDomain::Scaled;
    r.ease = Ease::Default;
    r.overshoot = kDefaultOvershoot;
    r.period = 0;
    r.hasCurve = false;
    r.curve.keys.clear();
    r.autoKill = true;
    r.relative = false;
    r.speedBased = false;
    r.fromApplied = false;
    r.snapping = false;
    r.playing = true;
    r.backwards = false;
    r.started = false;
    r.complete = false;
    r.delayDone = false;
    r.requestComplete = false;
    r.requestKill = false;
    r.busy = 0;
    r.elapsedDelay = 0;
    r.position = 0;
    r.onStart = nullptr;
    r.onUpdate = nullptr;
    r.onStepComplete = nullptr;
    r.onComplete = nullptr;
    r.onKill = nullptr;
    r.id.Clear();
    r.target.Reset();
    r.hasTarget = false;
    r.parent = kNone;
    r.accessor.Reset();
    r.dims = 1;
    r.mask = kChannelsAll;
    r.angle = false;
    r.rotateMode = RotateMode::Shortest;
    r.given = r.start = r.end = r.change = TweenValue{};
    r.vibrato = 10;
    r.elasticity = 1;
    r.randomness = 90;
    r.fadeOut = true;
    r.shakeSegment = -1;
    r.shakeAngle = 0;
    r.shakeFrom = r.shakeTo = TweenValue{};
    r.random = nullptr;
    r.jumpPower = 0;
    r.jumps = 1;
    r.waypoints.clear();
    r.pathPoints.clear();
    r.pathType = PathType::Linear;
    r.pathMode = PathMode::Full3D;
    r.resolution = 10;
    r.orient = false;
    r.lookAhead = 0.01f;
    r.rotation.Reset();
    r.items.clear();
    r.length = 0;
    r.lastInsert = 0;
    // Before time 0, which means that nothing on the timeline has happened yet, items at 0
    // included.
    r.timeline = -1;
}

// Takes a free slot before making a new one. The record goes at the end of active_, so one created
// by a callback during Update first moves in the next Update.
uint32_t TweenManager::Create(Kind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        records_.emplace_back();
        index = static_cast<uint32_t>(records_.size() - 1);
        // With room for every record in both lists, killing and compacting need not allocate in
        // the middle of a frame.
        free_.reserve(records_.size());
        killed_.reserve(records_.size());
    }
    Record& r = records_[index];
    Reset(r);
    r.state = State::Active;
    r.kind = kind;
    active_.push_back(index);
    return index;
}

// Only grows the store. Asking for 200 tweens and 50 sequences makes 250 records when there are
// none and adds nothing when there are already that many. The first 50 new ones get room for
// items.
void TweenManager::SetCapacity(size_t tweens, size_t sequences) {
    const size_t wanted = tweens + sequences;
    size_t made = 0;
    while (records_.size() < wanted) {
        records_.emplace_back();
        if (made++ < sequences) records_.back().items.reserve(8);
        free_.reserve(records_.size());
        free_.push_back(static_cast<uint32_t>(records_.size() - 1));
    }
    killed_.reserve(records_.size());
    active_.reserve(wanted);
}

void TweenManager::SetRandomSource(std::function<float()> source) { random_ = std::move(source); }

// The record's own source goes first, then the manager's, then the built-in engine.
float TweenManager::NextRandom(const Record& r) {
    float v;
    if (r.random) v = r.random();
    else if (random_) v = random_();
    else v = static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    // Written as a negation so that a NaN from a custom source also becomes 0.
    if (!(v >= 0)) v = 0;
    return std::min(v, 1.0f);
}

// Returns whether the record still lives after the callback, and callers must leave it alone when
// the answer is false. An exception is logged and goes no further, so one bad callback does not
// stop the other tweens.
bool TweenManager::Invoke(uint32_t index, uint32_t generation, const std::function<void()>& callback) {
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            Console::Error(std::string("A tween callback failed: ") + e.what());
        } catch (...) { Console::Error("A tween callback failed: unknown exception"); }
    }
    return Alive(index, generation);
}

// ---------------------------------------------------------------- timing

double TweenManager::SequenceLength(const Record& r) const {
    // Begins from the stored length, which holds intervals that no item stands for.
    double length = r.length;
    for (const auto& it : r.items) {
        if (it.tween == kNone) {
            length = std::max(length, it.start);
            continue;
        }
        // Asks the nested tween again instead of using it.end, because a nested sequence may have
        // taken more items since it was inserted.
        length = std::max(length, it.start + DurationOf(records_[it.tween], true));
    }
    return length;
}

// A sequence that has not started is measured from its items, a started one has its length fixed.
// Two seconds in three loops give 6. A nested tween without end counts as one loop, since the
// sequence around it needs a finite length.
double TweenManager::DurationOf(const Record& r, bool includeLoops) const {
    const double one = (r.kind == Kind::Sequence && !r.started) ? SequenceLength(r) : r.duration;
    if (!includeLoops) return one;
    if (r.loops < 0) return r.parent != kNone ? one : kInfinity;
    return one * std::max(1, r.loops);
}

// Only meaningful once the record has started: before that, the duration of a sequence is not yet
// worked out, and that of a speed-based tween still holds its speed.
double TweenManager::TotalOf(const Record& r) const {
    if (r.loops < 0) return kInfinity;
    return r.duration * std::max(1, r.loops);
}

// A curve wins over the named ease. Ease::Default means linear for a sequence, so that the tweens
// inside are not eased twice, and kDefaultEase for the rest.
float TweenManager::EaseOf(const Record& r, float t) const {
    if (r.hasCurve) return Easing::Evaluate(r.curve, t);
    Ease e = r.ease;
    if (e == Ease::Default) e = r.kind == Kind::Sequence ? Ease::Linear : kDefaultEase;
    return Easing::Evaluate(e, t, r.overshoot, r.period);
}

bool TweenManager::IsPlaying(const Record& r) const {
    // A nested tween plays when the outermost sequence around it does.
    const Record* top = &r;
    while (top->state == State::Nested && top->parent != kNone) top = &records_[top->parent];
    if (top->state != State::Active) return false;
    return top->playing && !(top->complete && !top->backwards);
}

// ---------------------------------------------------------------- update

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    updating_ = true;
    // The count is taken once and the list is walked by index, because callbacks may add tweens,
    // which can move the list's storage. Killed records stay in place until Compact, so indices
    // hold.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        Record& r = records_[index];
        if (r.state != State::Active || !r.playing) continue;
        // A completed tween that was kept waits here until it is played backwards or restarted.
        if (r.complete && !r.backwards) continue;
        if (r.hasTarget && !r.target.Get()) {
            // Its object is gone: nothing of it may be touched, its callbacks included.
            KillRecord(index, false);
            continue;
        }
        float dt = r.domain == TimeDomain::Scaled ? scaledDelta : unscaledDelta;
        if (!(dt > 0)) {
            // A tween of no length (an empty sequence) is done at its first update, even in a
            // stopped game; anything else holds.
            if (!r.started && r.delay <= 0 && DurationOf(r, true) <= 0) Drive(index, 0, true);
            continue;
        }
        const uint32_t generation = r.generation;
        if (!r.delayDone) {
            r.elapsedDelay += dt;
            if (r.elapsedDelay + kTimeEpsilon < r.delay) continue;
            // What is left of the frame after the delay goes into the move. With a delay of 0.5
            // and 0.48 elapsed, a frame of 0.05 leaves 0.03.
            dt = static_cast<float>(std::max(0.0, r.elapsedDelay - r.delay));
            r.delayDone = true;
        }
        if (!r.started && !Start(index, true)) continue;
        if (!Alive(index, generation)) continue;
        const double total = TotalOf(r);
        double target = r.backwards ? r.position - dt : r.position + dt;
        // A position within kTimeEpsilon of an end counts as that end, so rounding in the summed
        // frame times cannot leave a tween just short of completion for another frame.
        if (!r.backwards && target + kTimeEpsilon >= total) target = total;
        if (r.backwards && target - kTimeEpsilon <= 0) target = 0;
        Drive(index, target, true);
        // Back at the start the tween only stops. Auto-kill applies to reaching the end forwards,
        // so it can be played again.
        if (Alive(index, generation) && r.backwards && r.position <= 0) r.playing = false;
    }
    updating_ = false;
    Compact();
}

// Drops from active_ whatever is no longer active, nested tweens included, and keeps the order of
// the rest. Killed slots must leave active_ before Create can hand them out again, or one index
// would stand in the list twice and be moved twice per frame.
void TweenManager::Compact() {
    size_t w = 0;
    for (size_t i = 0; i < active_.size(); ++i)
        if (records_[active_[i]].state == State::Active) active_[w++] = active_[i];
    active_.resize(w);
    for (uint32_t index : killed_) {
        Record& r = records_[index];
        Reset(r);
        r.state = State::Free;
        free_.push_back(index);
    }
    killed_.clear();
}

// Moves a record, then does what its callbacks asked for while it was busy. Completion goes before
// the kill, so that Kill with complete still shows the end value and runs onComplete.
void TweenManager::Drive(uint32_t index, double position, bool fire) {
    Record& r = records_[index];
    const uint32_t generation = r.generation;
    if (!MoveTo(index, position, fire)) return;
    // A loop, because the callbacks of the completing move may ask for something again.
    while (Alive(index, generation) && (r.requestComplete || r.requestKill)) {
        if (r.requestComplete) {
            r.requestComplete = false;
            if (!r.complete) {
                // A tween without end ends with its current loop: that loop becomes its last.
                if (r.loops < 0)
                    r.loops = r.duration > 0 ? static_cast<int>(std::floor(r.position / r.duration)) + 1 : 1;
                if (!MoveTo(index, TotalOf(r), true)) return;
            }
        }
        if (r.requestKill) {
            r.requestKill = false;
            KillRecord(index, true);
            return;
        }
    }
    if (Alive(index, generation) && r.complete && !r.backwards && r.state == State::Active) Finish(index);
}

// Without auto-kill the record stays complete at its end, ready to be played backwards or
// restarted.
void TweenManager::Finish(uint32_t index) {
    Record& r = records_[index];
    r.playing = false;
    if (r.autoKill) KillRecord(index, true);
}

// Start values are read here and not at creation, so a tween begins from where its object is once
// the delay has passed. With fire false, onStart is not called. Returns false when onStart killed
// the record.
bool TweenManager::Start(uint32_t index, bool fire) {
    Record& r = records_[index];
    const uint32_t generation = r.generation;
    r.started = true;
    r.delayDone = true;
    switch (r.kind) {
        case Kind::Sequence: {
            // The ends stored at insertion may be out of date if a nested sequence has grown
            // since. They are fixed now, and Insert refuses further items once the sequence has
            // started.
            for (auto& it : r.items)
                if (it.tween != kNone) it.end = it.start + DurationOf(records_[it.tween], true);
            r.duration = SequenceLength(r);
            r.timeline = -1;
            break;
        }
        case Kind::Path: {
            const Vec3 here = r.accessor.Get().ToVec3();
            r.pathPoints.clear();
            r.pathPoints.push_back(here);
            // Relative waypoints all count from the starting place, not from one another: from x =
            // 1, waypoints 2 and 3 give 3 and 4.
            for (const Vec3& w : r.waypoints) r.pathPoints.push_back(r.relative ? here + w : w);
            const bool planar = r.pathMode == PathMode::SideScroller2D;
            r.path.Build(r.pathType, r.resolution, r.pathPoints.data(), r.pathPoints.size(), planar);
            // Until here the duration of a speed-based tween holds its speed. A path of length 10
            // at speed 5 takes 2 seconds, and a speed of 0 finishes at once.
            if (r.speedBased) r.duration = r.duration > 0 ? r.path.Length() / r.duration : 0;
            break;
        }
        case Kind::Punch:
        case Kind::Shake:
            r.start = r.accessor.Get();
            // Forgets earlier shakes, so ShakeOffset draws new ones from the first segment.
            r.shakeSegment = -1;
            break;
        case Kind::Value:
        case Kind::Jump: {
            // After From, start and end are already set and the object stands at the start, so
            // reading it again would lose the end value. Only the change is still missing.
            if (!r.fromApplied) {
                const TweenValue here = r.accessor.Get();
                r.start = here;
                for (int c = 0; c < 4; ++c) r.end[c] = r.relative ? here[c] + r.given[c] : r.given[c];
                // From 350 to 10 the difference of -340 becomes a turn of 20, so the end is stored
                // as 370 and the angle runs on upwards.
                if (r.angle && r.rotateMode == RotateMode::Shortest && !r.relative)
                    r.end[0] = r.start[0] + ShortestTurn(r.end[0] - r.start[0]);
            }
            for (int c = 0; c < 4; ++c) r.change[c] = r.end[c] - r.start[c];
            if (r.speedBased) {
                // The straight distance over the channels the tween really drives: changes of 3
                // and 4 make 5, which at a speed of 10 takes half a second.
                double distance = 0;
                for (int c = 0; c < r.dims; ++c)
                    if (r.mask & (1 << c)) distance += static_cast<double>(r.change[c]) * r.change[c];
                distance = std::sqrt(distance);
                r.duration = r.duration > 0 ? distance / r.duration : 0;
            }
            break;
        }
    }
    if (!fire) return true;
    return Invoke(index, generation, r.onStart);
}

// Takes a record to a position in seconds counted over all its loops, starting it if needed.
// Values are written even when fire is false; only the callbacks are held back. Returns false when
// the record died on the way, after which the caller must not go on with it.
bool TweenManager::MoveTo(uint32_t index, double position, bool fire) {
    Record& r = records_[index];
    const uint32_t generation = r.generation;
    if (!r.started && !Start(index, fire)) return false;
    if (!Alive(index, generation)) return false;
    BusyGuard busy(r);
    const double total = TotalOf(r);
    position = std::clamp(position, 0.0, total);
    const double old = r.position;
    if (r.kind == Kind::Sequence) {
        if (!MoveSequence(index, old, position, fire)) return false;
    } else {
        ApplyValue(r, position);
    }
    // Stored before this record's own callbacks run, so that they see the new position.
    r.position = position;

    // No movement counts as forward, which lets a tween of no length complete at position 0.
    const bool forward = position >= old;
    const bool finite = std::isfinite(total);
    const bool becameComplete = forward && finite && !r.complete && position >= total;
    // Going back from the end makes it possible to complete again, with onComplete called once
    // more.
    if (!forward && position < total) r.complete = false;
    int crossed = 0;
    if (forward) {
        const double d = r.duration;
        if (d > 0) {
            // Counts the loops finished at a position. With a duration of 1, a move from 0.5 to
            // 2.2 finishes 2 - 0 = 2 loops. At the total the loop count is used directly, because
            // the division might round to one less.
            auto done = [&](double p) {
                if (finite && p >= total) return static_cast<double>(LoopCount(r));
                return std::floor(p / d);
            };
            crossed = static_cast<int>(done(position) - done(old));
        } else if (becameComplete) {
            crossed = LoopCount(r);
        }
    }
    if (becameComplete) r.complete = true;
    if (!fire) return true;
    // The order is update, then one step per finished loop, then completion. Any of them may kill
    // the record, which ends the row.
    if (!Invoke(index, generation, r.onUpdate)) return false;
    for (int i = 0; i < crossed; ++i)
        if (!Invoke(index, generation, r.onStepComplete)) return false;
    if (becameComplete && !Invoke(index, generation, r.onComplete)) return false;
    return true;
}

// ---------------------------------------------------------------- values

void TweenManager::WriteValue(Record& r, const TweenValue& value) {
    // With 3 channels this is binary 111. If the mask covers them all, the value is written
    // straight away; otherwise the current value is read first, so that other code can go on
    // changing the channels this tween does not drive.
    const uint8_t all = static_cast<uint8_t>((1 << r.dims) - 1);
    if ((r.mask & all) == all) {
        r.accessor.Set(value);
        return;
    }
    TweenValue current = r.accessor.Get();
    for (int c = 0; c < r.dims; ++c)
        if (r.mask & (1 << c)) current[c] = value[c];
    r.accessor.Set(current);
}

// Splits the time into n segments, each moving in a line from one random offset to the next. With
// a vibrato of 10, t = 0.25 lies halfway through segment 2. The current pair of offsets is kept in
// the record, so frames within one segment agree.
TweenValue TweenManager::ShakeOffset(Record& r, float t) {
    const int n = std::max(2, r.vibrato);
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
    // At t = 1 the product is n itself, which still belongs to the last segment.
    const int segment = std::min(n - 1, static_cast<int>(std::floor(x)));
    const float local = x - static_cast<float>(segment);
    if (segment < r.shakeSegment) r.shakeSegment = -1;  // going back: draw the shakes again
    // Segments skipped by a long frame are drawn too, since each angle builds on the one before.
    while (r.shakeSegment < segment) {
        ++r.shakeSegment;
        const int point = r.shakeSegment + 1;  // the shake this segment moves to
        r.shakeFrom = r.shakeSegment == 0 ? TweenValue{} : r.shakeTo;
        if (point >= n) {
            r.shakeTo = TweenValue{};  // the last segment goes back to the start
            continue;
        }
        if (point == 1) r.shakeAngle = NextRandom(r) * 360.0f;
        else  // mostly to the other side, turned by up to `randomness` degrees either way
            r.shakeAngle += 180.0f + (NextRandom(r) * 2 - 1) * std::clamp(r.randomness, 0.0f, 180.0f);
        // With 10 segments and fadeOut, the first shake has 0.9 of the strength and the ninth 0.1.
        const float magnitude = r.fadeOut ? static_cast<float>(n - point) / static_cast<float>(n) : 1.0f;
        const float a = r.shakeAngle * Deg2Rad;
        const float c = std::cos(a), s = std::sin(a);
        r.shakeTo = TweenValue(r.given[0] * c * magnitude, r.given[1] * s * magnitude, r.given[2] * s * magnitude,
                               r.given[3] * c * magnitude);
    }
    TweenValue out;
    for (int c = 0; c < 4; ++c) out[c] = r.shakeFrom[c] + (r.shakeTo[c] - r.shakeFrom[c]) * local;
    return out;
}

// Turns a position into a loop number and a fraction of that loop, eases the fraction and writes
// the value for the record's kind.
void TweenManager::ApplyValue(Record& r, double position) {
    const double d = r.duration;
    const int loops = LoopCount(r);
    int loop = 0;
    double fraction = 1;
    // With a duration of 2 and 3 loops, position 5 is loop 2 at 0.5. Position 6 takes the other
    // branch and is loop 2 at 1, where the division would give the start of a fourth loop. A
    // duration of 0 goes there too, which avoids dividing by it.
    if (d > 0 && !(loops > 0 && position >= d * loops)) {
        loop = static_cast<int>(std::floor(position / d));
        fraction = std::clamp((position - loop * d) / d, 0.0, 1.0);
    } else {
        loop = loops > 0 ? loops - 1 : 0;
    }
    // Odd loops run back, so a yoyo with an even number of loops ends at its start value.
    if (r.loopType == LoopType::Yoyo && (loop & 1)) fraction = 1 - fraction;
    const float t = static_cast<float>(fraction);
    const float e = EaseOf(r, t);
    // Adds the whole change once per finished loop: from 0 by 10, halfway through loop 2 is 25
    // with a linear ease. Only the plain value kind uses it.
    const float repeat = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;

    TweenValue v;
    switch (r.kind) {
        case Kind::Value:
            // The very end is written as given, not as start + change (which may round off it).
            if (e == 1)
                for (int c = 0; c < 4; ++c) v[c] = r.end[c] + r.change[c] * repeat;
            else
                for (int c = 0; c < 4; ++c) v[c] = r.start[c] + r.change[c] * (e + repeat);
            break;
        case Kind::Jump: {
            for (int c = 0; c < 4; ++c) v[c] = e == 1 ? r.end[c] : r.start[c] + r.change[c] * e;
            // Each hop is a parabola, 0 at both ends and 1 in the middle, added to the second
            // channel on top of the straight move. With 2 jumps and e = 0.25, p is 0.5 and the
            // full jumpPower is added.
            const float hops = e * static_cast<float>(std::max(1, r.jumps));
            const float p = hops - std::floor(hops);
            v[1] += r.jumpPower * 4 * p * (1 - p);
            break;
        }
        case Kind::Punch: {
            // One full sine wave per vibrato, shrinking to nothing as e nears 1, so the value
            // returns to its start. Elasticity scales only the swings to the far side: 0 removes
            // them, 1 leaves them whole.
            const float wave = std::sin(2 * Pi * static_cast<float>(std::max(1, r.vibrato)) * e);
            const float swing = (wave >= 0 ? wave : wave * std::clamp(r.elasticity, 0.0f, 1.0f)) * (1 - e);
            for (int c = 0; c < 4; ++c) v[c] = r.start[c] + r.given[c] * swing;
            break;
        }
        case Kind::Shake: {
            const TweenValue off = ShakeOffset(r, e);
            for (int c = 0; c < 4; ++c) v[c] = r.start[c] + off[c];
            break;
        }
        case Kind::Path: {
            const Vec3 p = r.path.PointAt(e);
            v = TweenValue(p);
            if (r.orient && r.rotation.IsSet() && r.path.Length() > 0) {
                const float ahead = std::max(1e-4f, r.lookAhead);
                // The direction is taken towards a point slightly ahead. At the end of the path
                // that point is the same one, so the code looks from slightly behind instead.
                Vec3 from = p, to = r.path.PointAt(std::min(1.0f, e + ahead));
                if ((to - from).Length() < 1e-6f) {
                    from = r.path.PointAt(std::max(0.0f, e - ahead));
                    to = p;
                }
                const Vec3 dir = to - from;
                // Without a direction in the x-y plane there is no angle, and the rotation stays
                // as it was.
                if (dir.x * dir.x + dir.y * dir.y > 1e-12f)
                    r.rotation.Set(TweenValue(std::atan2(dir.y, dir.x) * Rad2Deg));
            }
            break;
        }
        // A sequence has no value of its own; its nested tweens write theirs.
        case Kind::Sequence: return;
    }
    if (r.snapping)
        for (int c = 0; c < r.dims; ++c) v[c] = std::round(v[c]);
    WriteValue(r, v);
}

// ---------------------------------------------------------------- sequences

bool TweenManager::MoveSequence(uint32_t index, double from, double to, bool fire) {
    Record& s = records_[index];
    const double d = s.duration;
    if (!(d > 0)) {
        // A timeline of no length: everything on it happens at once, going forward.
        if (to >= from && s.timeline < 0) return ProcessTimeline(index, 0, fire);
        return true;
    }
    const int loops = LoopCount(s);
    // The exact end belongs to the last loop, as in ApplyValue. With a length of 3 and 2 loops,
    // position 3 is loop 1 at 0, and position 6 is loop 1 at 3.
    auto split = [&](double p, int& loop, double& local) {
        if (loops > 0 && p >= d * loops) {
            loop = loops - 1;
            local = d;
            return;
        }
        loop = static_cast<int>(std::floor(p / d));
        local = std::max(0.0, p - loop * d);
    };
    int fromLoop, toLoop;
    double fromLocal, toLocal;
    split(from, fromLoop, fromLocal);
    split(to, toLoop, toLocal);
    const bool yoyo = s.loopType == LoopType::Yoyo;
    if (to >= from) {
        for (int loop = fromLoop; loop < toLoop; ++loop) {
            if (!AdvanceLoop(index, loop, d, fire)) return false;
            // A yoyo skips this, because its next loop runs the timeline back from where it
            // stands.
            if (!yoyo) {
                // The next loop starts from the beginning: put everything back, quietly.
                if (!ProcessTimeline(index, 0, false)) return false;
                // Not 0, or a callback at the very start would not run in the next loop.
                s.timeline = -1;
            }
        }
        return AdvanceLoop(index, toLoop, toLocal, fire);
    }
    for (int loop = fromLoop; loop > toLoop; --loop) {
        if (!AdvanceLoop(index, loop, 0, fire)) return false;
        // The previous loop ends at d, so the timeline goes there quietly before it is run back in
        // turn.
        if (!yoyo && !ProcessTimeline(index, d, false)) return false;
    }
    return AdvanceLoop(index, toLoop, toLocal, fire);
}

// Changes a time within one loop into a time on the timeline, applying yoyo and the sequence's
// ease. In an odd yoyo loop of a 4-second sequence, local time 1 becomes 3. MoveSequence has
// already made sure that the duration is above 0.
bool TweenManager::AdvanceLoop(uint32_t index, int loop, double local, bool fire) {
    Record& s = records_[index];
    const double d = s.duration;
    double fraction = std::clamp(local / d, 0.0, 1.0);
    if (s.loopType == LoopType::Yoyo && (loop & 1)) fraction = 1 - fraction;
    double time;
    // Both ends are set exactly, so items placed there are reached whatever the ease returns. An
    // ease that overshoots is clamped below and cannot leave the timeline.
    if (fraction >= 1) time = d;
    else if (fraction <= 0) time = 0;
    else if (!s.hasCurve && (s.ease == Ease::Default || s.ease == Ease::Linear)) time = d * fraction;  // exact
    else time = std::clamp(d * EaseOf(s, static_cast<float>(fraction)), 0.0, d);
    return ProcessTimeline(index, time, fire);
}

// Brings the timeline to `to` in steps. With a tween from 1 to 2, a move from 0.5 to 2.5 runs as
// 0.5 to 1, 1 to 2 and 2 to 2.5. Returns false once the sequence is dead.
bool TweenManager::ProcessTimeline(uint32_t index, double to, bool fire) {
    Record& s = records_[index];
    const uint32_t generation = s.generation;
    const double from = s.timeline;
    if (to == from) return true;
    const size_t depth = static_cast<size_t>(depth_);
    // One scratch list per nesting depth, because a nested sequence comes through here while the
    // outer one is still going over its own stops.
    if (breakpoints_.size() <= depth) breakpoints_.resize(depth + 1);
    ++depth_;
    // Lowers the depth again on the early returns too.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{depth_};

    // Every moment strictly between `from` and `to` at which something on the timeline starts
    // or ends: the move stops at each, in time order, so that callbacks and nested tweens
    // happen in the order of their times even within one frame.
    auto& points = breakpoints_[depth];
    points.clear();
    const double lo = std::min(from, to), hi = std::max(from, to);
    auto add = [&](double t) {
        if (t > lo && t < hi) points.push_back(t);
    };
    for (const auto& it : s.items) {
        add(it.start);
        if (it.tween != kNone) add(it.end);
    }
    if (to > from) std::sort(points.begin(), points.end());
    else std::sort(points.begin(), points.end(), [](double a, double b) { return a > b; });
    points.erase(std::unique(points.begin(), points.end()), points.end());

    double a = from;
    // Looks the list up anew on each pass: a nested sequence may have enlarged breakpoints_ and so
    // moved its elements, which would leave `points` dangling.
    for (size_t i = 0; i < breakpoints_[depth].size(); ++i) {
        const double b = breakpoints_[depth][i];
        if (!Segment(index, a, b, fire)) return false;
        s.timeline = b;
        a = b;
    }
    if (!Segment(index, a, to, fire)) return false;
    if (!Alive(index, generation)) return false;
    s.timeline = to;
    return true;
}

// Plays one step between two neighbouring stops. Forwards it covers the times after a up to and
// including b, backwards those from b up to but not including a. A callback at 1 therefore runs in
// the step 0.5 to 1 and not again in 1 to 2.
bool TweenManager::Segment(uint32_t index, double a, double b, bool fire) {
    Record& s = records_[index];
    const uint32_t generation = s.generation;
    const size_t n = s.items.size();
    if (b > a) {
        for (size_t i = 0; i < n; ++i) {
            const TweenDetail::SequenceItem& it = s.items[i];
            // Items are sorted by start, so nothing later can be due either.
            if (it.start > b) break;
            if (it.tween == kNone) {
                if (a < it.start && fire && !Invoke(index, generation, it.callback)) return false;
                continue;
            }
            Record& c = records_[it.tween];
            if (c.state != State::Nested) continue;
            // Already taken to its end in an earlier step.
            if (c.started && a >= it.end) continue;
            if (c.hasTarget && !c.target.Get()) continue;  // its object is gone: it does nothing
            // At or past its end it goes exactly to its end (sums of times may round short).
            MoveTo(it.tween, b >= it.end ? kInfinity : std::max(0.0, b - it.start), fire);
            // Only the death of the sequence ends the walk. A nested tween that was killed is
            // skipped by its state. One that completes stays nested, since MoveTo does not go
            // through Finish, and so it can be played back.
            if (!Alive(index, generation)) return false;
        }
        return true;
    }
    // Later items are undone first, so where two tweens drive the same value, the earlier one has
    // the last word.
    for (size_t i = n; i-- > 0;) {
        const TweenDetail::SequenceItem& it = s.items[i];
        if (it.tween == kNone) {
            if (it.start >= b && it.start < a && fire && !Invoke(index, generation, it.callback)) return false;
            continue;
        }
        Record& c = records_[it.tween];
        // A tween that never started has changed nothing that needs undoing.
        if (c.state != State::Nested || !c.started) continue;
        if (it.start >= a || it.end <= b) continue;
        if (c.hasTarget && !c.target.Get()) continue;
        MoveTo(it.tween, b <= it.start ? 0.0 : std::min(b - it.start, it.end - it.start), fire);
        if (!Alive(index, generation)) return false;
    }
    return true;
}

// Places a tween on a timeline and hands control of it to the sequence. Both must not have started
// yet. Returns false with nothing changed when the pair is refused.
bool TweenManager::Insert(uint32_t sequence, double at, uint32_t tween) {
    if (sequence >= records_.size() || tween >= records_.size()) return false;
    Record& s = records_[sequence];
    Record& c = records_[tween];
    if (s.kind != Kind::Sequence || (s.state != State::Active && s.state != State::Nested)) return false;
    if (s.started) {
        Console::Warning("A sequence that has started takes no more steps");
        return false;
    }
    if (c.state != State::Active || c.started || tween == sequence) {
        Console::Warning("Only a tween that has not started and is in no sequence can go into a sequence");
        return false;
    }
    // Walks up through the enclosing sequences; a loop among parents would make the length and
    // update walks endless.
    for (uint32_t p = s.parent; p != kNone; p = records_[p].parent)
        if (p == tween) {
            Console::Warning("A sequence cannot go into itself");
            return false;
        }
    if (c.loops < 0) {
        Console::Warning("A tween without end in a sequence plays one loop");
        c.loops = 1;
    }
    // The sequence needs a length now, but the time a speed-based tween takes is known only at its
    // start, when the distance can be measured.
    if (c.speedBased) {
        Console::Warning("A speed-based tween in a sequence takes its speed as its duration");
        c.speedBased = false;
    }
    // No longer active in its own right, so Update passes it over and Compact takes it off the
    // active list.
    c.state = State::Nested;
    c.parent = sequence;
    c.playing = true;
    TweenDetail::SequenceItem item;
    // The tween's own delay becomes part of its place: inserted at 2 with a delay of 0.5 and a
    // duration of 1, it runs from 2.5 to 3.5.
    item.start = std::max(0.0, at) + std::max(0.0, c.delay);
    item.end = item.start + DurationOf(c, true);
    item.tween = tween;
    // Goes behind items with the same start, so those happen in the order they were added. Segment
    // depends on this sorting.
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), item.start,
                                [](double t, const TweenDetail::SequenceItem& x) { return t < x.start; });
    s.items.insert(pos, std::move(item));
    // Kept without the delay, so that a joined tween lines up with the place asked for.
    s.lastInsert = std::max(0.0, at);
    s.length = std::max(s.length, SequenceLength(s));
    return true;
}

bool TweenManager::Append(uint32_t sequence, uint32_t tween) {
    if (sequence >= records_.size()) return false;
    return Insert(sequence, SequenceLength(records_[sequence]), tween);
}

// Starts together with the last inserted tween. Callbacks and appended intervals do not change
// lastInsert, so they may come in between.
bool TweenManager::Join(uint32_t sequence, uint32_t tween) {
    if (sequence >= records_.size()) return false;
    return Insert(sequence, records_[sequence].lastInsert, tween);
}

bool TweenManager::InsertCallback(uint32_t sequence, double at, std::function<void()> callback) {
    if (sequence >= records_.size()) return false;
    Record& s = records_[sequence];
    if (s.kind != Kind::Sequence || (s.state != State::Active && s.state != State::Nested)) return false;
    if (s.started) {
        Console::Warning("A sequence that has started takes no more steps");
        return false;
    }
    TweenDetail::SequenceItem item;
    // A callback takes no time, and its item has no tween, which is how Segment tells the two
    // apart.
    item.start = item.end = std::max(0.0, at);
    item.callback = std::move(callback);
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), item.start,
                                [](double t, const TweenDetail::SequenceItem& x) { return t < x.start; });
    s.items.insert(pos, std::move(item));
    // A callback placed past the end makes the sequence longer, or it would never be reached.
    s.length = std::max(s.length, std::max(0.0, at));
    return true;
}

bool TweenManager::AppendCallback(uint32_t sequence, std::function<void()> callback) {
    if (sequence >= records_.size()) return false;
    return InsertCallback(sequence, SequenceLength(records_[sequence]), std::move(callback));
}

bool TweenManager::AppendInterval(uint32_t sequence, double seconds) {
    if (sequence >= records_.size()) return false;
    Record& s = records_[sequence];
    if (s.kind != Kind::Sequence || (s.state != State::Active && s.state != State::Nested)) return false;
    if (s.started) {
        Console::Warning("A sequence that has started takes no more steps");
        return false;
    }
    // An interval is no item, only extra length: after 3 seconds of steps, an interval of 1 makes
    // the next Append start at 4.
    s.length = SequenceLength(s) + std::max(0.0, seconds);
    return true;
}

bool TweenManager::PrependInterval(uint32_t sequence, double seconds) {
    if (sequence >= records_.size()) return false;
    Record& s = records_[sequence];
    if (s.kind != Kind::Sequence || (s.state != State::Active && s.state != State::Nested)) return false;
    if (s.started) {
        Console::Warning("A sequence that has started takes no more steps");
        return false;
    }
    // All that is there moves later, lastInsert included, so a Join afterwards still meets the
    // same tween.
    const double shift = std::max(0.0, seconds);
    for (auto& it : s.items) {
        it.start += shift;
        it.end += shift;
    }
    s.length = std::max(s.length + shift, SequenceLength(s));
    s.lastInsert += shift;
    return true;
}

// ---------------------------------------------------------------- control

void TweenManager::Play(uint32_t index) {
    if (Controllable(index)) records_[index].playing = true;
}

void TweenManager::Pause(uint32_t index) {
    if (Controllable(index)) records_[index].playing = false;
}

void TweenManager::PlayForward(uint32_t index) {
    if (!Controllable(index)) return;
    Record& r = records_[index];
    r.backwards = false;
    // A completed tween has nowhere further to go; Restart is the way to see it again.
    r.playing = !r.complete;
}

void TweenManager::PlayBackwards(uint32_t index) {
    if (!Controllable(index)) return;
    Record& r = records_[index];
    r.backwards = true;
    // Nothing to go back over before it has moved.
    r.playing = r.started && r.position > 0;
}

void TweenManager::Restart(uint32_t index, bool includeDelay) {
    if (!Controllable(index)) return;
    Record& r = records_[index];
    // Called from one of the record's own callbacks, this does nothing, because the move under way
    // would overwrite the result.
    if (r.busy) return;
    const uint32_t generation = r.generation;
    // Puts the values back to the start without callbacks. A tween that has not started has
    // written nothing in play yet.
    if (r.started && !MoveTo(index, 0, false)) return;
    if (!Alive(index, generation)) return;
    r.position = 0;
    r.complete = false;
    r.backwards = false;
    r.playing = true;
    r.elapsedDelay = 0;
    r.delayDone = !includeDelay || r.delay <= 0;
    r.shakeSegment = -1;
    r.timeline = -1;  // callbacks at the very start run again
}

// Like Restart, but it stays stopped, and a delay has to pass again before it moves.
void TweenManager::Rewind(uint32_t index) {
    if (!Controllable(index)) return;
    Record& r = records_[index];
    if (r.busy) return;
    const uint32_t generation = r.generation;
    if (r.started && !MoveTo(index, 0, false)) return;
    if (!Alive(index, generation)) return;
    r.position = 0;
    r.complete = false;
    r.playing = false;
    r.elapsedDelay = 0;
    r.delayDone = r.delay <= 0;
    r.shakeSegment = -1;
    r.timeline = -1;
}

void TweenManager::Goto(uint32_t index, double seconds, bool andPlay) {
    if (!Controllable(index)) return;
    Record& r = records_[index];
    if (r.busy) return;
    const uint32_t generation = r.generation;
    if (!r.started && !Start(index, false)) return;
    r.delayDone = true;
    const double to = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    // Moves without update, step or completion callbacks. A position past the end is clamped to it
    // and completes the tween, which with auto-kill also kills it and does call onKill.
    Drive(index, to, false);
    if (!Alive(index, generation)) return;
    r.playing = andPlay && !r.complete;
    // Items at time 0 are to happen when it plays on from here.
    if (r.position <= 0) r.timeline = -1;
}

void TweenManager::Complete(uint32_t index) {
    if (!Controllable(index)) return;
    Record& r = records_[index];
    if (r.busy) {
        // The Drive that is under way picks this up after its move.
        r.requestComplete = true;
        return;
    }
    if (r.complete) return;
    r.requestComplete = true;
    r.delayDone = true;
    // Driving to the present position starts the tween if it has not started; the request set
    // above then takes it to its end.
    Drive(index, r.position, true);
}

void TweenManager::Kill(uint32_t index, bool complete) {
    if (!Controllable(index)) return;
    Record& r = records_[index];
    // Only a kill with completion has to wait for the move to end. A plain kill takes effect at
    // once, and the running move notices through Alive.
    if (complete && r.busy) {
        r.requestComplete = true;
        r.requestKill = true;
        return;
    }
    const uint32_t generation = r.generation;
    if (complete && !r.complete) Complete(index);
    // With auto-kill, completing has already killed the record, and onKill must not run twice.
    if (Alive(index, generation)) KillRecord(index, true);
}

void TweenManager::KillRecord(uint32_t index, bool fireOnKill) {
    Record& r = records_[index];
    if (r.state != State::Active && r.state != State::Nested) return;
    // Nested tweens go with their sequence, silently.
    for (const auto& it : r.items)
        if (it.tween != kNone) KillRecord(it.tween, false);
    // Marked dead before onKill runs, so that a kill asked from that callback finds nothing left
    // to do.
    r.state = State::Killed;
    // Makes existing handles stale. On overflow it skips 0.
    if (++r.generation == 0) r.generation = 1;
    r.playing = false;
    killed_.push_back(index);
    // The callbacks stay stored until the record is reused, so this can run from inside one.
    if (fireOnKill && r.onKill) {
        try {
            r.onKill();
        } catch (const std::exception& e) {
            Console::Error(std::string("A tween callback failed: ") + e.what());
        } catch (...) { Console::Error("A tween callback failed: unknown exception"); }
    }
}

// Turns the tween round: the present value becomes the end and the given one the start. The start
// is written right away, so the object already stands there during a delay. Has no effect once the
// tween has started, or on kinds other than value and jump.
void TweenManager::From(uint32_t index) {
    if (index >= records_.size()) return;
    Record& r = records_[index];
    if (r.started || (r.kind != Kind::Value && r.kind != Kind::Jump)) return;
    if (r.state != State::Active && r.state != State::Nested) return;
    const TweenValue here = r.accessor.Get();
    r.end = here;
    for (int c = 0; c < 4; ++c) r.start[c] = r.relative ? here[c] + r.given[c] : r.given[c];
    if (r.angle && r.rotateMode == RotateMode::Shortest) r.end[0] = r.start[0] + ShortestTurn(r.end[0] - r.start[0]);
    r.fromApplied = true;
    WriteValue(r, r.start);
}

void TweenManager::SetTarget(uint32_t index, Object* target) {
    if (index >= records_.size()) return;
    Record& r = records_[index];
    r.target = Handle<Object>(target);
    // Kept apart from the handle, so that Update can tell a tween without a target from one whose
    // target is gone and which must be killed.
    r.hasTarget = target != nullptr;
}

// ---------------------------------------------------------------- by id and target

int TweenManager::Kill(const TweenId& id, bool complete) {
    int count = 0;
    // Callbacks may create tweens with the same id; those lie beyond n and are left alone.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        // Nested tweens do not match, since only their sequence can be controlled.
        if (records_[index].state != State::Active || !(records_[index].id == id)) continue;
        Kill(index, complete);
        ++count;
    }
    return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const Handle<Object> h(const_cast<Object*>(target));
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        const Record& r = records_[index];
        if (r.state != State::Active || !r.hasTarget || !(r.target == h)) continue;
        Kill(index, complete);
        ++count;
    }
    return count;
}

// The count includes matching tweens that were already complete.
int TweenManager::Complete(const TweenId& id) {
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        if (records_[index].state != State::Active || !(records_[index].id == id)) continue;
        Complete(index);
        ++count;
    }
    return count;
}

int TweenManager::CompleteTarget(const Object* target) {
    if (!target) return 0;
    const Handle<Object> h(const_cast<Object*>(target));
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        const Record& r = records_[index];
        if (r.state != State::Active || !r.hasTarget || !(r.target == h)) continue;
        Complete(index);
        ++count;
    }
    return count;
}

int TweenManager::Pause(const TweenId& id) {
    int count = 0;
    // No callback runs in here, so the list cannot change during the walk.
    for (uint32_t index : active_)
        if (records_[index].state == State::Active && records_[index].id == id) {
            records_[index].playing = false;
            ++count;
        }
    return count;
}

int TweenManager::Play(const TweenId& id) {
    int count = 0;
    for (uint32_t index : active_)
        if (records_[index].state == State::Active && records_[index].id == id) {
            Play(index);
            ++count;
        }
    return count;
}

// A paused tween still counts, a completed one that was kept does not.
bool TweenManager::IsTweening(const TweenId& id) const {
    for (uint32_t index : active_) {
        const Record& r = records_[index];
        if (r.state == State::Active && r.id == id && !r.complete) return true;
    }
    return false;
}

bool TweenManager::IsTweeningTarget(const Object* target) const {
    if (!target) return false;
    const Handle<Object> h(const_cast<Object*>(target));
    for (uint32_t index : active_) {
        const Record& r = records_[index];
        if (r.state == State::Active && r.hasTarget && r.target == h && !r.complete) return true;
    }
    return false;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = active_[i];
        if (records_[index].state != State::Active) continue;
        Kill(index, complete);
        ++count;
    }
    return count;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    // Until the next Compact the list may still hold killed and nested records, so its size would
    // be too high.
    for (uint32_t index : active_)
        if (records_[index].state == State::Active) ++count;
    return count;
}

}  // namespace Engine
