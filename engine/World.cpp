/*
 * Runs the life of a scene: it owns the objects, steps the frames and decides when components
 * wake, start, update and go. A step runs starts, fixed steps, updates, routines, delayed calls,
 * tweens and late updates, then carries out queued destroys and a requested scene change.
 * Components sit in sorted lists whose running passes are corrected on insertion and removal, so
 * callbacks may create and destroy freely. Activation, enabling and the end of a batch meet in
 * OnComponentEnabledChanged, and SetLive keeps registries, start count and callbacks in step.
 */
#include "engine/World.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/ComponentClock.hpp"
#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/tween/TweenManager.hpp"

namespace Engine {
namespace {
World* g_current = nullptr;

// Serials are handed out once each in a world, so two of its components never compare equal. The
// binary search in RemoveOrdered depends on this, and on order and serial staying as they are
// while a component is listed.
bool OrderLess(const Component* a, const Component* b) {
    if (a->Order() != b->Order()) return a->Order() < b->Order();
    return a->CreationSerial() < b->CreationSerial();
}

// Shared by all worlds. An entry's position is also its bit in each component's kind mask, so
// entries must not be removed or moved.
std::vector<WorldDetail::KindTest>& Kinds() {
    static std::vector<WorldDetail::KindTest> kinds;
    return kinds;
}

// A scene built by code has nothing to load ahead: preparing it only copies the builder, and the
// work happens in Instantiate.
class CodePreparedScene : public PreparedScene {
public:
    explicit CodePreparedScene(CodeSceneSource::Builder b) : builder_(std::move(b)) {}
    void Instantiate(World& world) override { builder_(world); }

private:
    CodeSceneSource::Builder builder_;
};
}  // namespace

bool ExecutionOrderLess(const Component* a, const Component* b) { return OrderLess(a, b); }

namespace WorldDetail {

int NewRegistryKind(KindTest accepts) {
    auto& kinds = Kinds();
    if (kinds.size() >= static_cast<size_t>(MaxRegistryKinds))
        throw std::logic_error("Too many kinds of component registries");
    kinds.push_back(accepts);
    return static_cast<int>(kinds.size()) - 1;
}

int RegistryKindCount() { return static_cast<int>(Kinds().size()); }

}  // namespace WorldDetail

void ReportCallbackError(const Component& c, const char* callback, const char* what) {
    Console::Error(c.Owner().Name() + " (" + c.TypeName() + ") " + callback + ": " + what);
}

std::unique_ptr<PreparedScene> CodeSceneSource::Prepare(const std::string& sceneName) {
    auto it = builders_.find(sceneName);
    if (it == builders_.end()) throw std::runtime_error("Scene '" + sceneName + "' not found");
    return std::make_unique<CodePreparedScene>(it->second);
}

World::World() : tweens_(std::make_unique<TweenManager>(*this)) {
    previous_ = g_current;
    g_current = this;
}

// Objects go first, while routines, systems and tweens still exist for their OnDisable and
// OnDestroy callbacks. Taking the last root until none is left also catches roots that those
// callbacks create.
World::~World() {
    tearingDown_ = true;
    while (!roots_.empty()) DestroyObjectNow(&roots_.back()->Owner());
    // Destroying a component only marks its routines as dead. No further RunRoutines will come, so
    // their frames are freed here.
    for (auto& r : routines_) Routine::DestroyChain(r.handle);
    routines_.clear();
    systems_.clear();
    tweens_.reset();
    // The worlds alive form a chain from the newest; one that goes out of turn (an older world
    // destroyed while a newer one lives) leaves the chain without leaving a dangling link.
    if (g_current == this) {
        g_current = previous_;
    } else {
        for (World* w = g_current; w; w = w->previous_)
            if (w->previous_ == this) {
                w->previous_ = previous_;
                break;
            }
    }
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------- frame

template <class F> void World::ForEachComponent(const std::vector<Component*>& list, F&& fn) {
    // The cursor lives on the stack and links to the pass around it, so nested passes over one
    // list are all corrected. The serial limit leaves out newcomers: if the next serial is 12 when
    // the pass begins, a component made during it gets 12 and is not visited.
    PassCursor cursor{&list, 0, nextSerial_, passes_};
    passes_ = &cursor;
    // A destructor restores the link, so an exception leaving the pass cannot leave passes_
    // pointing into a dead stack frame.
    struct Restore {
        World* w;
        PassCursor* outer;
        ~Restore() { w->passes_ = outer; }
    } restore{this, cursor.outer};
    while (cursor.next < list.size()) {
        Component* c = list[cursor.next++];
        if (c->serial_ < cursor.serialLimit) fn(c);
    }
}

void World::Step(float realDeltaSeconds, bool draw) {
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    TimeState& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = realDeltaSeconds;
    t.unscaledTime += realDeltaSeconds;
    // The cap applies to the real delta before scaling. At the default cap and scale 1, a frame of
    // 2 seconds moves scaled time by a third of a second and unscaled time by the full 2.
    t.deltaTime = std::min(realDeltaSeconds, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    for (auto& s : systems_) s->OnFrameBegin(*this);
    RunStarts();
    RunFixedSteps(t.deltaTime);
    // Components that went live during the fixed steps start here, so that they can take part in
    // this frame's Update.
    RunStarts();

    ForEachComponent(updates_, [this](Component* c) {
        if (!c->live_ || !c->started_ || c->IsDestroyRequested()) return;
        Guard(*c, "Update", [c] { c->Update(); });
    });
    RunRoutines();
    RunInvokes();
    tweens_->Update(t.deltaTime, t.unscaledDeltaTime);
    ForEachComponent(lateUpdates_, [this](Component* c) {
        // State is checked at each component's turn, since an earlier callback may have disabled
        // it. A component first enabled during Update has not started yet, so it is passed over
        // until the next frame.
        if (!c->live_ || !c->started_ || c->IsDestroyRequested()) return;
        Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
    });
    for (auto& s : systems_) s->OnLateFrameEnd(*this);
    // Destroys wait until the frame's callbacks are over and come before drawing, so an object
    // destroyed in this frame is not drawn. Scene loading follows on the settled hierarchy.
    ProcessDestroys(false);
    ProcessSceneLoad();
    if (draw)
        for (auto& s : systems_) s->OnRender(*this);
}

void World::RunStarts() {
    // Most frames start nothing: the pass is skipped without visiting anyone.
    if (pendingStarts_ == 0) return;
    ForEachComponent(ordered_, [this](Component* c) {
        if (!c->live_ || c->started_ || c->IsDestroyRequested()) return;
        // Marked and counted off before the call: if Start disables its own component, SetLive
        // would otherwise take it off pendingStarts_ a second time.
        c->started_ = true;
        --pendingStarts_;
        Guard(*c, "Start", [c] { c->Start(); });
    });
}

void World::RunFixedSteps(float scaledDelta) {
    TimeState& t = time_;
    t.fixedAccumulator += scaledDelta;
    // A small tolerance keeps a frame of exactly one fixed step from missing it to rounding.
    const double eps = 1e-7;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next. A
    // step of zero or less must not enter the loop, since the accumulator would never shrink.
    while (t.fixedDeltaTime > 0 && t.fixedAccumulator + eps >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        for (auto& s : systems_) s->OnFixedStep(*this, t.fixedDeltaTime);
        ForEachComponent(fixedUpdates_, [this](Component* c) {
            if (!c->live_ || !c->started_ || c->IsDestroyRequested()) return;
            Guard(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        });
        t.inFixedStep = false;
    }
    // The tolerance can let a step run a hair early and leave a tiny negative remainder, which is
    // dropped.
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void World::SetApplicationFocus(bool focused) {
    ForEachComponent(ordered_, [this, focused](Component* c) {
        if (!c->live_) return;
        Guard(*c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    });
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineId World::StartRoutine(Component& host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!host.live_) {
        Console::Warning("Routine not started: " + host.Owner().Name() + " (" + host.TypeName() + ") is inactive");
        Routine::DestroyChain(h);
        return 0;
    }
    // A routine runs up to its first wait at once.
    bool done = false;
    try {
        h.resume();
        // The body's exception is kept in the promise instead of leaving resume, so it is thrown
        // again here to reach the handlers below.
        if (h.promise().error) std::rethrow_exception(h.promise().error);
        done = h.done();
    } catch (const SerializationError& e) {
        ReportCallbackError(host, "routine", e.what());
        // A serialization error ends the whole run, while other exceptions end just this routine.
        Fail(e.what());
        done = true;
    } catch (const std::exception& e) {
        ReportCallbackError(host, "routine", e.what());
        done = true;
    }
    if (done) {
        Routine::DestroyChain(h);
        return 0;
    }
    RoutineId id = nextRoutine_++;
    routines_.push_back({id, Handle<Component>(&host), h});
    return id;
}

// Only marks the entry, because a routine may stop itself and a coroutine's frame must not be
// destroyed while it is executing. RunRoutines frees it later. An id that belongs to another host
// is ignored.
void World::StopRoutine(Component& host, RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id && r.host.Get() == &host) r.dead = true;
}

void World::StopAllRoutines(Component& host) {
    for (auto& r : routines_)
        if (r.host.Get() == &host) r.dead = true;
}

size_t World::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) {
        return !r.dead && r.host.Get() && r.host->IsActiveAndEnabled();
    }));
}

void World::RunRoutines() {
    // Routines started during this pass have already run their first stretch, so they wait for the
    // next frame. Entries are reached by index and the handle is copied, since such a start may
    // move the vector.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].dead) continue;
        Component* host = routines_[i].host.Get();
        if (!host || !host->live_ || host->IsDestroyRequested()) {
            routines_[i].dead = true;
            continue;
        }
        Routine::Handle h = routines_[i].handle;
        bool done = false;
        try {
            done = Routine::Step(h, time_.frameCount, time_.time, time_.unscaledTime);
        } catch (const SerializationError& e) {
            ReportCallbackError(*host, "routine", e.what());
            Fail(e.what());
            done = true;
        } catch (const std::exception& e) {
            ReportCallbackError(*host, "routine", e.what());
            done = true;
        }
        if (done) routines_[i].dead = true;
    }
    // Finished routines leave in place (no temporary buffer), then their frames are freed.
    deadRoutines_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].dead) deadRoutines_.push_back(routines_[i].handle);
        else routines_[kept++] = routines_[i];
    }
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(kept), routines_.end());
    // Freed only once the list is whole again: destroying a frame runs the destructors of its
    // locals, which may call back into the world.
    for (Routine::Handle h : deadRoutines_) Routine::DestroyChain(h);
    deadRoutines_.clear();
}

