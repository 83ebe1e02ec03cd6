#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "engine/Math.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenProperties.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace Engine {

class AudioLowPassFilter;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Camera;
class Component;
class Object;
class SceneObject;
class Transform;
class World;

/// Makes tweens and sequences in the current world, and finds them by id or target.
///
/// Every tween made here runs on the world's clock (scaled time unless set otherwise) from the
/// next frame; the tweens of a transform or a component are killed with their object. Values
/// are read when a tween starts (after its delay), so a tween appended to a sequence starts
/// from where the one before it left the value. Angles are degrees about z; positions and
/// scales are world or local as named.
///
///     Tweens::MoveY(t, 3, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
///     Sequence s = Tweens::NewSequence();
///     s.Append(Tweens::Scale(t, 1.2f, 0.2f)).Join(Tweens::Rotate(t, 90, 0.2f)).AppendInterval(1);
///
/// With no world, making a tween throws std::logic_error; the finding calls answer 0 or false.
class Tweens {
public:
    // --- transforms ---
    static Tween Move(Transform& t, Vec3 to, double duration);
    static Tween MoveX(Transform& t, float to, double duration);
    static Tween MoveY(Transform& t, float to, double duration);
    static Tween MoveZ(Transform& t, float to, double duration);
    static Tween LocalMove(Transform& t, Vec3 to, double duration);
    static Tween LocalMoveX(Transform& t, float to, double duration);
    static Tween LocalMoveY(Transform& t, float to, double duration);
    static Tween LocalMoveZ(Transform& t, float to, double duration);
    static Tween Scale(Transform& t, Vec3 to, double duration);
    /// The same scale on every axis.
    static Tween Scale(Transform& t, float to, double duration);
    static Tween ScaleX(Transform& t, float to, double duration);
    static Tween ScaleY(Transform& t, float to, double duration);
    static Tween ScaleZ(Transform& t, float to, double duration);
    static Tween Rotate(Transform& t, float degrees, double duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& t, float degrees, double duration, RotateMode mode = RotateMode::Shortest);

    /// A punch: the value goes out towards start + `punch`, swings back (past the start by
    /// `elasticity` 0..1 of each swing) and settles at its start by the end, `vibrato` times
    /// over the duration, smaller each time. Of the local position, the scale, the rotation.
    static Tween PunchPosition(Transform& t, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& t, float degrees, double duration, int vibrato = 10, float elasticity = 1);
    /// A shake: `vibrato` random jolts over the duration, up to `strength` from the start on each
    /// axis, each to roughly the other side of the last (turned by up to `randomness` degrees,
    /// 0..180), smaller and smaller when `fadeOut`; it ends at its start. The random numbers come
    /// from the manager's source (SetRandomSource to give another).
    static Tween ShakePosition(Transform& t, double duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, double duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, double duration, float strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    /// Moves to `to` in `jumps` hops of `height` (up along y) over the duration.
    static Tween Jump(Transform& t, Vec3 to, float height, int jumps, double duration);
    static Tween LocalJump(Transform& t, Vec3 to, float height, int jumps, double duration);
    /// Along a path from where the object is at the start through `points`, at constant speed.
    /// `resolution`: samples per segment of a curve for its speed table. SetLookAhead makes the
    /// object face along it.
    static Tween Path(Transform& t, std::span<const Vec3> points, double duration, PathType type = PathType::Linear,
                      PathMode mode = PathMode::Full3D, int resolution = 10);
    static Tween LocalPath(Transform& t, std::span<const Vec3> points, double duration,
                           PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

    // --- components through their registered properties (sprites, text, user interface) ---
    static Tween Color(Component& c, Engine::Color to, double duration);
    /// The alpha: the component's Alpha property, else the alpha of its Color.
    static Tween Fade(Component& c, float alpha, double duration);
    static Tween Fill(Component& c, float amount, double duration);
    static Tween AnchorPosition(Component& c, Vec2 to, double duration);
    static Tween AnchorPositionX(Component& c, float to, double duration);
    static Tween AnchorPositionY(Component& c, float to, double duration);
    static Tween JumpAnchorPosition(Component& c, Vec2 to, float height, int jumps, double duration);
    static Tween PunchAnchorPosition(Component& c, Vec2 punch, double duration, int vibrato = 10, float elasticity = 1);
    static Tween ShakeAnchorPosition(Component& c, double duration, Vec2 strength, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween Size(Component& c, Vec2 to, double duration);
    /// Any registered property; an inactive tween (and a warning) when the component has none.
    static Tween Property(Component& c, TweenProperty property, TweenValue to, double duration);

    // --- engine objects ---
    static Tween OrthoSize(Camera& camera, float to, double duration);
    static Tween Volume(AudioSource& source, float to, double duration);
    static Tween Pitch(AudioSource& source, float to, double duration);
    /// The cutoff of a low-pass filter, in Hz.
    static Tween Cutoff(AudioLowPassFilter& filter, float hertz, double duration);
    /// A mixer group's volume in decibels. The group is kept alive by the tween; its address is
    /// the tween's target id (Kill by it).
    static Tween MixerVolume(std::shared_ptr<AudioMixerGroup> group, float decibels, double duration);
    /// An exposed volume parameter of a mixer, in decibels; an inactive tween (and a warning)
    /// for a name the mixer does not expose.
    static Tween MixerParameter(std::shared_ptr<AudioMixer> mixer, const std::string& parameter, float decibels,
                                double duration);
    /// The engine's time scale (never below 0). It runs on unscaled time, so that it goes on
    /// while the game is slowed or stopped.
    static Tween TimeScale(float to, double duration);

    // --- anything, through a getter and a setter ---
    // SetTarget ties such a tween to an object, so that it dies with it instead of calling into
    // what is gone.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, double duration);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, double duration);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, double duration);
    static Tween To(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, Engine::Color to,
                    double duration);
    /// The alpha of a colour read and written whole.
    static Tween ToAlpha(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, float alpha,
                         double duration);
    /// A value of a public member of an object (a float, Vec2, Vec3 or Color field); the tween's
    /// target is the object.
    template <class T, class V>
    static Tween Field(T& object, V T::*member, std::type_identity_t<V> to, double duration) {
        static_assert(std::is_base_of_v<Object, T>);
        T* o = &object;
        Tween t = To(std::function<V()>([o, member] { return o->*member; }),
                     std::function<void(V)>([o, member](V v) { o->*member = v; }), to, duration);
        return t.SetTarget(o);
    }

    // --- sequences ---
    static Sequence NewSequence();

    // --- finding ---
    /// Kills the tweens and sequences with this id (not those inside sequences); how many.
    static int Kill(const TweenId& id, bool complete = false);
    /// Kills the tweens of an object: of its transform when given a scene object or a
    /// transform, of a component when given the component.
    static int KillTarget(const Object& target, bool complete = false);
    static int KillTarget(const Transform& target, bool complete = false);
    static int Complete(const TweenId& id);
    static int CompleteTarget(const Object& target);
    static int CompleteTarget(const Transform& target);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    /// Whether a tween with the id or target is alive and not at its end.
    static bool IsTweening(const TweenId& id);
    static bool IsTweeningTarget(const Object& target);
    static bool IsTweeningTarget(const Transform& target);
    static int KillAll(bool complete = false);
    /// Live tweens and sequences (not counting those inside sequences).
    static int ActiveCount();

    /// Room for this many tweens and sequences, so that making them later does not grow the pool.
    static void SetCapacity(int tweens, int sequences);
    /// Random numbers in 0..1 for the current world's shakes; none puts back its own source.
    static void SetRandomSource(std::function<float()> source);
};

}  // namespace Engine
