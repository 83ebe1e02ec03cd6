/*
 * Holds a state machine as lists that refer to each other by name, and turns them into hashes and
 * indices when they are first read. The Add methods check their input, throw on an error and clear
 * `compiled_`; the next accessor that needs derived data runs Compile. Lists filled through
 * Describe have not passed those checks, so Compile reports bad entries on the console and carries
 * on.
 */
#include "engine/animation/AnimatorController.hpp"

#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {

// Both types are tested with If and IfNot, the numeric types with the comparisons.
bool IsBoolLike(AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

}  // namespace

// Names must be unique because lookups return the first match. The returned reference points into
// the vector, so adding another state may invalidate it.
AnimatorState& AnimatorController::AddState(std::string stateName, AnimationClipRef clip, float speed) {
    if (stateName.empty()) throw std::invalid_argument("Animator controller '" + name + "': a state needs a name");
    if (FindState(stateName) >= 0)
        throw std::invalid_argument("Animator controller '" + name + "' already has a state '" + stateName + "'");
    AnimatorState s;
    // Hashed before the name is moved from on the next line.
    s.nameHash = AnimatorHash(stateName);
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    s.speed = speed;
    states_.push_back(std::move(s));
    compiled_ = false;
    return states_.back();
}

// The state must have been added already. Its name is stored rather than its index, which Compile
// works out.
void AnimatorController::SetDefaultState(std::string_view stateName) {
    if (FindState(stateName) < 0)
        throw std::invalid_argument("Animator controller '" + name + "' has no state '" + std::string(stateName) + "'");
    defaultState_ = std::string(stateName);
    compiled_ = false;
}

// The defaults stay at their initial values, to be set through the returned reference before the
// next parameter is added, which may move the list.
AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    if (parameterName.empty())
        throw std::invalid_argument("Animator controller '" + name + "': a parameter needs a name");
    if (FindParameter(parameterName) >= 0)
        throw std::invalid_argument("Animator controller '" + name + "' already has a parameter '" + parameterName +
                                    "'");
    AnimatorParameter p;
    p.nameHash = AnimatorHash(parameterName);
    p.name = std::move(parameterName);
    p.type = type;
    parameters_.push_back(std::move(p));
    compiled_ = false;
    return parameters_.back();
}

// Returns an empty text on success and otherwise the reason. On failure `r` may be half filled, so
// callers drop it. It looks names up directly and needs no compiled data.
std::string AnimatorController::Resolve(const AnimatorTransition& t, ResolvedTransition& r) const {
    r = ResolvedTransition{};
    // An empty source means any state and becomes -1; a source that is named but not found is an
    // error, so the two cannot be confused.
    r.from = t.from.empty() ? -1 : FindState(t.from);
    if (!t.from.empty() && r.from < 0) return "no such state '" + t.from + "'";
    r.to = FindState(t.to);
    if (r.to < 0) return "no such state '" + t.to + "'";
    for (const auto& c : t.conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) return "no such parameter '" + c.parameter + "'";
        const bool boolLike = IsBoolLike(parameters_[static_cast<size_t>(p)].type);
        const bool boolMode = c.mode == AnimatorCondition::Mode::If || c.mode == AnimatorCondition::Mode::IfNot;
        // A Greater test on a Trigger or an If test on a Float is refused here, so the animator
        // need not check again.
        if (boolLike != boolMode) return "the test does not suit the type of parameter '" + c.parameter + "'";
        r.conditions.push_back({c.mode, p, c.threshold});
    }
    r.hasExitTime = t.hasExitTime;
    r.exitTime = t.exitTime;
    r.canTransitionToSelf = t.canTransitionToSelf;
    return {};
}

// The states and parameters it names must be added first. The resolved result serves only as a
// check and is thrown away, since Compile resolves the whole list in its own order.
void AnimatorController::AddTransition(AnimatorTransition t) {
    ResolvedTransition r;
    if (std::string why = Resolve(t, r); !why.empty())
        throw std::invalid_argument("Animator controller '" + name + "', transition " +
                                    (t.from.empty() ? std::string("from any state") : "from '" + t.from + "'") +
                                    " to '" + t.to + "': " + why);
    transitions_.push_back(std::move(t));
    compiled_ = false;
}

void AnimatorController::Compile() const {
    if (compiled_) return;
    // Set even if errors follow, so a bad entry is reported once per change and not at every read.
    compiled_ = true;
    // Content gives names only, so the hashes are made here for states and parameters that did not
    // come through the Add methods.
    for (auto& s : states_) s.nameHash = AnimatorHash(s.name);
    for (auto& p : parameters_) p.nameHash = AnimatorHash(p.name);
    // The first state is the default when none is named, and also when the named one is not found.
    defaultIndex_ = 0;
    if (!defaultState_.empty()) {
        int i = FindState(defaultState_);
        if (i >= 0) defaultIndex_ = i;
        else Console::Error("Animator controller '" + name + "' has no default state '" + defaultState_ + "'");
    }
    resolved_.clear();
    // Any-state transitions are tried first.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : transitions_) {
            // Pass 0 takes the transitions without a source, pass 1 the rest. Idle to Run, any to
            // Hit, Run to Idle becomes any to Hit, Idle to Run, Run to Idle. The given order holds
            // within each pass, and it matters because the animator takes the first match.
            if (t.from.empty() != (pass == 0)) continue;
            ResolvedTransition r;
            std::string why = Resolve(t, r);
            if (!why.empty()) {
                Console::Error("Animator controller '" + name + "', transition to '" + t.to + "': " + why);
                // Leaves out just this transition; the others still work.
                continue;
            }
            resolved_.push_back(std::move(r));
        }
}

// Compiles first so that the hashes are filled in before the caller reads them.
const std::vector<AnimatorState>& AnimatorController::States() const {
    Compile();
    return states_;
}

const std::vector<AnimatorParameter>& AnimatorController::Parameters() const {
    Compile();
    return parameters_;
}

const std::vector<AnimatorController::ResolvedTransition>& AnimatorController::ResolvedTransitions() const {
    Compile();
    return resolved_;
}

int AnimatorController::DefaultStateIndex() const {
    Compile();
    // Without states the index 0 would point at nothing, so -1 is given.
    return states_.empty() ? -1 : defaultIndex_;
}

// Compares names and does not compile, which lets Compile and the Add methods use it while the
// derived data is stale.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
    // The hashes of loaded states are not filled in until this has run.
    Compile();
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameterByHash(int hash) const {
    Compile();
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

void AnimatorState::Describe(Engine::TypeBuilder<AnimatorState>& t) {
    // The hash is left out because Compile derives it from the name.
    t.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("speed", &AnimatorState::speed);
}

void AnimatorParameter::Describe(Engine::TypeBuilder<AnimatorParameter>& t) {
    t.Field("name", &AnimatorParameter::name)
        .Field("parameterType", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorCondition::Describe(Engine::TypeBuilder<AnimatorCondition>& t) {
    t.Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Engine::TypeBuilder<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void RuntimeAnimatorController::Describe(Engine::TypeBuilder<RuntimeAnimatorController>& t) {
    t.Field("name", &RuntimeAnimatorController::name);
}

void AnimatorController::Describe(Engine::TypeBuilder<AnimatorController>& t) {
    // Only the source lists and the default's name are registered; the resolved transitions and
    // the default index are derived from them.
    t.Field("states", &AnimatorController::states_)
        .Field("parameters", &AnimatorController::parameters_)
        .Field("transitions", &AnimatorController::transitions_)
        .Field("defaultState", &AnimatorController::defaultState_);
}

}  // namespace Engine
