#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "engine/Object.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenPathShape.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace Engine {

class World;

namespace TweenDetail {

constexpr uint32_t kNone = 0xFFFFFFFFu;
/// Times within this of a tween's end count as the end: frame times summed in float fall a
/// hair short of round numbers (5 x 0.02f is 0.0999999977).
constexpr double kTimeEpsilon = 1e-5;

enum class Kind : uint8_t { Value, Punch, Shake, Jump, Path, Sequence };
enum class State : uint8_t { Free, Active, Nested, Killed };

/// How a tween reads and writes what it drives: through plain functions over an object (the
/// engine's own targets; no allocation), or through functions given by the caller.
struct Accessor {
    using GetFn = TweenValue (*)(void* object, const void* context);
    using SetFn = void (*)(void* object, const void* context, const TweenValue& value);

    GetFn get = nullptr;
    SetFn set = nullptr;
    void* object = nullptr;
    const void* context = nullptr;
    std::function<TweenValue()> getFunction;
    std::function<void(const TweenValue&)> setFunction;

    bool IsSet() const { return (get && set) || (getFunction && setFunction); }
    TweenValue Get() const;
    void Set(const TweenValue& value) const;
    void Reset();
};

/// One step of a sequence's timeline: a nested tween (or sequence) or a callback, from `start`
/// (the nested tween's delay included) to `end`.
struct SequenceItem {
    double start = 0;
    double end = 0;
    uint32_t tween = kNone;  // kNone: a callback
    std::function<void()> callback;
};

/// Everything about one tween or sequence. Records live in the manager's pool and are reused.
struct Record {
    uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Value;

    // Timing. `position` runs over every loop (0 .. loops x duration), the delay apart.
    double delay = 0;
    double duration = 0;  // one loop; a speed until the start for a speed-based tween
    int loops = 1;        // -1: without end
    LoopType loopType = LoopType::Restart;
    TimeDomain domain = TimeDomain::Scaled;
    Ease ease = Ease::Default;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    bool hasCurve = false;
    AnimationCurve curve;
    bool autoKill = true;
    bool relative = false;
    bool speedBased = false;
    bool fromApplied = false;
    bool snapping = false;

    // Play state.
    bool playing = true;
    bool backwards = false;
    bool started = false;   // values taken and OnStart called
    bool complete = false;  // at the end of its last loop
    bool delayDone = false;
    bool requestComplete = false;  // Complete asked while the tween was moving
    bool requestKill = false;
    int busy = 0;
    double elapsedDelay = 0;
    double position = 0;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    TweenId id;
    Handle<Object> target;
    bool hasTarget = false;
    uint32_t parent = kNone;

    // Values: a start, an end and the change between them, in `dims` channels, of which
    // `mask` are written. `given` is what the caller asked for (an end, a change, a strength).
    Accessor accessor;
    uint8_t dims = 1;
    uint8_t mask = kChannelsAll;
    bool angle = false;  // channel x is an angle in degrees
    RotateMode rotateMode = RotateMode::Shortest;
    TweenValue given, start, end, change;

    // Punch and shake.
    int vibrato = 10;
    float elasticity = 1;   // punch
    float randomness = 90;  // shake, degrees
    bool fadeOut = true;
    int shakeSegment = -1;
    float shakeAngle = 0;
    TweenValue shakeFrom, shakeTo;
    std::function<float()> random;

    // Jump.
    float jumpPower = 0;
    int jumps = 1;

    // Path.
    std::vector<Vec3> waypoints;
    std::vector<Vec3> pathPoints;  // the start and the waypoints, filled at the start
    TweenPathShape path;
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::Full3D;
    int resolution = 10;
    bool orient = false;
    float lookAhead = 0.01f;
    Accessor rotation;  // turned to face along the path

    // Sequence.
    std::vector<SequenceItem> items;
    double length = 0;      // appended length (tweens, intervals, callbacks)
    double lastInsert = 0;  // where the last tween went in (Join puts the next one there)
    double timeline = -1;   // the timeline's time now; -1 before the start of a loop
};

}  // namespace TweenDetail

/// The tweens of one world: a pool of records, the list of running ones, and their update once
/// a frame (after routines and delayed calls). The handles (Tween, Sequence) and the Tweens
/// functions reach it; game code does not need it directly.
///
/// Records are pooled and reused, so a steady frame of running tweens allocates nothing;
/// making a tween may allocate (its callbacks, a pool that grows).
class TweenManager {
public:
    using Record = TweenDetail::Record;

    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    World& GetWorld() const { return world_; }
    uint32_t Id() const { return id_; }
    /// The manager of that id while it exists.
    static TweenManager* Lookup(uint32_t id);

