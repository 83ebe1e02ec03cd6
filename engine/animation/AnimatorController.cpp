#include "engine/animation/AnimatorController.hpp"

#include <stdexcept>

namespace Engine {

namespace {

bool IsBoolLike(AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

}  // namespace

AnimatorState& AnimatorController::AddState(std::string stateName, AnimationClipRef clip, float speed) {
    if (stateName.empty()) throw std::invalid_argument("Animator controller '" + name + "': a state needs a name");
    if (FindState(stateName) >= 0)
        throw std::invalid_argument("Animator controller '" + name + "' already has a state '" + stateName + "'");
    AnimatorState s;
    s.nameHash = AnimatorHash(stateName);
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    s.speed = speed;
    states_.push_back(std::move(s));
    return states_.back();
}

void AnimatorController::SetDefaultState(std::string_view stateName) {
    int i = FindState(stateName);
    if (i < 0)
        throw std::invalid_argument("Animator controller '" + name + "' has no state '" + std::string(stateName) + "'");
    defaultState_ = i;
}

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
    return parameters_.back();
}

void AnimatorController::AddTransition(AnimatorTransition t) {
    auto fail = [&](const std::string& why) {
        throw std::invalid_argument("Animator controller '" + name + "', transition " +
                                    (t.from.empty() ? std::string("from any state") : "from '" + t.from + "'") +
                                    " to '" + t.to + "': " + why);
    };
    ResolvedTransition r{};
    r.from = t.from.empty() ? -1 : FindState(t.from);
    if (!t.from.empty() && r.from < 0) fail("no such state '" + t.from + "'");
    r.to = FindState(t.to);
    if (r.to < 0) fail("no such state '" + t.to + "'");
    for (const auto& c : t.conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) fail("no such parameter '" + c.parameter + "'");
        const bool boolLike = IsBoolLike(parameters_[static_cast<size_t>(p)].type);
        const bool boolMode = c.mode == AnimatorCondition::Mode::If || c.mode == AnimatorCondition::Mode::IfNot;
        if (boolLike != boolMode) fail("the test does not suit the type of parameter '" + c.parameter + "'");
        r.conditions.push_back({c.mode, p, c.threshold});
    }
    r.hasExitTime = t.hasExitTime;
    r.exitTime = t.exitTime;
    r.canTransitionToSelf = t.canTransitionToSelf;
    if (r.from < 0) {
        // Any-state transitions are tried first: insert after the last one.
        auto at = resolved_.begin();
        while (at != resolved_.end() && at->from < 0) ++at;
        resolved_.insert(at, std::move(r));
    } else {
        resolved_.push_back(std::move(r));
    }
    transitions_.push_back(std::move(t));
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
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
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
