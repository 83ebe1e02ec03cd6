/*
 * Keeps the tree of transforms and converts between local and world poses. Only local values are
 * stored: a world pose is worked out through the parents at each call, and the world setters
 * convert back before storing. Changes are stamped on a shared clock, and a count of watchers kept
 * in each ancestor lets a notification pass by subtrees that nobody watches.
 */
#include "engine/Transform.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Engine {
namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    // Most transforms are never turned: no sine and cosine for them (the same sums with the
    // cosine 1 and the sine a zero of the angle's sign, so the result is the same to the bit).
    if (degrees == 0) {
        const float s = std::signbit(degrees) ? -0.0f : 0.0f;
        return {v.x - v.y * s, v.x * s + v.y};
    }
    float r = degrees * Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A divisor smaller than 1e-12 in size gives 0, so an axis scaled to nothing yields 0 instead of
// an infinity.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }
}  // namespace

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as its own child. SetParent relies on that
    // to refuse a transform as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        // For "Arm/Hand" the first pass takes "Arm" and moves start to 4, and the second finds no
        // slash and returns the match for "Hand". Only the first child with a matching name is
        // followed, without going back to try its namesakes.
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_.Name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (end == std::string::npos) return const_cast<Transform*>(cur);
        start = end + 1;
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    Vec3 wp = Position();
    float wr = Rotation();
    Vec3 ws = LossyScale();
    bool wasActive = owner_.ActiveInHierarchy();
    World& world = owner_.GetWorld();
    // The count moves while parent_ still leads to the old ancestors and is added again after the
    // switch. With 3 watchers below, each old ancestor loses 3 and each new one gains 3, so shared
    // ancestors end unchanged.
    ShiftWatchedAbove(-static_cast<int64_t>(watchedBelow_));
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        world.RemoveRoot(this);
    }
    parent_ = parent;
    ShiftWatchedAbove(static_cast<int64_t>(watchedBelow_));
    poseStamp_ = ++poseClock_;
    if (watchedBelow_) NotifyWatchers(true);
    if (parent_) parent_->children_.push_back(this);
    else world.AddRoot(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // The old world scale is divided by the new parent's: a world scale of 2 under a parent
        // scaled by 4 becomes a local 0.5.
        Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
    }
    if (wasActive != owner_.ActiveInHierarchy()) world.ApplyActiveChange(owner_);
}

void Transform::AddWatcher(TransformWatcher* watcher) {
    watchers_.push_back(watcher);
    ++watchedBelow_;
    ShiftWatchedAbove(1);
}

// Takes off one registration, so a watcher added twice must be removed twice. An unknown watcher
// leaves the counts alone.
void Transform::RemoveWatcher(TransformWatcher* watcher) {
    auto it = std::find(watchers_.begin(), watchers_.end(), watcher);
    if (it == watchers_.end()) return;
    watchers_.erase(it);
    --watchedBelow_;
    ShiftWatchedAbove(-1);
}

void Transform::ShiftWatchedAbove(int64_t delta) {
    if (delta == 0) return;
    for (Transform* p = parent_; p; p = p->parent_)
        p->watchedBelow_ = static_cast<uint64_t>(static_cast<int64_t>(p->watchedBelow_) + delta);
}

// The watcher lists and children are walked in place, so a watcher must not add or remove watchers
// or re-parent transforms in this tree from its callback.
void Transform::NotifyWatchers(bool reparented) {
    for (TransformWatcher* w : watchers_) w->TransformChanged(reparented);
    for (Transform* child : children_)
        if (child->watchedBelow_) child->NotifyWatchers(reparented);
}

int Transform::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : owner_.GetWorld().Roots();
    auto it = std::find(sib.begin(), sib.end(), this);
    return it == sib.end() ? -1 : static_cast<int>(it - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : owner_.GetWorld().MutableRoots();
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it == sib.end()) return;
    sib.erase(it);
    // Clamped after the removal, so the largest index means last: among 4 siblings, 3 remain and a
    // huge index becomes 3.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
    Touch();
}

// Scales multiply axis by axis and rotation is left out, so under a turned parent with uneven
// scale this is an approximation.
Vec3 Transform::LossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::RotateAround(Vec2 point, float degrees) {
    Vec3 p = Position();
    Vec2 rel = Rotate(p.xy() - point, degrees);
    SetPosition({point.x + rel.x, point.y + rel.y, p.z});
    SetRotation(Rotation() + degrees);
}

Vec2 Transform::Right() const { return Rotate({1, 0}, Rotation()); }
Vec2 Transform::Up() const { return Rotate({0, 1}, Rotation()); }

// Scales, turns, then shifts. With scale 2, rotation 90 and position (5, 0), the local point (1,
// 0) becomes (2, 0), then (0, 2), then (5, 2). InverseTransformPoint undoes the same steps
// backwards, starting from the outermost parent.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 r = Rotate(scaled, localRotation_);
    Vec3 self{localPosition_.x + r.x, localPosition_.y + r.y, localPosition_.z + local.z * localScale_.z};
    return parent_ ? parent_->TransformPoint(self) : self;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 rel = Rotate({inParent.x - localPosition_.x, inParent.y - localPosition_.y}, -localRotation_);
    return {SafeDiv(rel.x, localScale_.x), SafeDiv(rel.y, localScale_.y),
            SafeDiv(inParent.z - localPosition_.z, localScale_.z)};
}

Vec2 Transform::TransformDirection(Vec2 local) const { return Rotate(local, Rotation()); }
Vec2 Transform::InverseTransformDirection(Vec2 world) const { return Rotate(world, -Rotation()); }

}  // namespace Engine
