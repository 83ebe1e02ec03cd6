/*
 * Plays a controller's states over time and shows the result as a sprite. The controller owns the
 * states and transitions, while the animator holds the current state index, its normalised time
 * and its own copy of the parameter values. Both the state index and the values are positions in
 * the controller's lists, so EnsureBound has to run before they are used and rebuilds them when
 * the state machine has changed. Each frame Update calls Advance, which moves the time, sends the
 * clip's events, takes at most one transition and then writes the sprite.
 */
#include "engine/animation/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {

// Joins text by appending: GCC 12 warns falsely about chained concatenation when optimising.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

const char* TypeText(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

}  // namespace

// ---------------------------------------------------------------- controller and binding

void Animator::SetRuntimeController(RuntimeAnimatorControllerRef controller) {
    if (controller == controller_) return;
    controller_ = std::move(controller);
    Bind();
    // Shows the new controller's frame at once instead of at the next Advance.
    ApplySprite();
}

// Const so that the getters can bind on first use. The `bound_` flag is needed besides the pointer
// test: without a controller both pointers are null and would look bound from the start.
void Animator::EnsureBound() const {
    if (!bound_ || Machine() != boundMachine_) const_cast<Animator*>(this)->Bind();
}

// Builds the values in the order of Parameters(), because a resolved condition and the parameter
// lookups use the same index for both lists. It then finds the current state again in the new
// machine.
void Animator::Bind() {
    const AnimatorController* m = Machine();
    std::vector<Value> values;
    if (m) {
        values.reserve(m->Parameters().size());
        for (const auto& p : m->Parameters()) {
            Value v;
            v.hash = p.nameHash;
            v.type = p.type;
            v.f = p.defaultFloat;
            v.i = p.defaultInt;
            v.b = p.defaultBool;
            // A value set earlier wins over the default when both name hash and type match; a
            // Float that became an Int starts at its default.
            for (const auto& old : values_)
                if (old.hash == v.hash && old.type == v.type) {
                    v.f = old.f;
                    v.i = old.i;
                    v.b = old.b;
                }
            values.push_back(v);
        }
    }
    values_ = std::move(values);
    boundMachine_ = m;
    bound_ = true;

    // The hash means something only while a state is current, hence the test of `state_`. The
    // index itself may differ: a state at index 2 in the old machine can be at 0 in the new one.
    int keep = (m && state_ >= 0) ? m->FindStateByHash(stateHash_) : -1;
    if (keep >= 0) {
        state_ = keep;  // same state name: goes on at the same normalised time
    } else if (m && m->DefaultStateIndex() >= 0) {
        EnterState(m->DefaultStateIndex(), 0);
    } else {
        // Without a machine or states, a negative `state_` tells the other methods that there is
        // nothing to play.
        state_ = -1;
        stateHash_ = 0;
        normalized_ = 0;
        entered_ = false;
    }
}

void Animator::Awake() {
    EnsureBound();
    ApplySprite();
}

// ---------------------------------------------------------------- playing

void Animator::EnterState(int index, double normalizedTime) {
    // The index must be valid in the current machine, which must not be null. The sprite is not
    // touched here, so callers apply it afterwards where it should show.
    const AnimatorController* m = Machine();
    state_ = index;
    // Kept beside the index so that Bind can find the state again in another machine.
    stateHash_ = m->States()[static_cast<size_t>(index)].nameHash;
    normalized_ = std::isfinite(normalizedTime) ? normalizedTime : 0;
    // Makes the next Advance include the events that lie exactly at the starting time.
    entered_ = true;
}

