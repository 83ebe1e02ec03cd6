/*
 * Builds tweens and passes commands on to the ones that exist. A factory pairs an accessor, which
 * reads and writes one value of an object, with a goal and a duration; Make stores them in a
 * record of the current world's TweenManager and returns a handle. Kinds with settings of their
 * own then look the record up through that handle and fill them in. Make throws when no world is
 * current, whereas the calls that find, kill, pause or count tweens then do nothing and return
 * zero or false.
 */
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenManager.hpp"

namespace Engine {

using TweenDetail::Accessor;
using TweenDetail::Kind;

namespace {

// For work that needs a record: without a world there is nowhere to keep one, so this throws
// rather than return a handle that drives nothing.
TweenManager& CurrentManager() {
    World* world = World::Current();
    if (!world) throw std::logic_error("A tween needs a world to run in");
    return world->GetTweens();
}

// Lets a clean-up call made when no world is current pass quietly where CurrentManager would
// throw.
TweenManager* CurrentManagerOrNull() {
    World* world = World::Current();
    return world ? &world->GetTweens() : nullptr;
}

// Negative, infinite and NaN durations become 0, so -2 gives 0 and 1.5 stays 1.5. The finite test
// is needed because std::max alone would let infinity through.
double Seconds(double duration) { return std::isfinite(duration) ? std::max(0.0, duration) : 0.0; }

// --- plain accessors of engine objects (no allocation) ---

Transform& T(void* o) { return *static_cast<Transform*>(o); }

// The accessor functions below share one signature. The void pointer must have been made from
// exactly the type it is cast back to, since a static_cast from void* neither checks the type nor
// adjusts the address. The second parameter is the accessor's context, which only the property
// pair uses.
TweenValue GetPosition(void* o, const void*) { return TweenValue(T(o).Position()); }
void SetPosition(void* o, const void*, const TweenValue& v) { T(o).SetPosition(v.ToVec3()); }
TweenValue GetLocalPosition(void* o, const void*) { return TweenValue(T(o).LocalPosition()); }
void SetLocalPosition(void* o, const void*, const TweenValue& v) { T(o).SetLocalPosition(v.ToVec3()); }
TweenValue GetScale(void* o, const void*) { return TweenValue(T(o).LocalScale()); }
void SetScale(void* o, const void*, const TweenValue& v) { T(o).SetLocalScale(v.ToVec3()); }
// An angle is a single number in channel 0, which is why the rotation tweens pass 1 for dims.
TweenValue GetRotation(void* o, const void*) { return TweenValue(T(o).Rotation()); }
void SetRotation(void* o, const void*, const TweenValue& v) { T(o).SetRotation(v.Float()); }
TweenValue GetLocalRotation(void* o, const void*) { return TweenValue(T(o).LocalRotation()); }
void SetLocalRotation(void* o, const void*, const TweenValue& v) { T(o).SetLocalRotation(v.Float()); }

// The camera and audio pairs down to the cutoff write the objects' fields directly, so nothing
// here limits the value that is written.
TweenValue GetOrtho(void* o, const void*) { return TweenValue(static_cast<Camera*>(o)->orthographicSize); }
void SetOrtho(void* o, const void*, const TweenValue& v) { static_cast<Camera*>(o)->orthographicSize = v.Float(); }
TweenValue GetVolume(void* o, const void*) { return TweenValue(static_cast<AudioSource*>(o)->volume); }
void SetVolume(void* o, const void*, const TweenValue& v) { static_cast<AudioSource*>(o)->volume = v.Float(); }
TweenValue GetPitch(void* o, const void*) { return TweenValue(static_cast<AudioSource*>(o)->pitch); }
void SetPitch(void* o, const void*, const TweenValue& v) { static_cast<AudioSource*>(o)->pitch = v.Float(); }
TweenValue GetCutoff(void* o, const void*) { return TweenValue(static_cast<AudioLowPassFilter*>(o)->cutoffFrequency); }
void SetCutoff(void* o, const void*, const TweenValue& v) {
    static_cast<AudioLowPassFilter*>(o)->cutoffFrequency = v.Float();
}
TweenValue GetTimeScale(void* o, const void*) { return TweenValue(static_cast<World*>(o)->GetTime().timeScale); }
void SetTimeScale(void* o, const void*, const TweenValue& v) {
    const float s = v.Float();
    // An ease that overshoots on its way to 0 could give a negative scale; -0.05 is written as 0,
    // and so is NaN because the comparison fails.
    static_cast<World*>(o)->GetTime().timeScale = s > 0 ? s : 0;
}

// The context is the registry entry found when the tween was made. It is held by address for as
// long as the tween runs, which relies on the registry never moving or removing entries.
TweenValue GetProperty(void* o, const void* entry) {
    return static_cast<const TweenProperties::Entry*>(entry)->get(*static_cast<Component*>(o));
}
void SetProperty(void* o, const void* entry, const TweenValue& v) {
    static_cast<const TweenProperties::Entry*>(entry)->set(*static_cast<Component*>(o), v);
}

// Fills the function-pointer side of an accessor, which needs no allocation. The object is a bare
// pointer, so the accessor does not keep it alive.
Accessor Plain(Accessor::GetFn get, Accessor::SetFn set, void* object, const void* context = nullptr) {
    Accessor a;
    a.get = get;
    a.set = set;
    a.object = object;
    a.context = context;
    return a;
}

Accessor PositionOf(Transform& t, bool world) {
    return world ? Plain(GetPosition, SetPosition, &t) : Plain(GetLocalPosition, SetLocalPosition, &t);
}
Accessor RotationOf(Transform& t, bool world) {
    return world ? Plain(GetRotation, SetRotation, &t) : Plain(GetLocalRotation, SetLocalRotation, &t);
}

// Callers test the result for null before they fill in settings, since a handle may refer to no
// record.
TweenDetail::Record* RecordOf(const TweenHandle& h) { return CurrentManager().RecordOf(h); }

// Creates every tween here except sequences. What `given` means depends on the kind: the goal of a
// value or jump tween, the strength of a punch or shake, and an unused zero for a path. The target
// is what the target calls search by, and it is null for tweens that belong to no object.
Tween Make(Kind kind, Accessor accessor, int dims, uint8_t mask, TweenValue given, double duration, Object* target) {
    TweenManager& m = CurrentManager();
    const uint32_t index = m.Create(kind);
    TweenDetail::Record& r = m.At(index);
    r.accessor = std::move(accessor);
    r.dims = static_cast<uint8_t>(dims);
    r.mask = mask;
    r.given = given;
    r.duration = Seconds(duration);
    m.SetTarget(index, target);
    return m.HandleOf<Tween>(index);
}

Tween MakeOnTransform(Transform& t, Kind kind, Accessor accessor, int dims, uint8_t mask, TweenValue given,
                      double duration) {
    // The target is the owner and not the transform itself. The Transform overloads of KillTarget,
    // CompleteTarget and IsTweeningTarget take the same step, and would find nothing if the two
    // differed.
    return Make(kind, std::move(accessor), dims, mask, given, duration, &t.Owner());
}

Tween MakeAngle(Transform& t, bool world, float degrees, double duration, RotateMode mode) {
    Tween tw = MakeOnTransform(t, Kind::Value, RotationOf(t, world), 1, kChannelsAll, TweenValue(degrees), duration);
    if (auto* r = RecordOf(tw)) {
        // Marks the number as an angle; without the flag the rotate mode would have nothing to
        // apply to and the value would be treated like any other float.
        r->angle = true;
        r->rotateMode = mode;
    }
    return tw;
}

Tween MakePunch(Accessor accessor, int dims, TweenValue punch, double duration, int vibrato, float elasticity,
                Object* target) {
    Tween tw = Make(Kind::Punch, std::move(accessor), dims, kChannelsAll, punch, duration, target);
    if (auto* r = RecordOf(tw)) {
        // A vibrato of 0 or less becomes 1. Elasticity is held to 0..1, so 1.7 becomes 1. NaN
        // needs the finite test because std::clamp would return it unchanged.
        r->vibrato = std::max(1, vibrato);
        r->elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
    }
    return tw;
}

Tween MakeShake(Accessor accessor, int dims, TweenValue strength, double duration, int vibrato, float randomness,
                bool snapping, bool fadeOut, Object* target) {
    Tween tw = Make(Kind::Shake, std::move(accessor), dims, kChannelsAll, strength, duration, target);
    if (auto* r = RecordOf(tw)) {
        r->vibrato = std::max(1, vibrato);
        // 200 becomes 180 and -5 becomes 0, while a value that is not finite falls back to 90, the
        // middle of the range.
        r->randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f;
        r->snapping = snapping;
        r->fadeOut = fadeOut;
    }
    return tw;
}

Tween MakeJump(Accessor accessor, int dims, TweenValue to, float height, int jumps, double duration, Object* target) {
    Tween tw = Make(Kind::Jump, std::move(accessor), dims, kChannelsAll, to, duration, target);
    if (auto* r = RecordOf(tw)) {
        // A negative height is kept as given; only NaN and infinity become 0. A jump count of 0 or
        // less becomes 1.
        r->jumpPower = std::isfinite(height) ? height : 0;
        r->jumps = std::max(1, jumps);
    }
    return tw;
}

Tween MakePath(Transform& t, bool world, std::span<const Vec3> points, double duration, PathType type, PathMode mode,
               int resolution) {
    // Leaving z out of the mask is what keeps the object's own depth in side-scroller mode; the
    // accessor still reads and writes a whole three-channel position.
    const uint8_t mask = mode == PathMode::SideScroller2D ? static_cast<uint8_t>(kChannelX | kChannelY)
                                                          : static_cast<uint8_t>(kChannelsAll);
    Tween tw = MakeOnTransform(t, Kind::Path, PositionOf(t, world), 3, mask, TweenValue{}, duration);
    if (auto* r = RecordOf(tw)) {
        // Copied because a span only refers to the caller's memory, which may be gone by the time
        // the tween runs.
        r->waypoints.assign(points.begin(), points.end());
        r->pathType = type;
        r->pathMode = mode;
        r->resolution = std::max(1, resolution);
        // A path can turn its object as well as move it, so it carries a second accessor, in the
        // same space as the position one.
        r->rotation = RotationOf(t, world);
        // One place more than the waypoints leaves room for the position the object sets out from:
        // 3 waypoints make 4 points, and at a resolution of 10 the shape reserves 31 samples.
        r->pathPoints.reserve(points.size() + 1);
        r->path.Reserve(points.size() + 1, r->resolution);
    }
    return tw;
}

Tween Inactive() { return Tween{}; }

// Looks the property up first, so a component without it gives a console warning and an inactive
// handle, and no record is created. The entry supplies dims and travels as the accessor's context.
// The target is the component itself, unlike the transform tweens, whose target is the owner.
Tween MakeProperty(Component& c, TweenProperty property, TweenValue to, double duration, Kind kind, uint8_t mask) {
    const TweenProperties::Entry* e = TweenProperties::Find(c, property);
    if (!e) {
        Console::Warning("A tween asked for the " + EnumUtils<TweenProperty>::ToString(property) + " of " +
                         c.TypeName() + ", which has none");
        return Inactive();
    }
    return Make(kind, Plain(GetProperty, SetProperty, &c, e), e->dims, mask, to, duration, &c);
}

// Wraps typed functions so that they deal in TweenValue. The last branch takes whatever is not a
// float, Vec2 or Vec3 as a colour, so a new value type needs a branch of its own above it.
template <class V> Accessor Functions(std::function<V()> get, std::function<void(V)> set) {
    Accessor a;
    if (get) a.getFunction = [get = std::move(get)] { return TweenValue(get()); };
    if (set) {
        if constexpr (std::is_same_v<V, float>)
            a.setFunction = [set = std::move(set)](const TweenValue& v) { set(v.Float()); };
        else if constexpr (std::is_same_v<V, Vec2>)
            a.setFunction = [set = std::move(set)](const TweenValue& v) { set(v.ToVec2()); };
        else if constexpr (std::is_same_v<V, Vec3>)
            a.setFunction = [set = std::move(set)](const TweenValue& v) { set(v.ToVec3()); };
        else a.setFunction = [set = std::move(set)](const TweenValue& v) { set(v.ToColor()); };
    }
    return a;
}

template <class V> Tween MakeFunctions(std::function<V()> get, std::function<void(V)> set, TweenValue to, int dims,
                                       uint8_t mask, double duration) {
    // Tested before the functions are wrapped and moved, so an incomplete pair never reaches a
    // record.
    if (!get || !set) {
        Console::Warning("A tween was given no getter or no setter");
        return Inactive();
    }
    // There is no object behind a pair of functions, so the target is null and the tween can't be
    // found by target; use its handle or an id.
    return Make(Kind::Value, Functions<V>(std::move(get), std::move(set)), dims, mask, to, duration, nullptr);
}

}  // namespace

// ---------------------------------------------------------------- transforms

Tween Tweens::Move(Transform& t, Vec3 to, double d) {
    return MakeOnTransform(t, Kind::Value, PositionOf(t, true), 3, kChannelsAll, to, d);
}
Tween Tweens::MoveX(Transform& t, float to, double d) {
    // The zeros are only placeholders. The mask lets x alone be written, so MoveX and MoveY can
    // run on one transform at the same time without undoing each other. The other single-axis
    // calls work the same way.
    return MakeOnTransform(t, Kind::Value, PositionOf(t, true), 3, kChannelX, TweenValue(to, 0, 0), d);
}
Tween Tweens::MoveY(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, PositionOf(t, true), 3, kChannelY, TweenValue(0, to, 0), d);
}
Tween Tweens::MoveZ(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, PositionOf(t, true), 3, kChannelZ, TweenValue(0, 0, to), d);
}
Tween Tweens::LocalMove(Transform& t, Vec3 to, double d) {
    return MakeOnTransform(t, Kind::Value, PositionOf(t, false), 3, kChannelsAll, to, d);
}
Tween Tweens::LocalMoveX(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, PositionOf(t, false), 3, kChannelX, TweenValue(to, 0, 0), d);
}
Tween Tweens::LocalMoveY(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, PositionOf(t, false), 3, kChannelY, TweenValue(0, to, 0), d);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, PositionOf(t, false), 3, kChannelZ, TweenValue(0, 0, to), d);
}
// Scale has only a local accessor pair, so the goal is relative to the parent's scale.
Tween Tweens::Scale(Transform& t, Vec3 to, double d) {
    return MakeOnTransform(t, Kind::Value, Plain(GetScale, SetScale, &t), 3, kChannelsAll, to, d);
}
Tween Tweens::Scale(Transform& t, float to, double d) { return Scale(t, Vec3{to, to, to}, d); }
Tween Tweens::ScaleX(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, Plain(GetScale, SetScale, &t), 3, kChannelX, TweenValue(to, 0, 0), d);
}
Tween Tweens::ScaleY(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, Plain(GetScale, SetScale, &t), 3, kChannelY, TweenValue(0, to, 0), d);
}
Tween Tweens::ScaleZ(Transform& t, float to, double d) {
    return MakeOnTransform(t, Kind::Value, Plain(GetScale, SetScale, &t), 3, kChannelZ, TweenValue(0, 0, to), d);
}
Tween Tweens::Rotate(Transform& t, float degrees, double d, RotateMode mode) {
    // `true` picks the world rotation, and LocalRotate passes `false` to the same helper.
    return MakeAngle(t, true, degrees, d, mode);
}
Tween Tweens::LocalRotate(Transform& t, float degrees, double d, RotateMode mode) {
    return MakeAngle(t, false, degrees, d, mode);
}

