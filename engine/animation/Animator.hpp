#pragma once
#include <array>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/render/SpriteTarget.hpp"

namespace Engine {
template <class T> class TypeBuilder;

PIXELRUN_ENUM(AnimatorUpdateMode, int,
    Normal,        // advances with the scaled frame time (stops while the time scale is 0)
    UnscaledTime  // advances with the real frame time
)

/// What an animator shows on a layer: the state, how far into it (normalised time: 0 at the
/// start, 1 after one pass; it keeps growing, so 2.5 is halfway through the third pass of a
/// looping state and a non-looping state that has ended reads 1 or more), the seconds of one
/// pass at the state's speed and whether the state loops. `name` refers to the controller's own
/// text and stays valid while that controller lives.
struct AnimatorStateInfo {
    std::string_view name;
    int nameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

/// Plays the states of a runtime controller (a controller or an override controller) on one
/// layer (layer 0; -1 means "the layer that has the state", which is layer 0 too), follows its
/// transitions, keeps its parameters, sends the clips' animation events as by-name messages to
/// its object, and puts the current frame into the sprite target on its object (a SpriteRenderer
/// or a UIImage, see ISpriteTarget).
///
/// It advances in its own frame step, after the game's components (see ExecutionOrder), so a
/// state played during a frame already shows in that frame's picture. A disabled animator keeps
/// its state and time and resumes where it stopped.
class Animator : public Component {
public:
    static void Describe(Engine::TypeBuilder<Animator>& t);

    /// After the game's frame callbacks: animation requests of a frame are shown the same frame.
    static constexpr int ExecutionOrder = 1000;

    /// Playback speed multiplier of every state (0 freezes the animation).
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// Whether the animation moves the object itself; sprite clips carry no motion, so this is a
    /// setting that other components read.
    bool applyRootMotion = false;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const RuntimeAnimatorControllerRef& RuntimeController() const { return controller_; }
    /// Swaps the controller. When the new one has a state of the current state's name, that
    /// state goes on at the same normalised time (so an override controller takes over a
    /// running animation); otherwise the new default state starts. Parameters of the same name
    /// and type keep their values, the others start at their defaults.
    void SetRuntimeController(RuntimeAnimatorControllerRef controller);

    /// Plays a state. With the default time a state that is already current goes on where it
    /// is and another starts at 0; a given normalised time jumps there (also within the current
    /// state). An unknown state or layer is reported on the console and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, int stateNameHash) const;
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    int LayerCount() const { return 1; }

    // --- parameters; an unknown name or a wrong type is reported once and ignored ---
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    /// A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    bool HasParameter(std::string_view name) const;

    /// Moves the animation on by `deltaSeconds` (before `speed`): what each frame does with the
    /// frame time of `updateMode`.
    void Advance(float deltaSeconds);
    /// The sprite of the current frame, nullptr when the state has no frames.
    SpriteRef CurrentSprite() const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Value {
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    const AnimatorController* Machine() const { return controller_ ? controller_->StateMachine() : nullptr; }
    void Bind();
    void EnsureBound() const;
    void EnterState(int index, double normalizedTime);
    void PlayIndex(int index, int layer, float normalizedTime, std::string_view name, int hash);
    bool TryTransition(const AnimatorController& m);
    bool ConditionHolds(const AnimatorController::ResolvedCondition& c) const;
    int Param(int index, AnimatorParameterType expected, std::string_view name) const;
    int ParamByName(std::string_view name, AnimatorParameterType expected) const;
    int ParamByHash(int hash, AnimatorParameterType expected) const;
    void WarnParameter(int hash, std::string_view text) const;
    AnimationClipRef CurrentClip() const;
    void ApplySprite();

    RuntimeAnimatorControllerRef controller_;
    const AnimatorController* boundMachine_ = nullptr;
    bool bound_ = false;
    std::vector<Value> values_;
    int state_ = -1;
    int stateHash_ = 0;
    double normalized_ = 0;
    bool entered_ = false;  // the current state began and its start has not been evaluated yet
    SpriteTargetLink spriteTarget_;
    mutable std::vector<int> warned_;
};

}  // namespace Engine