// A negative delay counts as 0. A negative rate means a single call, and any other rate repeats.
void World::Invoke(Component& host, const std::string& method, float delay, float rate) {
    invokes_.push_back({Handle<Component>(&host), method, time_.time + std::max(0.0f, delay), rate});
}

void World::CancelInvoke(Component& host, const std::string* method) {
    for (auto& e : invokes_)
        if (e.host.Get() == &host && (!method || e.method == *method)) e.dead = true;
}

bool World::IsInvoking(const Component& host, const std::string& method) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return !e.dead && e.host.Get() == &host && e.method == method; });
}

void World::RunInvokes() {
    // Calls added during this pass wait for the next frame, even with no delay.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead) continue;
        Component* host = invokes_[i].host.Get();
        // Unlike a routine, a delayed call does not need a live host: it still fires on a disabled
        // component.
        if (!host || host->IsDestroyRequested()) {
            invokes_[i].dead = true;
            continue;
        }
        if (invokes_[i].at > time_.time) continue;
        // A copy, since a call may add delayed calls; kept in one string so that it stays allocated.
        invokeMethod_ = invokes_[i].method;
        const std::string& method = invokeMethod_;
        // Settled before the call, so a method that cancels itself has the last word. A repeat
        // counts from its due time and does not drift: due at 1.00 with rate 0.5 and run at 1.03,
        // it is next due at 1.50. The floor keeps a zero rate moving forward.
        if (invokes_[i].rate < 0) invokes_[i].dead = true;
        else invokes_[i].at += std::max(invokes_[i].rate, 1e-4f);
        Guard(*host, method.c_str(), [&] {
            if (!Messages::Deliver(*host, method, {}))
                Console::Warning("Trying to invoke method " + host->TypeName() + "." + method + " that does not exist");
        });
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.dead; }),
                   invokes_.end());
}