// Punches and shakes of a transform work on local values, so an object goes on following its
// parent while it is shaken.
Tween Tweens::PunchPosition(Transform& t, Vec3 punch, double d, int vibrato, float elasticity) {
    return MakePunch(PositionOf(t, false), 3, punch, d, vibrato, elasticity, &t.Owner());
}
Tween Tweens::PunchScale(Transform& t, Vec3 punch, double d, int vibrato, float elasticity) {
    return MakePunch(Plain(GetScale, SetScale, &t), 3, punch, d, vibrato, elasticity, &t.Owner());
}
Tween Tweens::PunchRotation(Transform& t, float degrees, double d, int vibrato, float elasticity) {
    return MakePunch(RotationOf(t, false), 1, TweenValue(degrees), d, vibrato, elasticity, &t.Owner());
}
Tween Tweens::ShakePosition(Transform& t, double d, Vec3 strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    return MakeShake(PositionOf(t, false), 3, strength, d, vibrato, randomness, snapping, fadeOut, &t.Owner());
}
Tween Tweens::ShakeScale(Transform& t, double d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // The fixed `false` is the snapping argument, which only the position shakes offer to callers.
    return MakeShake(Plain(GetScale, SetScale, &t), 3, strength, d, vibrato, randomness, false, fadeOut, &t.Owner());
}
Tween Tweens::ShakeRotation(Transform& t, double d, float strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(RotationOf(t, false), 1, TweenValue(strength), d, vibrato, randomness, false, fadeOut, &t.Owner());
}
Tween Tweens::Jump(Transform& t, Vec3 to, float height, int jumps, double d) {
    // `to` is a world position here and one in the parent's space in LocalJump; the jump settings
    // are treated alike in both.
    return MakeJump(PositionOf(t, true), 3, to, height, jumps, d, &t.Owner());
}
Tween Tweens::LocalJump(Transform& t, Vec3 to, float height, int jumps, double d) {
    return MakeJump(PositionOf(t, false), 3, to, height, jumps, d, &t.Owner());
}
Tween Tweens::Path(Transform& t, std::span<const Vec3> points, double d, PathType type, PathMode mode, int resolution) {
    // Points are in world space here and in the parent's space in LocalPath. The flag picks both
    // the position and the rotation accessor, so the two can't end up in different spaces.
    return MakePath(t, true, points, d, type, mode, resolution);
}
Tween Tweens::LocalPath(Transform& t, std::span<const Vec3> points, double d, PathType type, PathMode mode,
                        int resolution) {
    return MakePath(t, false, points, d, type, mode, resolution);
}