// Shared end of both Play overloads. The layer, the controller and the state are checked in this
// order, and each failure warns and returns before anything has changed.
void Animator::PlayIndex(int index, int layer, float normalizedTime, std::string_view name, int hash) {
    auto what = [&] { return name.empty() ? Cat({"with hash ", std::to_string(hash)}) : Cat({"'", name, "'"}); };
    if (layer != -1 && layer != 0) {
        Console::Warning(Cat({"Animator on '", Owner().Name(), "' has no layer ", std::to_string(layer)}));
        return;
    }
    if (!Machine()) {
        Console::Warning(Cat({"Animator on '", Owner().Name(), "' has no controller to play the state ", what()}));
        return;
    }
    if (index < 0) {
        Console::Warning(Cat({"Animator on '", Owner().Name(), "' has no state ", what()}));
        return;
    }
    // Negative infinity is kKeepTime. Playing the current state with it does nothing, so calling
    // Play every frame does not restart the animation.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (index == state_) return;
        EnterState(index, 0);
    } else {
        // NaN starts at 0 here, and positive infinity becomes 0 in EnterState.
        EnterState(index, std::isnan(normalizedTime) ? 0.0 : static_cast<double>(normalizedTime));
    }
    ApplySprite();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    EnsureBound();
    const AnimatorController* m = Machine();
    // A missing machine also gives -1, but PlayIndex tests for the controller first and so reports
    // the right cause.
    PlayIndex(m ? m->FindState(stateName) : -1, layer, normalizedTime, stateName, 0);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    EnsureBound();
    const AnimatorController* m = Machine();
    int index = m ? m->FindStateByHash(stateNameHash) : -1;
    PlayIndex(index, layer, normalizedTime, {}, stateNameHash);
}

// Needs no binding, since it asks the machine alone and uses neither `state_` nor the values.
bool Animator::HasState(int layer, int stateNameHash) const {
    if (layer != 0 && layer != -1) return false;
    const AnimatorController* m = Machine();
    return m && m->FindStateByHash(stateNameHash) >= 0;
}

AnimationClipRef Animator::CurrentClip() const {
    const AnimatorController* m = Machine();
    // While the machine differs from the bound one, `state_` would index the wrong list, so there
    // is no clip until the next bind.
    if (!m || state_ < 0 || m != boundMachine_) return nullptr;
    // The clip is asked of the controller rather than read from the state, so the controller
    // decides which clip the state plays.
    return controller_->ClipOf(m->States()[static_cast<size_t>(state_)]);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    EnsureBound();
    AnimatorStateInfo info;
    const AnimatorController* m = Machine();
    // Only layer 0 is answered here; -1, which Play accepts, gives the default info.
    if (layer != 0 || !m || state_ < 0) return info;
    const AnimatorState& st = m->States()[static_cast<size_t>(state_)];
    AnimationClipRef clip = controller_->ClipOf(st);
    const float length = clip ? clip->Length() : 0;
    info.name = st.name;
    info.nameHash = st.nameHash;
    info.normalizedTime = static_cast<float>(normalized_);
    info.speed = st.speed;
    // Seconds of one pass: a clip of 2 s takes 1 s at state speed 2 and 4 s at -0.5. A state speed
    // of 0 gives the clip's own length instead of a division by zero. The animator's own `speed`
    // is not counted.
    info.length = st.speed != 0 ? length / std::fabs(st.speed) : length;
    info.loop = clip && clip->loop;
    return info;
}

// ---------------------------------------------------------------- frame

