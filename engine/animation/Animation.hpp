#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/render/SpriteTarget.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// One clip of a legacy Animation under its name: where it is (`time` in seconds; it keeps
/// growing on a looping clip), how fast it plays, whether it plays, and its weight in a
/// cross-fade.
struct AnimationClipState {
    std::string name;
    AnimationClipRef clip;
    WrapMode wrapMode = WrapMode::Default;
    float time = 0;
    float speed = 1;
    float weight = 0;
    bool enabled = false;

    float Length() const { return clip ? clip->Length() : 0; }
    /// time / Length(): 1 after one pass.
    float NormalizedTime() const;
    void SetNormalizedTime(float t) { time = t * Length(); }

private:
    friend class Animation;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // weight per second towards fadeTarget_
    bool started_ = false;
};

/// The legacy animation player: clips added under names, played or cross-faded to by name, each
/// with its wrap mode. The playing clip's frame goes into the sprite target on its object (see
/// ISpriteTarget) and its animation events are sent to the object as by-name messages. It
/// advances with the scaled frame time after the game's components (as the Animator does).
///
/// Sprite frames do not blend: a cross-fade shows the new clip at once while the old one keeps
/// running (and reads as playing) until its weight has faded to 0.
class Animation : public Component {
public:
    static void Describe(Engine::TypeBuilder<Animation>& t);

    static constexpr int ExecutionOrder = 1000;

    /// The default clip, added under its own name when the component wakes.
    AnimationClipRef clip;
    /// Plays the default clip when the component starts.
    bool playAutomatically = true;
    /// The wrap mode of states whose own mode and clip mode are Default; Default here means
    /// each clip's loop flag.
    WrapMode wrapMode = WrapMode::Default;

    /// Adds a clip under a name, replacing a clip of that name.
    void AddClip(AnimationClipRef clip, const std::string& name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationClipState* State(std::string_view name);
    const AnimationClipState* State(std::string_view name) const;
    const std::vector<AnimationClipState>& States() const { return states_; }

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays a clip at once and stops every other; one already playing goes on where it is.
    /// False (with a console warning) for a name that has no clip.
    bool Play(std::string_view name);
    /// Fades the named clip in and every other out over `fadeLength` seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops and rewinds every clip, or one.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Moves every playing clip on by `deltaSeconds` (what each frame does).
    void Advance(float deltaSeconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int Find(std::string_view name) const;
    WrapMode ModeOf(const AnimationClipState& s) const;
    void ShowFrame(const AnimationClipState& s, float seconds);

    std::vector<AnimationClipState> states_;
    int shown_ = -1;  // the state whose frame is shown
    SpriteTargetLink spriteTarget_;
};

}  // namespace Engine