// ---------------------------------------------------------------- component properties

Tween Tweens::Color(Component& c, Engine::Color to, double d) {
    // Alpha is one of the four channels driven here, so a Fade that runs through the colour of the
    // same component would write the same channel.
    return MakeProperty(c, TweenProperty::Color, to, d, Kind::Value, kChannelsAll);
}

// Prefers a registered Alpha and otherwise drives the fourth channel of Color, with the mask
// keeping the zeros out of red, green and blue. A component with neither property gets the warning
// for Color, not for Alpha.
Tween Tweens::Fade(Component& c, float alpha, double d) {
    if (TweenProperties::Find(c, TweenProperty::Alpha))
        return MakeProperty(c, TweenProperty::Alpha, TweenValue(alpha), d, Kind::Value, kChannelsAll);
    return MakeProperty(c, TweenProperty::Color, TweenValue(0, 0, 0, alpha), d, Kind::Value, kChannelAlpha);
}

Tween Tweens::Fill(Component& c, float amount, double d) {
    return MakeProperty(c, TweenProperty::FillAmount, TweenValue(amount), d, Kind::Value, kChannelsAll);
}

Tween Tweens::AnchorPosition(Component& c, Vec2 to, double d) {
    return MakeProperty(c, TweenProperty::AnchoredPosition, to, d, Kind::Value, kChannelsAll);
}
Tween Tweens::AnchorPositionX(Component& c, float to, double d) {
    return MakeProperty(c, TweenProperty::AnchoredPosition, TweenValue(to, 0), d, Kind::Value, kChannelX);
}
Tween Tweens::AnchorPositionY(Component& c, float to, double d) {
    return MakeProperty(c, TweenProperty::AnchoredPosition, TweenValue(0, to), d, Kind::Value, kChannelY);
}
Tween Tweens::JumpAnchorPosition(Component& c, Vec2 to, float height, int jumps, double d) {
    Tween tw = MakeProperty(c, TweenProperty::AnchoredPosition, to, d, Kind::Jump, kChannelsAll);
    // This goes through MakeProperty rather than MakeJump, so it repeats the limits on height and
    // jump count; a change to them must be made in both places.
    if (auto* r = RecordOf(tw)) {
        r->jumpPower = std::isfinite(height) ? height : 0;
        r->jumps = std::max(1, jumps);
    }
    return tw;
}
Tween Tweens::PunchAnchorPosition(Component& c, Vec2 punch, double d, int vibrato, float elasticity) {
    const TweenProperties::Entry* e = TweenProperties::Find(c, TweenProperty::AnchoredPosition);
    // Called only for its warning and inactive handle, since the entry is known to be absent. When
    // there is one, MakePunch is used instead because it also sets vibrato and elasticity.
    if (!e) return MakeProperty(c, TweenProperty::AnchoredPosition, {}, d, Kind::Punch, kChannelsAll);
    return MakePunch(Plain(GetProperty, SetProperty, &c, e), 2, punch, d, vibrato, elasticity, &c);
}
Tween Tweens::ShakeAnchorPosition(Component& c, double d, Vec2 strength, int vibrato, float randomness, bool snapping,
                                  bool fadeOut) {
    const TweenProperties::Entry* e = TweenProperties::Find(c, TweenProperty::AnchoredPosition);
    if (!e) return MakeProperty(c, TweenProperty::AnchoredPosition, {}, d, Kind::Shake, kChannelsAll);
    // The 2 must agree with what DimsOf gives for AnchoredPosition, because this route does not
    // read dims from the entry.
    return MakeShake(Plain(GetProperty, SetProperty, &c, e), 2, strength, d, vibrato, randomness, snapping, fadeOut,
                     &c);
}
Tween Tweens::Size(Component& c, Vec2 to, double d) {
    return MakeProperty(c, TweenProperty::Size, to, d, Kind::Value, kChannelsAll);
}
Tween Tweens::Property(Component& c, TweenProperty property, TweenValue to, double d) {
    // Takes the property as an argument, and the goal must use the channels that property has: two
    // for a Size, four for a Color.
    return MakeProperty(c, property, to, d, Kind::Value, kChannelsAll);
}

