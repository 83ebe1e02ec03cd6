/*
 * Takes a shot through stages that hand over to each other: PutInCannon adds the loading steps to
 * a sequence passed in, Launch starts separate flight tweens while that sequence still runs, and
 * Update polls the sequence to swap the dummy for the real object. The end of the flight arrives
 * on its own through FlightEnded, so the swap and the landing do not wait for each other. Start
 * has to run first, because it settles what the dummy handle points to.
 */
#include "run/hero/Launchable.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"

namespace Brem {

void Launchable::Describe(Engine::TypeBuilder<Launchable>& t) { t.Field("dummy", &Launchable::dummy); }

// Ids start at 1 and are not reused after a removal, so an old id cannot remove a later
// subscriber.
int Launchable::AddOnTravelFinished(std::function<void()> callback) {
    onTravelFinished_.emplace_back(++nextId_, std::move(callback));
    return nextId_;
}

void Launchable::RemoveOnTravelFinished(int id) {
    std::erase_if(onTravelFinished_, [id](const auto& entry) { return entry.first == id; });
}

// Without a separate dummy the object stands in for itself, and it is then left active here. Later
// steps can use the handle alike in both cases, except where Update hides the dummy.
void Launchable::Start() {
    if (Engine::SceneObject* d = dummy.Get()) d->SetActive(false);
    else dummy = Engine::Handle<Engine::SceneObject>(&Owner());
}

void Launchable::PutDummy() {
    if (Engine::SceneObject* d = dummy.Get()) {
        d->GetTransform().SetPosition(GetTransform().Position());
        d->SetActive(true);
    }
    HideReal();
}

void Launchable::SetSortingOrders(int own, int firstChild) {
    Engine::SceneObject* d = dummy.Get();
    if (!d) return;
    if (auto* sprite = d->GetComponent<Engine::SpriteRenderer>()) sprite->sortingOrder = own;
    if (Engine::Transform* child = d->GetTransform().GetChild(0))
        if (auto* sprite = child->Owner().GetComponent<Engine::SpriteRenderer>()) sprite->sortingOrder = firstChild;
}

void Launchable::PutInCannon(Engine::Sequence& sequence, Engine::Transform& cannon) {
    PutDummy();
    Engine::SceneObject* d = dummy.Get();
    if (!d) return;
    Engine::Transform& t = d->GetTransform();
    const Engine::Vec3 entry = cannon.Position() + Engine::Vec3{0, 0.5f, 0};
    const Engine::Vec2 right = cannon.Right();
    // With an unrotated cannon at the origin, right is (1, 0): entry is (0, 0.5) and this point is
    // (0.75, 1.25), so the hop goes up and to the side before it drops back to entry.
    const Engine::Vec3 above = entry + Engine::Vec3{right.x, 1 + right.y, 0} * 0.75f;
    // The sequence can outlive this object and the dummy, so its callbacks look both up again
    // through handles.
    Engine::Handle<Launchable> self(this);
    Engine::Handle<Engine::SceneObject> dummyObject(d);
    sequence.AppendCallback([dummyObject, self] {
        if (Engine::SceneObject* o = dummyObject.Get()) o->GetTransform().SetLocalScale({1, 1, 1});
        if (Launchable* l = self.Get()) l->SetSortingOrders(4, 3);
    });
    sequence.Append(Engine::Tweens::Move(t, above, 0.5).SetEase(Engine::Ease::OutQuad));
    // Behind the cannon for the drop into it.
    sequence.AppendCallback([self] {
        if (Launchable* l = self.Get()) l->SetSortingOrders(-3, -4);
    });
    sequence.Append(Engine::Tweens::Move(t, entry, 0.5).SetEase(Engine::Ease::InQuad));
    // Joined to the drop, so the dummy shrinks to half size while it falls; the step after it sets
    // the scale to zero, which hides the dummy without deactivating it.
    sequence.Join(Engine::Tweens::Scale(t, 0.5f, 0.5));
    sequence.AppendCallback([dummyObject] {
        if (Engine::SceneObject* o = dummyObject.Get()) o->GetTransform().SetLocalScale({0, 0, 0});
    });
}

// Undoes the zero scale that the loading steps end with; Launch does not touch the scale itself.
void Launchable::ResetScale() {
    if (Engine::SceneObject* d = dummy.Get()) d->GetTransform().SetLocalScale({1, 1, 1});
}

void Launchable::Launch(const Engine::Sequence& sequence, std::span<const Engine::Vec3> pathPoints, float timeFlying,
                        Engine::SceneObject* trail, const Engine::AnimationCurve& pathEaseCurve) {
    flying_ = true;
    trail_ = Engine::Handle<Engine::SceneObject>(trail);
    if (trail) trail->SetActive(true);
    Engine::Handle<Launchable> self(this);
    // The cannon's sequence is running and takes no more steps: the flights are tweens of their
    // own from now on.
    Engine::Tweens::Path(GetTransform(), pathPoints, timeFlying, Engine::PathType::CatmullRom, Engine::PathMode::Full3D,
                         10)
        .SetEase(pathEaseCurve)
        .OnStart([self] {
            if (Launchable* l = self.Get()) l->OnPathStart();
        })
        .OnComplete([self] {
            if (Launchable* l = self.Get()) l->FlightEnded();
        });
    // Same points, duration and ease as the object's own flight, which keeps the two together.
    // Only the object's tween reports the end.
    if (trail)
        Engine::Tweens::Path(trail->GetTransform(), pathPoints, timeFlying, Engine::PathType::CatmullRom,
                             Engine::PathMode::Full3D, 10)
            .SetEase(pathEaseCurve);
    cannonSequence_ = sequence;
    waitingForCannon_ = true;
}

void Launchable::FlightEnded() {
    flying_ = false;
    // A callback may remove itself or others: the list is walked on a copy.
    const auto callbacks = onTravelFinished_;
    // Because of the copy, a callback removed by an earlier one still runs this time, and one
    // added now first runs after the next flight.
    for (const auto& [id, callback] : callbacks)
        if (callback) callback();
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(false);
    OnPathEnded();
    if (Engine::SceneObject* trail = trail_.Get()) trail->SetActive(false);
}

void Launchable::Update() {
    // The dummy leaves, and the real object shows, once the cannon's remaining steps are done.
    if (!waitingForCannon_ || (cannonSequence_.IsActive() && !cannonSequence_.IsComplete())) return;
    // Cleared before ShowReal, so the swap happens once per launch. A sequence that was killed
    // counts as done too, since it is no longer active.
    waitingForCannon_ = false;
    // An object that is its own dummy must stay active here, or it would switch itself off just as
    // it should appear.
    if (Engine::SceneObject* d = dummy.Get(); d && d != &Owner()) d->SetActive(false);
    ShowReal();
}

}  // namespace Brem
