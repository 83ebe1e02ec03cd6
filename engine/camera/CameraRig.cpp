/*
 * Places the game camera from a weighted mean of its targets. LateUpdate first advances the blend
 * weights; MoveCamera then takes the shake off the current position and asks Place for the next
 * one, which is smoothed, held in its room and then in the boundaries. The result is snapped to
 * pixels, shaken and written to the transform. The unsnapped place is kept between frames, so that
 * rounding does not feed back into the follow.
 */
#include "engine/camera/CameraRig.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/render/Camera.hpp"

namespace Engine {

namespace {

// Rigs that have woken, in the order they woke (few: one per scene). Weak handles: a rig of a
// world that went away reads as none.
std::vector<Handle<CameraRig>>& Rigs() {
    // One list serves all worlds, which is why Instance also compares the world of each rig.
    static std::vector<Handle<CameraRig>> rigs;
    return rigs;
}

bool Near(Vec3 a, Vec3 b) {
    // World units per axis. A move by other code smaller than this goes unnoticed, and the rig
    // carries on from its own last place.
    constexpr float e = 1e-4f;
    return std::fabs(a.x - b.x) <= e && std::fabs(a.y - b.y) <= e && std::fabs(a.z - b.z) <= e;
}

// Closes the share of the gap that `smoothness` seconds of exponential follow close in `dt`.
float Smooth(float from, float to, float smoothness, float dt) {
    // Tested before `dt`, so an axis without smoothing reaches its goal even in a frame where no
    // time passes.
    if (!(smoothness > 0)) return to;
    if (!(dt > 0)) return from;
    // The result does not depend on the frame rate: with a smoothness of 0.1, one step of 0.1 s
    // leaves e^-1 (37%) of the gap, and two steps of 0.05 s leave e^-0.5 twice, which is the same.
    return from + (to - from) * (1 - std::exp(-dt / smoothness));
}

}  // namespace

// A target whose object is about to be destroyed stops counting here at once, while AdvanceBlends
// keeps its record until the handle reads null.
Transform* CameraTarget::TargetTransform() const {
    SceneObject* o = target.Get();
    return o && !o->IsDestroyRequested() ? &o->GetTransform() : nullptr;
}

CameraRig* CameraRig::Instance() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (const Handle<CameraRig>& h : Rigs())
        if (CameraRig* rig = h.Get(); rig && &rig->GetWorld() == world && !rig->IsDestroyRequested()) return rig;
    return nullptr;
}

Camera* CameraRig::GameCamera() const { return GetComponent<Camera>(); }

// Looked up anew at each use, so enabling or disabling an extension takes effect the next time the
// camera is placed.
template <class T> T* CameraRig::LiveExtension() const {
    T* t = GetComponent<T>();
    return t && t->IsActiveAndEnabled() ? t : nullptr;
}

void CameraRig::Awake() {
    std::erase_if(Rigs(), [](const Handle<CameraRig>& h) { return !h.Get(); });
    Rigs().push_back(this);
    if (Camera* camera = GameCamera()) startOrthographicSize_ = camera->orthographicSize;
    // The rig follows copies, so later edits of `initialTargets` do not reach it. The blend fields
    // are set to a finished blend, which gives these targets full weight from the start.
    for (const CameraTarget& t : initialTargets) {
        auto target = std::make_shared<CameraTarget>(t);
        target->blendWeight_ = target->blendFrom_ = target->blendTo_ = 1;
        target->blendDuration_ = target->blendTime_ = 0;
        target->leaving_ = false;
        targets_.push_back(std::move(target));
    }
}

void CameraRig::Start() { CenterOnTargets(); }

void CameraRig::OnDestroy() {
    std::erase_if(Rigs(), [this](const Handle<CameraRig>& h) { return !h.Get() || h.Get() == this; });
}

// --- targets ---

std::shared_ptr<CameraTarget> CameraRig::AddTarget(Transform& target, float horizontalInfluence,
                                                   float verticalInfluence, float blendDuration, Vec2 targetOffset) {
    auto t = std::make_shared<CameraTarget>();
    t->target = &target.Owner();
    t->horizontalInfluence = horizontalInfluence;
    t->verticalInfluence = verticalInfluence;
    t->offset = targetOffset;
    t->blendWeight_ = 0;
    AddTarget(t, blendDuration);
    return t;
}