// ---------------------------------------------------------------- engine objects

Tween Tweens::OrthoSize(Camera& camera, float to, double d) {
    return Make(Kind::Value, Plain(GetOrtho, SetOrtho, &camera), 1, kChannelsAll, TweenValue(to), d, &camera);
}
Tween Tweens::Volume(AudioSource& source, float to, double d) {
    return Make(Kind::Value, Plain(GetVolume, SetVolume, &source), 1, kChannelsAll, TweenValue(to), d, &source);
}
Tween Tweens::Pitch(AudioSource& source, float to, double d) {
    return Make(Kind::Value, Plain(GetPitch, SetPitch, &source), 1, kChannelsAll, TweenValue(to), d, &source);
}
Tween Tweens::Cutoff(AudioLowPassFilter& filter, float hertz, double d) {
    return Make(Kind::Value, Plain(GetCutoff, SetCutoff, &filter), 1, kChannelsAll, TweenValue(hertz), d, &filter);
}

Tween Tweens::MixerVolume(std::shared_ptr<AudioMixerGroup> group, float decibels, double d) {
    if (!group) {
        Console::Warning("A mixer volume tween was given no group");
        return Inactive();
    }
    // The group's address serves as the tween's id, because there is no target to find it by.
    // Passing the same address to Kill or IsTweening reaches it.
    const void* address = group.get();
    Accessor a;
    // Both functions hold the shared pointer, so the group lives at least as long as the accessor
    // does.
    a.getFunction = [group] { return TweenValue(group->VolumeDecibels()); };
    a.setFunction = [group](const TweenValue& v) { group->SetVolumeDecibels(v.Float()); };
    Tween tw = Make(Kind::Value, std::move(a), 1, kChannelsAll, TweenValue(decibels), d, nullptr);
    return tw.SetId(TweenId(address));
}