// ---------------------------------------------------------------- objects and components

SceneObject* World::CreateObject(std::string name, Transform* parent) {
    auto o = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = o.get();
    objects_.push_back(std::move(o));
    if (parent) {
        // Linked directly rather than through SetParent: a new object has no components or
        // watchers, so no activity or counts need adjusting. It takes its parent's scene, so a
        // child of a kept object is kept too.
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        raw->scene_ = parent->Owner().scene_;
    } else {
        roots_.push_back(&raw->transform_);
        raw->scene_ = activeScene_.handle;
    }
    return raw;
}

void World::RemoveRoot(Transform* t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end()); }

void World::RegisterComponent(Component& c) {
    // The serial is part of the sort key and must be set before the insertion. Inside a batch the
    // component is listed at once, but its Awake and OnEnable wait for EndBatch.
    c.serial_ = nextSerial_++;
    SortedInsert(&c);
    if (batchDepth_ > 0) {
        batch_.push_back(&c);
        return;
    }
    OnComponentEnabledChanged(c);
}

void World::InsertOrdered(std::vector<Component*>& list, Component* c) {
    auto it = list.insert(std::upper_bound(list.begin(), list.end(), c, OrderLess), c);
    const size_t at = static_cast<size_t>(it - list.begin());
    // Keeps running passes from visiting a component twice. With next at 3, an insertion at 1
    // pushes the visited ones to 0 through 3, so next becomes 4. An insertion at next itself needs
    // no shift.
    for (PassCursor* p = passes_; p; p = p->outer)
        if (p->list == &list && at < p->next) ++p->next;
}