    /// Moves every running tween on by the frame's time: scaled tweens by `scaledDelta`,
    /// unscaled ones by `unscaledDelta`. Tweens made during the update start moving in the next.
    void Update(float scaledDelta, float unscaledDelta);

    // --- records (the handles' side) ---
    uint32_t Create(TweenDetail::Kind kind);
    Record& At(uint32_t index) { return records_[index]; }
    /// The record while it lives (not killed), else nullptr.
    Record* Find(uint32_t index, uint32_t generation);
    const Record* Find(uint32_t index, uint32_t generation) const;

    /// A handle (Tween or Sequence) to the record at `index`.
    template <class H> H HandleOf(uint32_t index) const {
        H h;
        TweenHandle& base = h;
        base.manager_ = id_;
        base.index_ = index;
        base.generation_ = records_[index].generation;
        return h;
    }
    /// The record a handle names, while it lives in this manager.
    Record* RecordOf(const TweenHandle& h) { return h.manager_ == id_ ? Find(h.index_, h.generation_) : nullptr; }

    // --- control of one tween (top-level ones; a nested tween follows its sequence) ---
    void Play(uint32_t index);
    void Pause(uint32_t index);
    void PlayForward(uint32_t index);
    void PlayBackwards(uint32_t index);
    void Restart(uint32_t index, bool includeDelay);
    void Rewind(uint32_t index);
    void Goto(uint32_t index, double seconds, bool andPlay);
    void Complete(uint32_t index);
    void Kill(uint32_t index, bool complete);
    /// Starts a From tween at the caller's value (applied at once) towards the current one.
    void From(uint32_t index);
    void SetTarget(uint32_t index, Object* target);

    // --- sequences ---
    bool Insert(uint32_t sequence, double at, uint32_t tween);
    bool Append(uint32_t sequence, uint32_t tween);
    bool Join(uint32_t sequence, uint32_t tween);
    bool InsertCallback(uint32_t sequence, double at, std::function<void()> callback);
    bool AppendCallback(uint32_t sequence, std::function<void()> callback);
    bool AppendInterval(uint32_t sequence, double seconds);
    bool PrependInterval(uint32_t sequence, double seconds);

    // --- queries ---
    /// Seconds of one loop (or of every loop), the delay apart; -1 loops count as one.
    double DurationOf(const Record& r, bool includeLoops) const;
    bool IsPlaying(const Record& r) const;

    // --- by id, by target, all ---
    int Kill(const TweenId& id, bool complete);
    int KillTarget(const Object* target, bool complete);
    int Complete(const TweenId& id);
    int CompleteTarget(const Object* target);
    int Pause(const TweenId& id);
    int Play(const TweenId& id);
    bool IsTweening(const TweenId& id) const;
    bool IsTweeningTarget(const Object* target) const;
    int KillAll(bool complete);
    /// Live top-level tweens and sequences.
    size_t ActiveCount() const;
    /// Records made and not yet reused, nested ones included (the pool's size).
    size_t PoolSize() const { return records_.size(); }

    /// Makes the pool hold at least this many tweens and sequences, so that making them later
    /// does not grow it.
    void SetCapacity(size_t tweens, size_t sequences);
    /// The source of random numbers in 0..1 for shakes; none puts back the manager's own
    /// (seeded the same on every run, so runs repeat).
    void SetRandomSource(std::function<float()> source);
    float NextRandom(const Record& r);

private:
    bool Alive(uint32_t index, uint32_t generation) const;
    bool Invoke(uint32_t index, uint32_t generation, const std::function<void()>& callback);
    void Drive(uint32_t index, double position, bool fire);
    bool MoveTo(uint32_t index, double position, bool fire);
    bool Start(uint32_t index, bool fire);
    void ApplyValue(Record& r, double position);
    void WriteValue(Record& r, const TweenValue& value);
    TweenValue ShakeOffset(Record& r, float t);
    bool MoveSequence(uint32_t index, double from, double to, bool fire);
    bool AdvanceLoop(uint32_t index, int loop, double local, bool fire);
    bool ProcessTimeline(uint32_t index, double to, bool fire);
    bool Segment(uint32_t index, double a, double b, bool fire);
    double SequenceLength(const Record& r) const;
    double TotalOf(const Record& r) const;
    float EaseOf(const Record& r, float t) const;
    void KillRecord(uint32_t index, bool fireOnKill);
    void Finish(uint32_t index);
    void Compact();
    void Reset(Record& r);
    bool Controllable(uint32_t index) const;

    World& world_;
    uint32_t id_;
    std::deque<Record> records_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    std::vector<uint32_t> killed_;
    std::vector<std::vector<double>> breakpoints_;  // per depth of nested sequences
    int depth_ = 0;
    bool updating_ = false;
    std::function<float()> random_;
    std::mt19937 engine_{20240601u};
};

}  // namespace Engine
