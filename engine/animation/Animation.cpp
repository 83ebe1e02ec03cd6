/*
 * Plays named clip states and puts the frame of one of them, shown_, on the owner's sprite target.
 * Play and CrossFade choose that state, set the weights and fade targets and show its frame at
 * once. Update then has Advance move each enabled state's time, send the clip's events, step the
 * fade and end finished clips. States live in a vector, so shown_ is an index, and a pointer from
 * State lasts only until clips are added or removed.
 */
#include "engine/animation/Animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

float AnimationClipState::NormalizedTime() const {
    const float length = Length();
    // Not wrapped: 2.5 seconds into a looping one-second clip gives 2.5. A clip without length
    // gives 0 instead of dividing by zero.
    return length > 0 ? time / length : 0.0f;
}

void Animation::Awake() {
    if (clip && Find(clip->name) < 0) AddClip(clip, clip->name);
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::AddClip(AnimationClipRef c, const std::string& name) {
    // Replacing a clip rewinds the state but keeps its index, speed, weight and enabled flag, so a
    // playing state goes on with the new clip.
    if (int i = Find(name); i >= 0) {
        AnimationClipState& s = states_[static_cast<size_t>(i)];
        s.clip = std::move(c);
        s.time = 0;
        return;
    }
    AnimationClipState s;
    s.name = name;
    s.clip = std::move(c);
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
    int i = Find(name);
    if (i < 0) return;
    states_.erase(states_.begin() + i);
    // Keeps shown_ on the same state after the erase: with 2 shown, removing 0 makes it 1, and
    // removing 2 itself leaves none shown.
    if (shown_ == i) shown_ = -1;
    else if (shown_ > i) --shown_;
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimationClipState* Animation::State(std::string_view name) {
    int i = Find(name);
    return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

const AnimationClipState* Animation::State(std::string_view name) const {
    int i = Find(name);
    return i < 0 ? nullptr : &states_[static_cast<size_t>(i)];
}

WrapMode Animation::ModeOf(const AnimationClipState& s) const {
    // The most specific setting wins: state, clip, component, then the loop flag. The result is
    // never Default.
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (s.clip && s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    return s.clip && s.clip->loop ? WrapMode::Loop : WrapMode::Once;
}

bool Animation::Play() {
    if (!clip) return false;
    // Covers a clip assigned after Awake. A state already under that name is played as it is,
    // whatever clip it holds.
    if (Find(clip->name) < 0) AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    const int target = Find(name);
    if (target < 0) {
        Console::Warning("Animation on '" + Owner().Name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationClipState& s = states_[i];
        if (static_cast<int>(i) == target) continue;
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
        s.fadeTarget_ = 0;
    }
    AnimationClipState& s = states_[static_cast<size_t>(target)];
    // Only a stopped state starts from 0; started_ makes the next Advance include events lying
    // exactly at the start time.
    if (!s.enabled) {
        s.enabled = true;
        s.time = 0;
        s.started_ = true;
    }
    s.weight = 1;
    s.fadeTarget_ = 1;
    s.fadeRate_ = 0;
    shown_ = target;
    ShowFrame(s, s.time);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    const int target = Find(name);
    if (target < 0) {
        Console::Warning("Animation on '" + Owner().Name() + "' has no clip '" + std::string(name) + "'");
        return;
    }
    // Written as a negation so that NaN also switches at once, and the division below never sees
    // zero.
    if (!(fadeLength > 0)) {
        Play(name);
        return;
    }
    // Weight per second for a full fade: 0.5 seconds gives 2, so a state already at weight 0.5 is
    // done in half the time.
    const float rate = 1.0f / fadeLength;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationClipState& s = states_[i];
        if (static_cast<int>(i) == target || !s.enabled) continue;
        s.fadeTarget_ = 0;
        s.fadeRate_ = rate;
    }
    AnimationClipState& s = states_[static_cast<size_t>(target)];
    // A target that is still fading out keeps its time and weight and rises again from there.
    if (!s.enabled) {
        s.enabled = true;
        s.time = 0;
        s.weight = 0;
        s.started_ = true;
    }
    s.fadeTarget_ = 1;
    s.fadeRate_ = rate;
    shown_ = target;
    ShowFrame(s, s.time);
}

// The sprite is left alone, so the last frame shown stays visible.
void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
        s.fadeTarget_ = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationClipState* s = State(name)) {
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
        s->fadeTarget_ = 0;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationClipState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationClipState* s = State(name);
    return s && s->enabled;
}

void Animation::Update() { Advance(GetWorld().GetTime().deltaTime); }

void Animation::Advance(float dt) {
    // By index: an animation event may add clips (and so move the states in memory).
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].enabled) continue;
        // This copy keeps the clip alive while its events run, even if a receiver replaces or
        // removes it.
        AnimationClipRef c = states_[i].clip;
        const WrapMode mode = ModeOf(states_[i]);
        const float before = states_[i].time;
        const bool includeStart = states_[i].started_;
        states_[i].started_ = false;
        // Time is not wrapped here: SendEvents needs the running time to tell the passes of a loop
        // apart, and ShowFrame does its own folding.
        states_[i].time += dt * states_[i].speed;
        const float after = states_[i].time;
        if (c)
            c->SendEvents(Owner(), before, after, mode == WrapMode::Loop || mode == WrapMode::PingPong, includeStart);
        // A receiver may have removed states or stopped this one, so both are checked again, and
        // the reference below is taken only after the events.
        if (i >= states_.size() || !states_[i].enabled) continue;

        AnimationClipState& s = states_[i];
        if (s.weight != s.fadeTarget_) {
            const float step = s.fadeRate_ * dt;
            // At rate 2 and a 0.1 second step, a weight of 1 falls to 0.8. The min and max stop it
            // exactly on the target, which ends the fade.
            s.weight = s.fadeTarget_ > s.weight ? std::min(s.fadeTarget_, s.weight + step)
                                                : std::max(s.fadeTarget_, s.weight - step);
            if (s.fadeTarget_ == 0 && s.weight <= 0) {
                s.enabled = false;
                s.time = 0;
                continue;
            }
        }
        const float length = s.Length();
        if (mode == WrapMode::Once && s.time >= length) {
            // The end frame is shown before the rewind, and nothing is drawn after it, so it stays
            // on screen.
            if (static_cast<int>(i) == shown_) ShowFrame(s, length);
            s.enabled = false;
            s.time = 0;
            continue;
        }
        // States fading out still advance and send events, but only the shown one writes the
        // sprite.
        if (static_cast<int>(i) == shown_) ShowFrame(s, s.time);
    }
}