void World::RemoveOrdered(std::vector<Component*>& list, Component* c) {
    auto it = std::lower_bound(list.begin(), list.end(), c, OrderLess);
    if (it == list.end() || *it != c) return;
    const size_t at = static_cast<size_t>(it - list.begin());
    list.erase(it);
    // The reverse case: a component at 2 that destroys itself while next is 3 moves its follower
    // to 2, so next goes back to 2 and the follower is not skipped.
    for (PassCursor* p = passes_; p; p = p->outer)
        if (p->list == &list && at < p->next) --p->next;
}

void World::SortedInsert(Component* c) {
    InsertOrdered(ordered_, c);
    if (c->frameCallbacks_ & FrameCallbacks::Update) InsertOrdered(updates_, c);
    if (c->frameCallbacks_ & FrameCallbacks::LateUpdate) InsertOrdered(lateUpdates_, c);
    if (c->frameCallbacks_ & FrameCallbacks::FixedUpdate) InsertOrdered(fixedUpdates_, c);
}

// Mirrors SortedInsert. The callback mask must not change while a component is listed, or a list
// would keep a pointer to a freed component.
void World::SortedRemove(Component* c) {
    RemoveOrdered(ordered_, c);
    if (c->frameCallbacks_ & FrameCallbacks::Update) RemoveOrdered(updates_, c);
    if (c->frameCallbacks_ & FrameCallbacks::LateUpdate) RemoveOrdered(lateUpdates_, c);
    if (c->frameCallbacks_ & FrameCallbacks::FixedUpdate) RemoveOrdered(fixedUpdates_, c);
}