void CameraRig::AddTarget(std::shared_ptr<CameraTarget> target, float blendDuration) {
    if (!target) return;
    const bool listed = std::find(targets_.begin(), targets_.end(), target) != targets_.end();
    if (listed && !target->leaving_) return;
    if (!listed) target->blendWeight_ = blendDuration > 0 ? 0.0f : 1.0f;
    target->leaving_ = false;
    target->blendFrom_ = blendDuration > 0 ? target->blendWeight_ : 1.0f;
    target->blendTo_ = 1;
    target->blendTime_ = 0;
    target->blendDuration_ = blendDuration > 0 ? blendDuration : 0;
    if (!(blendDuration > 0)) target->blendWeight_ = 1;
    if (!listed) targets_.push_back(std::move(target));
}

void CameraRig::AddTargets(const std::vector<std::shared_ptr<CameraTarget>>& targets, float blendDuration) {
    for (const auto& t : targets) AddTarget(t, blendDuration);
}

bool CameraRig::RemoveTarget(const std::shared_ptr<CameraTarget>& target, float blendDuration) {
    auto it = std::find(targets_.begin(), targets_.end(), target);
    // A target already fading out counts as removed: the call returns false and the fade runs on,
    // even when the new duration is 0.
    if (it == targets_.end() || (*it)->leaving_) return false;
    if (!(blendDuration > 0)) {
        targets_.erase(it);
        return true;
    }
    CameraTarget& t = **it;
    t.leaving_ = true;
    // Starts from the present weight, so removing a target halfway through its fade-in does not
    // make the camera jump.
    t.blendFrom_ = t.blendWeight_;
    t.blendTo_ = 0;
    t.blendTime_ = 0;
    t.blendDuration_ = blendDuration;
    return true;
}

bool CameraRig::RemoveTarget(const Transform& target, float blendDuration) {
    bool removed = false;
    // Copies: removing at once changes the list.
    for (size_t i = targets_.size(); i-- > 0;) {
        if (targets_[i]->target.Get() != &target.Owner()) continue;
        // Holds the record while RemoveTarget erases its entry; a reference into the list would
        // dangle. Walking backwards keeps the indices still to be visited valid.
        std::shared_ptr<CameraTarget> t = targets_[i];
        removed = RemoveTarget(t, blendDuration) || removed;
    }
    return removed;
}

void CameraRig::RemoveAllTargets(float blendDuration) {
    if (!(blendDuration > 0)) {
        targets_.clear();
        return;
    }
    for (size_t i = targets_.size(); i-- > 0;) {
        std::shared_ptr<CameraTarget> t = targets_[i];
        RemoveTarget(t, blendDuration);
    }
}

std::shared_ptr<CameraTarget> CameraRig::FindTarget(const Transform& target) const {
    for (const auto& t : targets_)
        if (!t->leaving_ && t->target.Get() == &target.Owner()) return t;
    return nullptr;
}

// Sums position times weight per axis and divides by the weights. With equal influences, a target
// at x = 0 with weight 1 and one at x = 10 with weight 0.5 give 5 / 1.5, about 3.3. A lone target
// yields its own position at any weight above the threshold, since the weight divides out.
// Negative influences count as 0.
CameraRig::FollowPoint CameraRig::TargetsPoint() const {
    float sx = 0, sy = 0, wx = 0, wy = 0;
    for (const auto& t : targets_) {
        Transform* tr = t->TargetTransform();
        if (!tr) continue;
        Vec2 p = tr->Position2D() + t->offset;
        float h = std::max(0.0f, t->horizontalInfluence) * t->blendWeight_;
        float v = std::max(0.0f, t->verticalInfluence) * t->blendWeight_;
        sx += p.x * h;
        wx += h;
        sy += p.y * v;
        wy += v;
    }
    constexpr float none = 1e-6f;
    FollowPoint point;
    // Keeps the divisions below away from zero; an axis that fails the test leaves its coordinate
    // unused.
    point.horizontal = wx > none;
    point.vertical = wy > none;
    if (point.horizontal) point.position.x = sx / wx;
    if (point.vertical) point.position.y = sy / wy;
    return point;
}