void Animator::Update() {
    const TimeState& t = GetWorld().GetTime();
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

// The order matters: time moves first, then events go out, then transitions see the new time and
// any parameters the receivers set, and the sprite comes last so that it shows the state finally
// reached.
void Animator::Advance(float deltaSeconds) {
    EnsureBound();
    if (state_ < 0 || !Machine()) return;
    {
        const AnimatorState& st = Machine()->States()[static_cast<size_t>(state_)];
        AnimationClipRef clip = controller_->ClipOf(st);
        const double length = clip ? clip->Length() : 0;
        const bool loop = clip && clip->loop;
        // With a frame of 0.1 s, speed 2, state speed 1 and a clip of 0.5 s, the step is 0.2 s and
        // the normalised time grows by 0.4.
        const double step = static_cast<double>(deltaSeconds) * speed * st.speed;
        const double before = normalized_;
        // A state without a clip, or with one of no length, counts as played through once time
        // moves forward, so that an exit time up to 1 can be met.
        if (length > 0) normalized_ += step / length;
        else if (step > 0) normalized_ = std::max(normalized_, 1.0);
        // Playing backwards stops at the start unless the clip loops. There is no upper limit: the
        // time of an ended state grows past 1.
        if (!loop && normalized_ < 0) normalized_ = 0;
        // Copied and cleared before the events go out, because a receiver that plays a state sets
        // the flag again for that state; clearing it afterwards would lose this.
        const bool includeStart = entered_;
        entered_ = false;
        // Receivers may change the state or the controller; `clip` keeps the clip alive meanwhile.
        if (clip && length > 0) clip->SendEvents(Owner(), before * length, normalized_ * length, loop, includeStart);
    }
    // A receiver may have swapped the controller, so the state index and values must fit the
    // machine again before transitions are tested.
    EnsureBound();
    if (const AnimatorController* m = Machine(); m && state_ >= 0) TryTransition(*m);
    ApplySprite();
}

// Reads the boolean for If and IfNot and the number for the other modes. Resolve lets through only
// conditions whose mode suits the parameter's type, so the field read is the one that type uses.
bool Animator::ConditionHolds(const AnimatorController::ResolvedCondition& c) const {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    using Mode = AnimatorCondition::Mode;
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case Mode::If: return v.b;
        case Mode::IfNot: return !v.b;
        case Mode::Greater: return number > c.threshold;
        case Mode::Less: return number < c.threshold;
        case Mode::Equals: return number == c.threshold;
        case Mode::NotEqual: return number != c.threshold;
    }
    return false;
}

// Takes the first transition in the resolved order that passes every test. One without exit time
// or conditions is taken as soon as it is reached.
bool Animator::TryTransition(const AnimatorController& m) {
    for (const auto& t : m.ResolvedTransitions()) {
        if (t.from >= 0 && t.from != state_) continue;
        // A negative `from` means any state. The self test applies to those alone; a transition
        // that names its state as both source and target is not held back by the flag.
        if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
        // The time is not wrapped at each pass, so an exit time of 0.75 in a looping state is also
        // met at 1.2.
        if (t.hasExitTime && normalized_ < t.exitTime) continue;
        bool all = true;
        for (const auto& c : t.conditions)
            if (!ConditionHolds(c)) {
                all = false;
                break;
            }
        if (!all) continue;
        // Triggers are used up only once all conditions hold, so one tested by a transition that
        // fails stays set for another. Plain booleans keep their value.
        for (const auto& c : t.conditions) {
            Value& v = values_[static_cast<size_t>(c.parameter)];
            if (v.type == AnimatorParameterType::Trigger) v.b = false;
        }
        EnterState(t.to, 0);
        return true;
    }
    return false;
}

SpriteRef Animator::CurrentSprite() const {
    AnimationClipRef clip = CurrentClip();
    if (!clip || clip->frames.empty()) return nullptr;
    // Normalised time times clip length gives seconds: 2.5 passes of a 2 s clip ask for the sprite
    // at 5 s, and the clip is told whether to loop.
    return clip->SpriteAt(static_cast<float>(normalized_ * clip->Length()), clip->loop);
}

void Animator::ApplySprite() {
    AnimationClipRef clip = CurrentClip();
    if (!clip || clip->frames.empty()) return;  // a state without frames leaves the sprite alone
    ISpriteTarget* r = spriteTarget_.Find(Owner());
    if (!r) return;
    SpriteRef sprite = clip->SpriteAt(static_cast<float>(normalized_ * clip->Length()), clip->loop);
    // Compared first, so an unchanged frame writes nothing to the target.
    if (r->AnimatedSprite() != sprite) r->AnimatedSprite() = std::move(sprite);
}

// ---------------------------------------------------------------- parameters

void Animator::WarnParameter(int hash, std::string_view text) const {
    // One warning per hash for this animator's life, as binding does not clear the list. Getters
    // called every frame therefore do not flood the console.
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
    warned_.push_back(hash);
    Console::Warning(Cat({"Animator on '", Owner().Name(), "': ", text}));
}