// ---------------------------------------------------------------- registries

void World::UpdateKinds(Component& c) {
    const auto& kinds = Kinds();
    // A component's class does not change, so only kinds added since the last look are tested:
    // with 3 known and 5 registered, tests 3 and 4 run.
    for (int k = c.kindsKnown_; k < static_cast<int>(kinds.size()); ++k)
        if (kinds[static_cast<size_t>(k)](c)) c.kinds_ |= uint64_t{1} << k;
    c.kindsKnown_ = static_cast<int>(kinds.size());
}

void World::JoinRegistries(Component& c) {
    UpdateKinds(c);
    // Each round takes the lowest set bit and then clears it: a mask of binary 1010 visits kinds 1
    // and 3. A kind without a registry in this world is passed over, and MakeRegistry collects the
    // live components if one is made later.
    for (uint64_t bits = c.kinds_; bits; bits &= bits - 1) {
        const size_t k = static_cast<size_t>(std::countr_zero(bits));
        if (k < registries_.size() && registries_[k]) registries_[k]->Insert(c);
    }
}

void World::LeaveRegistries(Component& c) {
    for (uint64_t bits = c.kinds_; bits; bits &= bits - 1) {
        const size_t k = static_cast<size_t>(std::countr_zero(bits));
        if (k < registries_.size() && registries_[k]) registries_[k]->Erase(c);
    }
}

WorldDetail::RegistryBase* World::MakeRegistry(int kind, std::unique_ptr<WorldDetail::RegistryBase> made) {
    const size_t k = static_cast<size_t>(kind);
    if (registries_.size() <= k) registries_.resize(k + 1);
    registries_[k] = std::move(made);
    // The one search: the components enabled before anyone asked.
    for (Component* c : ordered_) {
        if (!c->live_) continue;
        UpdateKinds(*c);
        if (c->kinds_ & (uint64_t{1} << kind)) registries_[k]->Insert(*c);
    }
    return registries_[k].get();
}

void World::Wake(Component& c) {
    // Set before the call, so an activity change made inside Awake does not wake the component
    // again.
    c.awoken_ = true;
    Guard(c, "Awake", [&c] { c.Awake(); });
}