void Animation::ShowFrame(const AnimationClipState& s, float seconds) {
    if (!s.clip || s.clip->frames.empty()) return;
    const float length = s.Length();
    bool looping = false;
    switch (ModeOf(s)) {
        case WrapMode::Loop: looping = true; break;
        case WrapMode::PingPong:
            if (length > 0) {
                // One cycle is there and back. For a one-second clip, 1.3 shows 0.7 and 2.3 shows
                // 0.3; fmod keeps the sign, so -0.3 is first moved to 1.7 and shows 0.3.
                float t = std::fmod(seconds, 2 * length);
                if (t < 0) t += 2 * length;
                seconds = t <= length ? t : 2 * length - t;  // the way back shows the frames in reverse
            }
            break;
        // Once and ClampForever hold at the end, where SpriteAt gives the last frame.
        default: seconds = std::min(seconds, length); break;
    }
    ISpriteTarget* r = spriteTarget_.Find(Owner());
    if (!r) return;
    SpriteRef sprite = s.clip->SpriteAt(seconds, looping);
    // Assigned only on a change, so the target is not rewritten while the same frame stays up.
    if (r->AnimatedSprite() != sprite) r->AnimatedSprite() = std::move(sprite);
}

void Animation::Describe(Engine::TypeBuilder<Animation>& t) {
    // The states are not among the described fields; Awake adds the one for the default clip.
    t.Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
}

}  // namespace Engine
