#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace Engine {

class SceneObject;

/// Told when the world pose of a transform it watches may have changed: the transform's own local
/// pose, an ancestor's, or its place in the hierarchy (`reparented`). Physics uses this to bring
/// up to date only what moved.
class TransformWatcher {
public:
    virtual void TransformChanged(bool reparented) = 0;

protected:
    ~TransformWatcher() = default;
};

/// Place of a scene object in the hierarchy: parent, ordered children, and the local position,
/// rotation about z (degrees) and scale relative to the parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    /// Finds a descendant by a "/"-separated path of names.
    Transform* Find(const std::string& path) const;

    /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Leaves the parent, keeping the world place.
    void DetachFromParent() { SetParent(nullptr, true); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        Touch();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Vec2 Position2D() const { return Position().xy(); }
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LossyScale() const;

    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    /// Rotates about a world point by the given degrees.
    void RotateAround(Vec2 point, float degrees);

    /// Unit vectors of the object's x and y axes in world space.
    Vec2 Right() const;
    Vec2 Up() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 InverseTransformDirection(Vec2 world) const;

    /// When this transform's local pose or parent last changed, on a clock shared by every
    /// transform. A world pose is unchanged since clock value T when no transform on the way to
    /// the root has a stamp above T (physics uses this to sync only what moved).
    uint64_t PoseStamp() const { return poseStamp_; }
    static uint64_t PoseClock() { return poseClock_; }

    /// Watchers are told of every change of this transform's world pose until they are removed
    /// (a watcher must be removed before it goes away).
    void AddWatcher(TransformWatcher* watcher);
    void RemoveWatcher(TransformWatcher* watcher);

private:
    void Touch() {
        poseStamp_ = ++poseClock_;
        if (watchedBelow_) NotifyWatchers(false);
    }
    /// Tells the watchers of this transform and of its descendants.
    void NotifyWatchers(bool reparented);
    /// Adds to the count of watchers below of every ancestor.
    void ShiftWatchedAbove(int64_t delta);
    inline static uint64_t poseClock_ = 0;
    uint64_t poseStamp_ = 0;
    std::vector<TransformWatcher*> watchers_;
    uint64_t watchedBelow_ = 0;  // watchers of this transform and its descendants

    friend class World;
    friend class SceneObject;
    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace Engine