void World::SetLive(Component& c, bool live) {
    if (c.live_ == live) return;
    // The state changes before the callbacks, so a nested call with the same state returns at
    // once. pendingStarts_ counts exactly the live components that have not started, which lets
    // RunStarts skip quiet frames.
    c.live_ = live;
    if (!c.started_) {
        if (live) ++pendingStarts_;
        else --pendingStarts_;
    }
    if (live) {
        // Registries are joined before OnEnable and left before OnDisable, so code in either
        // callback finds them matching the new state.
        JoinRegistries(c);
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
    } else {
        LeaveRegistries(c);
        StopAllRoutines(c);
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

void World::OnComponentEnabledChanged(Component& c) {
    if (batchDepth_ > 0 && std::find(batch_.begin(), batch_.end(), &c) != batch_.end()) return;
    Handle<Component> h(&c);
    bool active = c.Owner().ActiveInHierarchy() && !c.IsDestroyRequested();
    // Awake needs only an active object, so a disabled component wakes too, but it gets OnEnable
    // only once it is enabled. Awake may destroy or disable its own component, so the handle is
    // tested and the state read again afterwards.
    if (active && !c.awoken_) Wake(c);
    if (!h) return;
    bool desired = c.enabled_ && c.Owner().ActiveInHierarchy() && !c.IsDestroyRequested();
    SetLive(c, desired);
}

void World::ApplyActiveChange(SceneObject& root) {
    if (batchDepth_ > 0) return;
    Handle<SceneObject> self(&root);
    // The members' scratch stacks, used from `base` up: calls made from the callbacks push above
    // and pop back to where they began.
    const size_t base = activeComponents_.size();
    for (auto& c : root.components_) activeComponents_.emplace_back(c.get());
    const size_t end = activeComponents_.size();
    // Reached by index up to a fixed end, since nested calls may grow the vector and move its
    // storage. The handles skip components that an earlier callback destroyed.
    for (size_t i = base; i < end; ++i)
        if (Component* c = activeComponents_[i].Get()) OnComponentEnabledChanged(*c);
    activeComponents_.resize(base);
    if (!self) return;
    const size_t childBase = activeChildren_.size();
    for (Transform* t : root.transform_.children_) activeChildren_.emplace_back(&t->Owner());
    const size_t childEnd = activeChildren_.size();
    for (size_t i = childBase; i < childEnd; ++i)
        if (SceneObject* o = activeChildren_[i].Get()) ApplyActiveChange(*o);
    activeChildren_.resize(childBase);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    // Waking runs callbacks that may open a new batch or destroy other members of this one, so the
    // members move to local handles and batch_ is emptied first.
    std::vector<Handle<Component>> made;
    made.reserve(batch_.size());
    for (Component* c : batch_) made.emplace_back(c);
    batch_.clear();
    for (auto& h : made)
        if (Component* c = h.Get()) OnComponentEnabledChanged(*c);
}

// Without a delay the whole subtree is marked at once, so Find passes it over for the rest of the
// frame, while the removal itself waits for ProcessDestroys. With a delay of 2 at time 10 nothing
// is marked, and the object goes once the clock reaches 12.
void World::Destroy(SceneObject* object, float delay) {
    if (!object) return;
    if (delay <= 0) {
        std::vector<SceneObject*> stack{object};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->destroyRequested_ = true;
            for (Transform* t : o->transform_.children_) stack.push_back(&t->Owner());
        }
    }
    destroys_.push_back({Handle<Object>(object), time_.time + std::max(0.0f, delay)});
}

void World::Destroy(Component* component, float delay) {
    if (!component) return;
    if (delay <= 0) component->destroyRequested_ = true;
    destroys_.push_back({Handle<Object>(component), time_.time + std::max(0.0f, delay)});
}

void World::DestroyImmediate(SceneObject* object) {
    if (object) DestroyObjectNow(object);
}

void World::ProcessDestroys(bool all) {
    // Destroying may queue further destroys (OnDestroy callbacks); handle them in this pass too.
    for (size_t i = 0; i < destroys_.size(); ++i) {
        if (!all && destroys_[i].at > time_.time) continue;
        Object* o = destroys_[i].target.Get();
        // Clearing the target marks the entry as handled, and the cleanup below drops it along
        // with entries whose target died in another way.
        destroys_[i].target.Reset();
        if (!o) continue;
        if (auto* so = dynamic_cast<SceneObject*>(o)) DestroyObjectNow(so);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
    destroys_.erase(
        std::remove_if(destroys_.begin(), destroys_.end(), [](const PendingDestroy& d) { return !d.target.Get(); }),
        destroys_.end());
}

void World::DestroyComponentNow(Component* c) {
    SceneObject& owner = c->Owner();
    c->destroyRequested_ = true;
    SetLive(*c, false);
    if (c->awoken_) Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
    // Cancelled after the callbacks, so delayed calls and routines that OnDisable or OnDestroy
    // started go as well. The component leaves the sorted lists before its memory is released.
    CancelInvoke(*c, nullptr);
    StopAllRoutines(*c);
    SortedRemove(c);
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        list.erase(it);
        Detail::TickComponentClock();
    }
}

void World::DestroyObjectNow(SceneObject* o) {
    // Callbacks may destroy this very object, so the handle is tested again after each stage that
    // runs them.
    Handle<SceneObject> self(o);
    o->destroyRequested_ = true;
    // A copy, because each child takes itself out of the parent's list as it goes.
    auto children = o->transform_.children_;
    for (Transform* t : children) {
        Handle<SceneObject> ch(&t->Owner());
        if (ch) DestroyObjectNow(ch.Get());
    }
    if (!self) return;
    // Disabling forms a separate pass, so every component here has had its OnDisable before the
    // first OnDestroy runs.
    for (auto& c : o->components_) {
        c->destroyRequested_ = true;
        SetLive(*c, false);
    }
    for (auto& c : o->components_) {
        if (c->awoken_) Guard(*c, "OnDestroy", [&c] { c->OnDestroy(); });
        CancelInvoke(*c, nullptr);
        StopAllRoutines(*c);
    }
    if (!self) return;
    for (auto& c : o->components_) SortedRemove(c.get());
    // Children created by OnDestroy callbacks go with it.
    auto late = o->transform_.children_;
    for (Transform* t : late) DestroyObjectNow(&t->Owner());
    if (!self) return;
    // Watchers normally left with their components; any still here stop counting above.
    o->transform_.ShiftWatchedAbove(-static_cast<int64_t>(o->transform_.watchedBelow_));
    if (Transform* p = o->transform_.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &o->transform_), sib.end());
    } else {
        RemoveRoot(&o->transform_);
    }
    auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    if (it != objects_.end()) {
        // The last object fills the gap, so objects_ keeps no order. The dying one is held in a
        // local and destroyed only after the list is whole again.
        std::unique_ptr<SceneObject> dying = std::move(*it);
        *it = std::move(objects_.back());
        objects_.pop_back();
    }
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // The whole tree is kept, starting from its root, because ActivateScene decides by the roots
    // alone.
    SceneObject* root = &object->GetTransform().Root()->Owner();
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = -1;
        for (Transform* t : o->transform_.children_) stack.push_back(&t->Owner());
    }
}

