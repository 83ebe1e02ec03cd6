#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// The 32-bit hash that animators use for state and parameter names (FNV-1a of the UTF-8 text).
constexpr int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

PIXELRUN_ENUM(AnimatorParameterType, int, Float, Int, Bool, Trigger)

/// A named value of the state machine that game code sets and transitions test.
struct AnimatorParameter {
    static void Describe(Engine::TypeBuilder<AnimatorParameter>& t);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;  // also the initial value of a trigger
    int nameHash = 0;
};

/// One test of a transition on a parameter: If / IfNot read a bool or trigger; Greater, Less,
/// Equals and NotEqual compare a float or int with `threshold`.
struct AnimatorCondition {
    static void Describe(Engine::TypeBuilder<AnimatorCondition>& t);

    PIXELRUN_NESTED_ENUM(Mode, int, If, IfNot, Greater, Less, Equals, NotEqual)
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;
};

/// A change of state the animator makes on its own when every condition holds (and, with
/// `hasExitTime`, once the current state's normalised time reached `exitTime`). An empty `from`
/// is a transition from any state. Sprite art does not blend, so a transition is instant and the
/// new state starts at its beginning.
struct AnimatorTransition {
    static void Describe(Engine::TypeBuilder<AnimatorTransition>& t);

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    /// For a transition from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

/// A state of the machine: the clip it plays and the speed it plays it at.
struct AnimatorState {
    static void Describe(Engine::TypeBuilder<AnimatorState>& t);

    std::string name;
    AnimationClipRef clip;
    float speed = 1;
    int nameHash = 0;
};

class AnimatorController;

/// What an animator runs: a state machine with its clips, either a controller itself or an
/// override controller that shows the states of another with some clips replaced.
class RuntimeAnimatorController : public DataAsset {
public:
    static void Describe(Engine::TypeBuilder<RuntimeAnimatorController>& t);

    std::string name;

    /// The state machine; nullptr for an override controller without a base.
    virtual const AnimatorController* StateMachine() const = 0;
    /// The clip a state of the machine plays through this controller.
    virtual AnimationClipRef ClipOf(const AnimatorState& state) const = 0;
};

using RuntimeAnimatorControllerRef = std::shared_ptr<RuntimeAnimatorController>;

/// A state machine of sprite animations: states by name, parameters and transitions.
/// The first state is the default one unless SetDefaultState says otherwise. A controller read
/// from a data file is checked when it is first used: a transition naming a state or parameter
/// that does not exist is reported on the console and left out.
class AnimatorController : public RuntimeAnimatorController {
public:
    static void Describe(Engine::TypeBuilder<AnimatorController>& t);

    AnimatorController() = default;
    explicit AnimatorController(std::string controllerName) { name = std::move(controllerName); }

    const AnimatorController* StateMachine() const override { return this; }
    AnimationClipRef ClipOf(const AnimatorState& state) const override { return state.clip; }

    /// Adds a state; std::invalid_argument for an empty or repeated name.
    AnimatorState& AddState(std::string stateName, AnimationClipRef clip, float speed = 1);
    /// std::invalid_argument for a name that is not a state.
    void SetDefaultState(std::string_view stateName);
    /// Adds a parameter; std::invalid_argument for an empty or repeated name.
    AnimatorParameter& AddParameter(std::string parameterName, AnimatorParameterType type);
    /// Adds a transition; std::invalid_argument when a state or parameter it names does not
    /// exist or a condition does not suit its parameter's type.
    void AddTransition(AnimatorTransition transition);

    const std::vector<AnimatorState>& States() const;
    const std::vector<AnimatorParameter>& Parameters() const;
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    int DefaultStateIndex() const;
    int FindState(std::string_view stateName) const;
    int FindStateByHash(int hash) const;
    int FindParameter(std::string_view parameterName) const;
    int FindParameterByHash(int hash) const;

    /// Transitions resolved to indices: `from` is -1 for any state, the condition parameters are
    /// indices into Parameters().
    struct ResolvedCondition {
        AnimatorCondition::Mode mode;
        int parameter;
        float threshold;
    };
    struct ResolvedTransition {
        int from;
        int to;
        std::vector<ResolvedCondition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };
    /// In the order an animator tries them: every any-state transition first, then the others,
    /// each group in the order added.
    const std::vector<ResolvedTransition>& ResolvedTransitions() const;

private:
    /// Why a transition cannot be resolved; empty when it can.
    std::string Resolve(const AnimatorTransition& t, ResolvedTransition& out) const;
    void Compile() const;

    mutable std::vector<AnimatorState> states_;
    mutable std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    mutable std::vector<ResolvedTransition> resolved_;
    mutable int defaultIndex_ = 0;
    mutable bool compiled_ = false;
};

using AnimatorControllerRef = std::shared_ptr<AnimatorController>;

}  // namespace Engine
