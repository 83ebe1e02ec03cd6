#include "engine/animation/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {

// A step longer than this many passes of a looping clip sends the events of the last passes
// only; a clip of a few milliseconds must not stall a frame.
constexpr int64_t kMaxEventPasses = 64;
constexpr double kEventSlack = 1e-5;  // seconds

}  // namespace

void WarnUnreceivedEvent(const AnimationClip& clip, const SceneObject& target, const AnimationEvent& e) {
    auto& seen = clip.unreceived_;
    if (std::find(seen.begin(), seen.end(), e.functionName) != seen.end()) return;
    seen.push_back(e.functionName);
    std::string text = "Animation event '";
    text.append(e.functionName).append("' of clip '").append(clip.name).append("' has no receiver on '");
    text.append(target.Name()).append("'");
    Console::Warning(text);
}

namespace {

void Deliver(SceneObject& target, const AnimationClip& clip, const AnimationEvent& e) {
    bool received = false;
    for (auto& c : target.Components())
        if (!c->IsDestroyRequested() && Messages::HasReceiver(*c, e.functionName)) received = true;
    if (!received) {
        WarnUnreceivedEvent(clip, target, e);
        return;
    }
    target.SendMessage(e.functionName);
}

}  // namespace

AnimationClip::AnimationClip(std::string name_, std::vector<SpriteRef> frames_, float frameRate_, bool loop_)
    : name(std::move(name_)), frames(std::move(frames_)), frameRate(frameRate_), loop(loop_) {}

float AnimationClip::Length() const {
    if (frames.empty() || !(frameRate > 0)) return 0;
    return static_cast<float>(frames.size()) / frameRate;
}

int AnimationClip::FrameIndexAt(float seconds, bool looping) const {
    if (frames.empty()) return -1;
    const int count = FrameCount();
    if (!(frameRate > 0) || !std::isfinite(seconds)) return 0;
    // A frame time summed from many frame steps lands a hair short of a frame boundary
    // (10 x 0.02f is 0.1999...); a ten-thousandth of a frame of slack shows the frame that the
    // time means.
    double index = std::floor(static_cast<double>(seconds) * frameRate + 1e-4);
    if (looping) {
        double wrapped = std::fmod(index, static_cast<double>(count));
        if (wrapped < 0) wrapped += count;
        return std::clamp(static_cast<int>(wrapped), 0, count - 1);
    }
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
}

SpriteRef AnimationClip::SpriteAt(float seconds, bool looping) const {
    int i = FrameIndexAt(seconds, looping);
    return i < 0 ? nullptr : frames[static_cast<size_t>(i)];
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent e{time, std::move(functionName)};
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

void AnimationClip::SendEvents(SceneObject& target, double from, double to, bool looping, bool includeStart) const {
    if (events.empty() || !std::isfinite(from) || !std::isfinite(to)) return;
    const bool forward = to >= from;
    if (from == to && !includeStart) return;
    const double lo = forward ? from : to;
    const double hi = forward ? to : from;
    // Forward the window is (from, to], backwards [to, from); the start point counts on request.
    // Both ends move by the same slack, so that a time summed from frame steps that ends a hair
    // short of an event still sends it this frame, and the next window never sends it again.
    const double slack = forward ? kEventSlack : -kEventSlack;
    const double a = lo + slack, b = hi + slack;
    auto inside = [&](double t) {
        const bool atStart = includeStart && std::fabs(t - from) <= kEventSlack;
        if (forward) return (t > a && t <= b) || atStart;
        return (t >= a && t < b) || atStart;
    };
    // By index: a receiver that changes the clip's events does not leave this walk dangling.
    auto deliverIf = [&](size_t i, double offset) {
        if (i < events.size() && inside(offset + events[i].time)) Deliver(target, *this, events[i]);
    };
    const double length = Length();
    if (!looping || !(length > 0)) {
        for (size_t i = 0; i < events.size(); ++i) deliverIf(i, 0);
        return;
    }
    int64_t first = static_cast<int64_t>(std::floor((lo - kEventSlack) / length));
    int64_t last = static_cast<int64_t>(std::floor((hi + kEventSlack) / length));
    first = std::max(first, last - kMaxEventPasses);
    if (forward) {
        for (int64_t k = first; k <= last; ++k)
            for (size_t i = 0; i < events.size(); ++i) deliverIf(i, static_cast<double>(k) * length);
    } else {
        for (int64_t k = last; k >= first; --k)
            for (size_t i = events.size(); i-- > 0;) deliverIf(i, static_cast<double>(k) * length);
    }
}

AnimationClipRef MakePlaceholderClip(std::string name, int frameCount, Color32 color, float frameRate, bool loop,
                                     int width, int height) {
    frameCount = std::max(frameCount, 1);
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<SpriteRef> frames;
    frames.reserve(static_cast<size_t>(frameCount));
    const Color32 band{static_cast<uint8_t>(color.r / 2), static_cast<uint8_t>(color.g / 2),
                       static_cast<uint8_t>(color.b / 2), color.a};
    for (int f = 0; f < frameCount; ++f) {
        const int bandRow = (f * height) / frameCount;
        frames.push_back(Sprites::Procedural(
            width, height, [&](int, int y) { return y == bandRow ? band : color; }, {0.5f, 0.5f},
            name + "_" + std::to_string(f)));
    }
    auto clip = std::make_shared<AnimationClip>(std::move(name), std::move(frames), frameRate, loop);
    return clip;
}

void AnimationEvent::Describe(Engine::TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time).Field("functionName", &AnimationEvent::functionName);
}

void AnimationClip::Describe(Engine::TypeBuilder<AnimationClip>& t) {
    t.Field("name", &AnimationClip::name)
        .Field("frames", &AnimationClip::frames)
        .Field("frameRate", &AnimationClip::frameRate)
        .Field("loop", &AnimationClip::loop)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("events", &AnimationClip::events);
}

}  // namespace Engine