SceneObject* World::Find(const std::string& pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    if (pathOrName.find('/') != std::string::npos) {
        // "/A/B" becomes "A/B": roots named "A" are tried in turn and "B" is looked up below each.
        // A lone leading slash, as in "/A", limits the search to roots.
        std::string path = pathOrName[0] == '/' ? pathOrName.substr(1) : pathOrName;
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (Transform* r : roots_) {
            if (r->Owner().Name() != first) continue;
            Transform* t = slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
            if (t && t->Owner().ActiveInHierarchy() && !t->Owner().IsDestroyRequested()) return &t->Owner();
        }
        return nullptr;
    }
    // Searches level by level, so the match nearest to the roots wins. The vector grows while it
    // is read by index, and an inactive object hides its whole subtree.
    std::vector<Transform*> queue(roots_.begin(), roots_.end());
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject& o = queue[i]->Owner();
        if (!o.ActiveInHierarchy() || o.IsDestroyRequested()) continue;
        if (o.Name() == pathOrName) return &o;
        for (Transform* c : queue[i]->Children()) queue.push_back(c);
    }
    return nullptr;
}

// ---------------------------------------------------------------- scenes

int World::BuildIndexOf(const std::string& sceneName) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), sceneName);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::string World::ResolveScene(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return buildList_[static_cast<size_t>(buildIndex)];
}

void World::LoadScene(const std::string& sceneName) {
    // With an empty build list any name is accepted. The request is only noted here, and of
    // several in one frame the last one counts.
    if (!buildList_.empty() && BuildIndexOf(sceneName) < 0)
        throw std::invalid_argument("Scene '" + sceneName + "' is not in the build list");
    pendingScene_ = sceneName;
    hasPendingScene_ = true;
}

