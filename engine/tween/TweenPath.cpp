/*
 * Moves its object's transform along waypoints with one tween set up from the described fields,
 * and passes the tween's start and completion on to handler lists. Play builds the tween when none
 * is active; Restart and Complete fall back on it, while Pause and Kill act on whatever the handle
 * holds.
 */
#include "engine/tween/TweenPath.hpp"

#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace Engine {

namespace {

// Runs a copy of the list, so a handler added during the loop waits for the next event.
void Call(const Handle<TweenPath>& self, std::vector<std::function<void()>> TweenPath::*list) {
    if (TweenPath* p = self.Get()) {
        const auto handlers = p->*list;  // a handler may change the list
        for (const auto& h : handlers)
            if (h) h();
    }
}

}  // namespace

void TweenPath::Describe(TypeBuilder<TweenPath>& t) {
    t.Field("waypoints", &TweenPath::waypoints)
        .Field("duration", &TweenPath::duration)
        .Field("pathType", &TweenPath::pathType)
        .Field("pathMode", &TweenPath::pathMode)
        .Field("resolution", &TweenPath::resolution)
        .Field("isLocal", &TweenPath::isLocal)
        .Field("isRelative", &TweenPath::isRelative)
        .Field("speedBased", &TweenPath::speedBased)
        .Field("ease", &TweenPath::ease)
        .Field("easeCurve", &TweenPath::easeCurve)
        .Field("loops", &TweenPath::loops)
        .Field("loopType", &TweenPath::loopType)
        .Field("delay", &TweenPath::delay)
        .Field("orientToPath", &TweenPath::orientToPath)
        .Field("lookAhead", &TweenPath::lookAhead)
        .Field("tweenId", &TweenPath::tweenId)
        .Field("timeDomain", &TweenPath::timeDomain)
        .Field("autoPlay", &TweenPath::autoPlay);
}

void TweenPath::Start() {
    if (autoPlay) Play();
}

// With auto-kill off, finishing does not remove the tween, so it is killed here.
void TweenPath::OnDestroy() { tween_.Kill(); }

void TweenPath::Play() {
    if (tween_.IsActive()) {
        if (tween_.IsComplete()) tween_.Restart();
        else tween_.Play();
        return;
    }
    Transform& t = GetTransform();
    tween_ = isLocal ? Tweens::LocalPath(t, waypoints, duration, pathType, pathMode, resolution)
                     : Tweens::Path(t, waypoints, duration, pathType, pathMode, resolution);
    // Without auto-kill a finished tween stays active, which lets Play and Restart reuse it.
    tween_.SetAutoKill(false).SetDelay(delay).SetLoops(loops, loopType).SetTimeDomain(timeDomain);
    // A curve with at least one key wins over `ease`.
    if (!easeCurve.Keys().empty()) tween_.SetEase(easeCurve);
    else tween_.SetEase(ease);
    if (isRelative) tween_.SetRelative();
    // `duration` is then a speed: a path 10 long at 5 takes 2 seconds.
    if (speedBased) tween_.SetSpeedBased();
    if (orientToPath) tween_.SetLookAhead(lookAhead);
    if (!tweenId.empty()) tween_.SetId(tweenId);
    // The callbacks hold a handle, not `this`, so they do nothing once the component is gone.
    Handle<TweenPath> self(this);
    tween_.OnStart([self] { Call(self, &TweenPath::onStart); }).OnComplete([self] {
        Call(self, &TweenPath::onComplete);
    });
}

void TweenPath::Pause() { tween_.Pause(); }

void TweenPath::Restart() {
    if (tween_.IsActive()) tween_.Restart();
    else Play();
}

void TweenPath::Complete() {
    if (!tween_.IsActive()) Play();
    tween_.Complete();
}

void TweenPath::Kill() { tween_.Kill(); }

}  // namespace Engine