Tween Tweens::MixerParameter(std::shared_ptr<AudioMixer> mixer, const std::string& parameter, float decibels,
                             double d) {
    float now = 0;
    // This read is a test: it finds a missing mixer or an unknown parameter now, when a warning
    // can name it, and the value it gives is not used.
    if (!mixer || !mixer->GetFloat(parameter, now)) {
        Console::Warning("A mixer tween asked for '" + parameter + "', which the mixer does not expose");
        return Inactive();
    }
    Accessor a;
    a.getFunction = [mixer, parameter] {
        // Starts at 0 so that a read that fails without writing still gives a defined number.
        float v = 0;
        mixer->GetFloat(parameter, v);
        return TweenValue(v);
    };
    a.setFunction = [mixer, parameter](const TweenValue& v) { mixer->SetFloat(parameter, v.Float()); };
    Tween tw = Make(Kind::Value, std::move(a), 1, kChannelsAll, TweenValue(decibels), d, nullptr);
    // The id is the mixer, not the parameter, so killing by it stops the tweens of all this
    // mixer's parameters together.
    return tw.SetId(TweenId(static_cast<const void*>(mixer.get())));
}

Tween Tweens::TimeScale(float to, double d) {
    World* world = World::Current();
    if (!world) throw std::logic_error("A tween needs a world to run in");
    Tween tw = Make(Kind::Value, Plain(GetTimeScale, SetTimeScale, world), 1, kChannelsAll, TweenValue(to), d, nullptr);
    // Runs on unscaled time because it changes the scale itself: on scaled time a tween to 0 would
    // slow its own clock as it went and never arrive, and one starting from 0 would never move.
    return tw.SetTimeDomain(TimeDomain::Unscaled);
}