// Last step of both lookups: returns the index only if the parameter exists with the expected
// type, otherwise warns and returns -1. Types are never converted, so SetInteger on a Float is
// refused.
int Animator::Param(int index, AnimatorParameterType expected, std::string_view name) const {
    if (index < 0) {
        WarnParameter(AnimatorHash(name), Cat({"no parameter '", name, "'"}));
        return -1;
    }
    const Value& v = values_[static_cast<size_t>(index)];
    if (v.type != expected) {
        WarnParameter(v.hash, Cat({"parameter '", name, "' is a ", TypeText(v.type), ", not a ", TypeText(expected)}));
        return -1;
    }
    return index;
}

int Animator::ParamByName(std::string_view name, AnimatorParameterType expected) const {
    EnsureBound();
    const int hash = AnimatorHash(name);
    int index = -1;
    for (size_t i = 0; i < values_.size(); ++i)
        if (values_[i].hash == hash) index = static_cast<int>(i);
    return Param(index, expected, name);
}

int Animator::ParamByHash(int hash, AnimatorParameterType expected) const {
    EnsureBound();
    int index = -1;
    for (size_t i = 0; i < values_.size(); ++i)
        if (values_[i].hash == hash) index = static_cast<int>(i);
    if (index < 0) {
        WarnParameter(hash, Cat({"no parameter with hash ", std::to_string(hash)}));
        return -1;
    }
    // The values are empty without a machine, so a found index means there is one, and the same
    // index gives the name for the warning.
    const AnimatorController* m = Machine();
    return Param(index, expected, m->Parameters()[static_cast<size_t>(index)].name);
}

// Matches a parameter of any type and warns about nothing, so it can test a name before use.
bool Animator::HasParameter(std::string_view name) const {
    EnsureBound();
    const int hash = AnimatorHash(name);
    for (const auto& v : values_)
        if (v.hash == hash) return true;
    return false;
}

void Animator::SetFloat(std::string_view name, float value) {
    // The lookup binds first, so the index fits `values_` as it now stands. It should not be kept,
    // since a later bind may reorder the list.
    if (int i = ParamByName(name, AnimatorParameterType::Float); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
void Animator::SetFloat(int hash, float value) {
    if (int i = ParamByHash(hash, AnimatorParameterType::Float); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParamByName(name, AnimatorParameterType::Float);
    // A refused lookup reads as 0, the same as a parameter that holds 0.
    return i < 0 ? 0.0f : values_[static_cast<size_t>(i)].f;
}
float Animator::GetFloat(int hash) const {
    int i = ParamByHash(hash, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : values_[static_cast<size_t>(i)].f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParamByName(name, AnimatorParameterType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetInteger(int hash, int value) {
    if (int i = ParamByHash(hash, AnimatorParameterType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParamByName(name, AnimatorParameterType::Int);
    return i < 0 ? 0 : values_[static_cast<size_t>(i)].i;
}
int Animator::GetInteger(int hash) const {
    int i = ParamByHash(hash, AnimatorParameterType::Int);
    return i < 0 ? 0 : values_[static_cast<size_t>(i)].i;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Triggers share the `b` field but are a separate type, so the Bool methods refuse them.
    if (int i = ParamByName(name, AnimatorParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
void Animator::SetBool(int hash, bool value) {
    if (int i = ParamByHash(hash, AnimatorParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParamByName(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(int hash) const {
    int i = ParamByHash(hash, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

void Animator::SetTrigger(std::string_view name) {
    // Setting a trigger twice before a transition takes it counts once, as it is a flag and not a
    // counter.
    if (int i = ParamByName(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::SetTrigger(int hash) {
    if (int i = ParamByHash(hash, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParamByName(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
void Animator::ResetTrigger(int hash) {
    if (int i = ParamByHash(hash, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = false;
}

void Animator::Describe(Engine::TypeBuilder<Animator>& t) {
    // Registers the member itself and not the setter, so a controller given this way is picked up
    // by EnsureBound.
    t.Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("applyRootMotion", &Animator::applyRootMotion);
}

}  // namespace Engine