void World::LoadScene(int buildIndex) { LoadScene(ResolveScene(buildIndex)); }

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(const std::string& sceneName) {
    if (!buildList_.empty() && BuildIndexOf(sceneName) < 0)
        throw std::invalid_argument("Scene '" + sceneName + "' is not in the build list");
    asyncLoad_ = std::make_shared<AsyncLoad>();
    asyncLoad_->scene = sceneName;
    return asyncLoad_;
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(int buildIndex) { return LoadSceneAsync(ResolveScene(buildIndex)); }

void World::Fail(std::string message) {
    // The first message is kept, so later failures do not cover up the one that began it.
    if (failure_.empty()) failure_ = std::move(message);
    RequestQuit();
}

void World::LoadSceneImmediate(const std::string& sceneName) {
    if (!sceneSource_) throw std::logic_error("No scene source set");
    auto prepared = sceneSource_->Prepare(sceneName);
    ActivateScene(sceneName, *prepared);
}

void World::ProcessSceneLoad() {
    if (hasPendingScene_) {
        // Cleared before loading, and the name copied, so that a LoadScene call made by the new
        // scene's callbacks stays queued for the next frame.
        hasPendingScene_ = false;
        std::string name = pendingScene_;
        try {
            if (!sceneSource_) throw std::logic_error("No scene source set");
            auto prepared = sceneSource_->Prepare(name);
            ActivateScene(name, *prepared);
        } catch (const std::exception& e) {
            // The old scene is gone or going: there is no scene left to play.
            Console::Error("Loading scene '" + name + "' failed: " + e.what());
            Fail("loading the scene '" + name + "' failed: " + e.what());
        }
        return;
    }
    if (!asyncLoad_) return;
    std::shared_ptr<AsyncLoad> op = asyncLoad_;
    // Preparing and activating happen in different frames. Progress stays at 0.9 until activation
    // is allowed, while the old scene plays on.
    if (!op->prepared) {
        try {
            if (!sceneSource_) throw std::logic_error("No scene source set");
            op->prepared = sceneSource_->Prepare(op->scene);
            op->progress_ = 0.9f;
        } catch (const std::exception& e) {
            Console::Error("Loading scene '" + op->scene + "' failed: " + e.what());
            op->failed_ = true;
            op->done_ = true;
            asyncLoad_.reset();
            if (op->completed) op->completed();
            // Whoever waited for it has been told; with no scene to go to, the run ends.
            Fail("loading the scene '" + op->scene + "' failed: " + e.what());
        }
        return;
    }
    if (!op->allowActivation_) return;
    // Released before activation, so a further asynchronous load requested by the new scene's
    // callbacks is not wiped out. The local pointer keeps this one alive.
    asyncLoad_.reset();
    ActivateScene(op->scene, *op->prepared);
    op->prepared.reset();
    op->progress_ = 1.0f;
    op->done_ = true;
    if (op->completed) op->completed();
}

void World::ActivateScene(const std::string& name, PreparedScene& prepared) {
    // Unload every object of the old scene; kept objects stay.
    std::vector<Handle<SceneObject>> old;
    for (Transform* r : roots_)
        if (r->Owner().scene_ != -1) old.emplace_back(&r->Owner());
    for (auto& h : old)
        if (SceneObject* o = h.Get()) DestroyObjectNow(o);
    for (auto& s : systems_) s->OnSceneUnloaded(*this);
    // Set before the scene is built, because CreateObject gives new roots the current scene
    // handle.
    activeScene_.name = name;
    activeScene_.buildIndex = BuildIndexOf(name);
    activeScene_.handle = nextSceneHandle_++;
    // The batch holds back Awake until the scene is fully built, so components can find one
    // another whatever their order of creation. It is closed on failure too, or later components
    // would never wake.
    BeginBatch();
    try {
        prepared.Instantiate(*this);
    } catch (...) {
        EndBatch();
        throw;
    }
    EndBatch();
    // A copy, so a handler may add or remove handlers. One removed during this round is still
    // called in it.
    auto handlers = sceneLoaded_;
    for (auto& [id, fn] : handlers) fn(activeScene_);
}

int World::AddSceneLoadedHandler(SceneLoadedHandler handler) {
    int id = nextHandlerId_++;
    sceneLoaded_.emplace_back(id, std::move(handler));
    return id;
}

void World::RemoveSceneLoadedHandler(int id) {
    sceneLoaded_.erase(
        std::remove_if(sceneLoaded_.begin(), sceneLoaded_.end(), [id](const auto& p) { return p.first == id; }),
        sceneLoaded_.end());
}

}  // namespace Engine