// ---------------------------------------------------------------- getters and setters

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, double d) {
    // The overloads differ only in the value type and the channel count that goes with it: 1, 2, 3
    // or 4.
    return MakeFunctions<float>(std::move(get), std::move(set), TweenValue(to), 1, kChannelsAll, d);
}
Tween Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, double d) {
    return MakeFunctions<Vec2>(std::move(get), std::move(set), TweenValue(to), 2, kChannelsAll, d);
}
Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, double d) {
    return MakeFunctions<Vec3>(std::move(get), std::move(set), TweenValue(to), 3, kChannelsAll, d);
}
Tween Tweens::To(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, Engine::Color to,
                 double d) {
    return MakeFunctions<Engine::Color>(std::move(get), std::move(set), TweenValue(to), 4, kChannelsAll, d);
}
// The getter and setter still handle a whole colour; only the alpha channel is driven, and the
// other three keep what the getter reports.
Tween Tweens::ToAlpha(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, float alpha,
                      double d) {
    return MakeFunctions<Engine::Color>(std::move(get), std::move(set), TweenValue(0, 0, 0, alpha), 4, kChannelAlpha,
                                        d);
}

// ---------------------------------------------------------------- sequences and finding

Sequence Tweens::NewSequence() {
    // Skips Make, because a sequence has no accessor, goal or target of its own to store.
    TweenManager& m = CurrentManager();
    return m.HandleOf<Sequence>(m.Create(Kind::Sequence));
}