void CameraRig::AdvanceBlends(float dt) {
    for (size_t i = 0; i < targets_.size();) {
        CameraTarget& t = *targets_[i];
        if (!t.target.Get()) {  // the object is gone: nothing left to follow
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (t.blendDuration_ > 0 && t.blendTime_ < t.blendDuration_) {
            t.blendTime_ = std::min(t.blendDuration_, t.blendTime_ + std::max(0.0f, dt));
            // Frame times that add up to the duration end it, despite rounding.
            if (t.blendTime_ > t.blendDuration_ * (1 - 1e-5f)) t.blendTime_ = t.blendDuration_;
            t.blendWeight_ = Mathf::Lerp(t.blendFrom_, t.blendTo_, t.blendTime_ / t.blendDuration_);
        }
        // Checked after the blend step, so a leaving target is dropped in the same frame its
        // weight reaches 0. The index stays put after an erase because the next entry has moved
        // into it.
        if (t.leaving_ && !(t.blendTime_ < t.blendDuration_)) {
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

// --- placement ---

Vec2 CameraRig::ScreenSizeInWorld() const {
    Camera* camera = GameCamera();
    return camera ? camera->ViewSize() : Vec2{};
}

Vec2 CameraRig::Place(Vec2 from, float dt, bool instant) {
    const FollowPoint point = TargetsPoint();
    Vec2 desired = from;
    if (followHorizontal && point.horizontal) desired.x = point.position.x + offset.x;
    if (followVertical && point.vertical) desired.y = point.position.y + offset.y;
    Vec2 next = desired;
    if (!instant) {
        next.x = Smooth(from.x, desired.x, horizontalSmoothness, dt);
        next.y = Smooth(from.y, desired.y, verticalSmoothness, dt);
    }
    const Vec2 view = ScreenSizeInWorld();
    if (CameraRooms* rooms = LiveExtension<CameraRooms>()) {
        // Rooms are chosen by the followed point without `offset`, so an offset that looks ahead
        // does not switch rooms early. An axis without influence uses the camera's own coordinate.
        Vec2 followed{point.horizontal ? point.position.x : from.x, point.vertical ? point.position.y : from.y};
        next = rooms->Apply(followed, from, desired, next, view, dt, instant);
    }
    // Comes last, so the boundaries win where they disagree with a room.
    if (CameraBoundaries* bounds = LiveExtension<CameraBoundaries>()) next = bounds->Clamp(next, view);
    return next;
}

void CameraRig::MoveCamera(float dt, bool instant) {
    Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    CameraShaker* shaker = LiveExtension<CameraShaker>();
    // Must precede the comparison with `lastWritten_`, or the shake would pass for a move by other
    // code and be taken into the follow.
    if (shaker) position = shaker->Unshaken(position);
    // Our own last (snapped) placement stands for the unsnapped place we computed; anything
    // else means the camera was moved by someone else and starts from there.
    Vec2 from = written_ && Near(position, lastWritten_) ? lastPlace_ : position.xy();
    Vec2 place = Place(from, dt, instant);
    // Kept unsnapped so that slow moves add up: at 16 pixels per unit a step of 0.02 is 0.32
    // pixels, which rounds away if the next frame starts from the snapped place.
    lastPlace_ = place;

    Camera* camera = GameCamera();
    const float ppu = camera ? camera->PixelsPerUnit() : 0;
    auto snap = [&](Vec2 p) {
        // Without a camera `ppu` is 0 and the place passes through unchanged. At 16 pixels per
        // unit, 1.05 becomes 17 / 16 = 1.0625.
        if (!snapToPixels || !(ppu > 0)) return p;
        return Vec2{std::round(p.x * ppu) / ppu, std::round(p.y * ppu) / ppu};
    };
    Vec3 placed{snap(place).x, snap(place).y, position.z};
    lastWritten_ = placed;
    written_ = true;
    if (!shaker) {
        transform.SetPosition(placed);
        return;
    }
    // Snapped a second time, because the shake offset need not be a whole number of pixels.
    Vec2 shaken = snap(placed.xy() + shaker->Advance());
    Vec3 out{shaken.x, shaken.y, position.z};
    transform.SetPosition(out);
    shaker->NoteWritten(out, placed);
}

void CameraRig::LateUpdate() {
    const float dt = FrameDelta(GetWorld().GetTime(), time);
    // Runs before the move, so the new weights already count in this frame's placement.
    AdvanceBlends(dt);
    MoveCamera(dt, false);
}

void CameraRig::CenterOnTargets() { MoveCamera(0, true); }

// Targets added since the start stay, at full weight; those fading out or without an object are
// dropped. The orthographic size is restored before centring because room and boundary clamping
// depend on the view size.
void CameraRig::Reset() {
    for (size_t i = 0; i < targets_.size();) {
        CameraTarget& t = *targets_[i];
        if (t.leaving_ || !t.target.Get()) {
            targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        t.blendWeight_ = t.blendTo_ = 1;
        t.blendTime_ = t.blendDuration_ = 0;
        ++i;
    }
    if (Camera* camera = GameCamera(); camera && startOrthographicSize_ > 0)
        camera->orthographicSize = startOrthographicSize_;
    // Uses GetComponent rather than LiveExtension, so that a disabled shaker is stopped too.
    if (CameraShaker* shaker = GetComponent<CameraShaker>()) shaker->StopShaking();
    // Needed when automatic activation is off, since centring alone would then keep the old room.
    if (CameraRooms* rooms = LiveExtension<CameraRooms>()) rooms->UpdateCurrentRoom();
    CenterOnTargets();
}

}  // namespace Engine