// The result is the manager's count, so 0 can mean either that nothing matched or that no world is
// current.
int Tweens::Kill(const TweenId& id, bool complete) {
    TweenManager* m = CurrentManagerOrNull();
    return m ? m->Kill(id, complete) : 0;
}
int Tweens::KillTarget(const Object& target, bool complete) {
    TweenManager* m = CurrentManagerOrNull();
    return m ? m->KillTarget(&target, complete) : 0;
}
int Tweens::KillTarget(const Transform& target, bool complete) { return KillTarget(target.Owner(), complete); }
int Tweens::Complete(const TweenId& id) {
    TweenManager* m = CurrentManagerOrNull();
    return m ? m->Complete(id) : 0;
}
int Tweens::CompleteTarget(const Object& target) {
    TweenManager* m = CurrentManagerOrNull();
    return m ? m->CompleteTarget(&target) : 0;
}
int Tweens::CompleteTarget(const Transform& target) { return CompleteTarget(target.Owner()); }
int Tweens::Pause(const TweenId& id) {
    TweenManager* m = CurrentManagerOrNull();
    return m ? m->Pause(id) : 0;
}
int Tweens::Play(const TweenId& id) {
    TweenManager* m = CurrentManagerOrNull();
    return m ? m->Play(id) : 0;
}
bool Tweens::IsTweening(const TweenId& id) {
    TweenManager* m = CurrentManagerOrNull();
    return m && m->IsTweening(id);
}
bool Tweens::IsTweeningTarget(const Object& target) {
    TweenManager* m = CurrentManagerOrNull();
    return m && m->IsTweeningTarget(&target);
}
// Goes through the owner, so it answers for the scene object's tweens and not just for those that
// move the transform.
bool Tweens::IsTweeningTarget(const Transform& target) { return IsTweeningTarget(target.Owner()); }
int Tweens::KillAll(bool complete) {
    TweenManager* m = CurrentManagerOrNull();
    return m ? m->KillAll(complete) : 0;
}
int Tweens::ActiveCount() {
    TweenManager* m = CurrentManagerOrNull();
    return m ? static_cast<int>(m->ActiveCount()) : 0;
}
void Tweens::SetCapacity(int tweens, int sequences) {
    // Negative numbers are raised to 0 before the cast, since -1 as a size_t would ask for an
    // enormous capacity.
    if (TweenManager* m = CurrentManagerOrNull())
        m->SetCapacity(static_cast<size_t>(std::max(0, tweens)), static_cast<size_t>(std::max(0, sequences)));
}
void Tweens::SetRandomSource(std::function<float()> source) {
    // The source is handed to the current world's manager. With no world it is dropped without a
    // warning, so set it once a world is current.
    if (TweenManager* m = CurrentManagerOrNull()) m->SetRandomSource(std::move(source));
}

}  // namespace Engine
