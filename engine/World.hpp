#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/serialization/SerializationError.hpp"

namespace Engine {

class TweenManager;
class World;

/// An engine-wide service that takes part in the frame (physics, input, rendering, audio).
/// Hooks run in the frame's fixed order; among systems, lower Priority() first.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int Priority() const { return 0; }
    virtual void OnFrameBegin(World&) {}        // 1. poll input
    virtual void OnFixedStep(World&, float) {}  // 2. physics and the trigger pass
    virtual void OnLateFrameEnd(World&) {}      // 5. end-of-frame bookkeeping
    virtual void OnRender(World&) {}            // 7. draw and present
    virtual void OnSceneUnloaded(World&) {}
};

namespace WorldDetail {

/// The kinds of component registries: one per type a registry was asked for, numbered from 0 in
/// the order they were first asked for (at most MaxRegistryKinds in a program).
constexpr int MaxRegistryKinds = 64;
using KindTest = bool (*)(Component&);
int NewRegistryKind(KindTest accepts);
int RegistryKindCount();
template <class T> int RegistryKindOf() {
    static const int kind = NewRegistryKind([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    return kind;
}

class RegistryBase {
public:
    virtual ~RegistryBase() = default;
    virtual void Insert(Component& c) = 0;
    virtual void Erase(Component& c) = 0;
};

}  // namespace WorldDetail

/// Every component of type T (or of a type derived from it) that is enabled on an object active
/// in the hierarchy, kept by the world as components are enabled and disabled, in execution
/// order (the order of the frame's passes). A pass or a look-up reads it instead of searching
/// the world.
template <class T> class ComponentRegistry final : public WorldDetail::RegistryBase {
public:
    /// Changes while components are enabled or disabled: a loop that may cause that should copy it.
    const std::vector<T*>& Items() const { return items_; }
    /// Grows whenever a component joins or leaves.
    uint64_t Version() const { return version_; }

    void Insert(Component& c) override;
    void Erase(Component& c) override;

private:
    std::vector<T*> items_;
    uint64_t version_ = 0;
};

/// A scene ready to be put in the world: parsed, waiting to be built.
class PreparedScene {
public:
    virtual ~PreparedScene() = default;
    virtual void Instantiate(World& world) = 0;
};

/// Where scenes come from (JSON files, or code in tests). Prepare throws on a bad scene.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName) = 0;
};

/// Scenes built by functions; used by tests and as a fall-back.
class CodeSceneSource : public SceneSource {
public:
    using Builder = std::function<void(World&)>;
    void Add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
    std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName) override;

private:
    std::unordered_map<std::string, Builder> builders_;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return buildIndex >= 0 || !name.empty(); }
};

/// A scene being loaded in the background. Progress reaches 0.9 once the scene is ready and
/// stays there until activation is allowed; then the scene replaces the current one.
class AsyncLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    std::function<void()> completed;

private:
    friend class World;
    std::string scene;
    std::unique_ptr<PreparedScene> prepared;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    bool failed_ = false;
};

/// The running game: every scene object, the clock, the frame, routines, delayed calls and
/// scenes. One world is current at a time (the newest one alive).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // --- frame ---
    /// Runs one frame that took `realDeltaSeconds` of real time. Without `draw` the frame skips
    /// its last step (render and present): a frame that a later one replaces before the screen
    /// shows it (see FrameStepper).
    void Step(float realDeltaSeconds, bool draw = true);
    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    /// The world's tweens, moved once a frame after routines and delayed calls.
    TweenManager& GetTweens() { return *tweens_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Ends the run as failed, with a message for the player: content the game cannot go on
    /// without (a scene, or a template a component asks for, that cannot be read after the first
    /// scene) stops it as a broken first scene does, instead of leaving a screen with nothing
    /// on it. The first message is kept; the run quits at the end of the frame.
    void Fail(std::string message);
    /// The message of Fail; empty while the run has not failed.
    const std::string& Failure() const { return failure_; }
    /// True while the world is being destroyed (its objects are going away one by one).
    bool IsTearingDown() const { return tearingDown_; }
    void SetApplicationFocus(bool focused);

    // --- systems ---
    template <class T, class... Args> T* AddSystem(Args&&... args);
    template <class T> T* GetSystem() const;

    // --- objects ---
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    /// Destroys at once (tests and the world's own teardown).
    void DestroyImmediate(SceneObject* object);
    void DontDestroyOnLoad(SceneObject* object);
    SceneObject* Find(const std::string& pathOrName) const;
    const std::vector<Transform*>& Roots() const { return roots_; }
    std::vector<Transform*>& MutableRoots() { return roots_; }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    size_t ObjectCount() const { return objects_.size(); }
    /// The registry of every enabled component of type T on an active object (made when first
    /// asked for, from the components enabled then). A look-up, not a search: use it in frames.
    template <class T> const ComponentRegistry<T>& Registry();
    /// The registry's components: Registry<T>().Items().
    template <class T> const std::vector<T*>& Enabled() { return Registry<T>().Items(); }

    /// While a batch is open, new components do not wake; closing it wakes and enables every
    /// component made in it, in creation order (scene and template building).
    void BeginBatch();
    void EndBatch();

    // --- scenes ---
    void SetSceneSource(std::shared_ptr<SceneSource> source) { sceneSource_ = std::move(source); }
    SceneSource* GetSceneSource() const { return sceneSource_.get(); }
    void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    const std::vector<std::string>& BuildList() const { return buildList_; }
    int BuildIndexOf(const std::string& sceneName) const;
    const SceneInfo& ActiveScene() const { return activeScene_; }
    /// Replaces the current scene at the end of this frame. Throws for an unknown scene.
    void LoadScene(const std::string& sceneName);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& sceneName);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    /// Builds a scene now, as the first scene of the world.
    void LoadSceneImmediate(const std::string& sceneName);
    using SceneLoadedHandler = std::function<void(const SceneInfo&)>;
    int AddSceneLoadedHandler(SceneLoadedHandler handler);
    void RemoveSceneLoadedHandler(int id);

    // --- used by components and transforms ---
    RoutineId StartRoutine(Component& host, Routine routine);
    void StopRoutine(Component& host, RoutineId id);
    void StopAllRoutines(Component& host);
    size_t RunningRoutineCount() const;
    void Invoke(Component& host, const std::string& method, float delay, float rate);
    void CancelInvoke(Component& host, const std::string* method);
    bool IsInvoking(const Component& host, const std::string& method) const;
    void ApplyActiveChange(SceneObject& root);
    void OnComponentEnabledChanged(Component& c);
    void RegisterComponent(Component& c);
    void AddRoot(Transform* t) { roots_.push_back(t); }
    void RemoveRoot(Transform* t);
    /// Runs a callback of a component, reporting an escaping exception on the console with
    /// the component's name; the frame goes on.
    template <class F> void Guard(Component& c, const char* callback, F&& fn);

private:
    struct RoutineEntry {
        RoutineId id;
        Handle<Component> host;
        Routine::Handle handle;
        bool dead = false;
    };
    struct InvokeEntry {
        Handle<Component> host;
        std::string method;
        double at;
        float rate;  // < 0: once
        bool dead = false;
    };
    struct PendingDestroy {
        Handle<Object> target;
        double at;
    };

    /// Where a pass over the components is: the next index of ordered_ it visits, and the first
    /// creation serial it does not visit (components made during the pass wait for the next).
    /// Inserting into or removing from ordered_ moves the cursors of the passes under way.
    struct PassCursor {
        const std::vector<Component*>* list = nullptr;
        size_t next = 0;
        uint64_t serialLimit = 0;
        PassCursor* outer = nullptr;
    };
    /// Calls `fn` for every component of `list` (ordered_ or one of the lists by callback) as it
    /// stands when reached, without a copy.
    template <class F> void ForEachComponent(const std::vector<Component*>& list, F&& fn);
    void InsertOrdered(std::vector<Component*>& list, Component* c);
    void RemoveOrdered(std::vector<Component*>& list, Component* c);
    WorldDetail::RegistryBase* MakeRegistry(int kind, std::unique_ptr<WorldDetail::RegistryBase> made);
    /// Brings a component's registry kinds up to date with the kinds there are now.
    static void UpdateKinds(Component& c);
    void JoinRegistries(Component& c);
    void LeaveRegistries(Component& c);

    void RunStarts();
    void RunFixedSteps(float scaledDelta);
    void RunRoutines();
    void RunInvokes();
    void ProcessDestroys(bool all);
    void ProcessSceneLoad();
    void ActivateScene(const std::string& name, PreparedScene& prepared);
    void Wake(Component& c);
    void SetLive(Component& c, bool live);
    void DestroyObjectNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void SortedInsert(Component* c);
    void SortedRemove(Component* c);
    std::string ResolveScene(int buildIndex) const;

    TimeState time_;
    std::unique_ptr<TweenManager> tweens_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> ordered_;  // every component, by (order, creation)
    // The components whose types override each frame callback, in the same order.
    std::vector<Component*> updates_, lateUpdates_, fixedUpdates_;
    PassCursor* passes_ = nullptr;                                        // the innermost pass under way
    size_t pendingStarts_ = 0;                                            // live components that have not started
    std::vector<std::unique_ptr<WorldDetail::RegistryBase>> registries_;  // by kind
    std::vector<Handle<Component>> activeComponents_;                     // scratch stacks of ApplyActiveChange
    std::vector<Handle<SceneObject>> activeChildren_;
    std::vector<Routine::Handle> deadRoutines_;
    std::string invokeMethod_;
    std::vector<Component*> batch_;
    int batchDepth_ = 0;
    uint64_t nextSerial_ = 1;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutine_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::vector<PendingDestroy> destroys_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::shared_ptr<SceneSource> sceneSource_;
    std::vector<std::string> buildList_;
    SceneInfo activeScene_;
    int nextSceneHandle_ = 1;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::shared_ptr<AsyncLoad> asyncLoad_;
    std::vector<std::pair<int, SceneLoadedHandler>> sceneLoaded_;
    int nextHandlerId_ = 1;
    bool quitRequested_ = false;
    std::string failure_;
    bool tearingDown_ = false;
    World* previous_ = nullptr;
};

template <class T, class... Args> T* World::AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = s.get();
    auto it = systems_.begin();
    while (it != systems_.end() && (*it)->Priority() <= raw->Priority()) ++it;
    systems_.insert(it, std::move(s));
    return raw;
}

template <class T> T* World::GetSystem() const {
    for (auto& s : systems_)
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
}

bool ExecutionOrderLess(const Component* a, const Component* b);

template <class T> void ComponentRegistry<T>::Insert(Component& c) {
    T* t = dynamic_cast<T*>(&c);
    items_.insert(std::upper_bound(items_.begin(), items_.end(), t,
                                   [](const T* a, const T* b) { return ExecutionOrderLess(a, b); }),
                  t);
    ++version_;
}

template <class T> void ComponentRegistry<T>::Erase(Component& c) {
    T* t = dynamic_cast<T*>(&c);
    auto it = std::lower_bound(items_.begin(), items_.end(), t,
                               [](const T* a, const T* b) { return ExecutionOrderLess(a, b); });
    if (it != items_.end() && *it == t) {
        items_.erase(it);
        ++version_;
    }
}

template <class T> const ComponentRegistry<T>& World::Registry() {
    static_assert(std::is_base_of_v<Component, T>, "registries hold component types");
    const int kind = WorldDetail::RegistryKindOf<T>();
    if (static_cast<size_t>(kind) < registries_.size() && registries_[static_cast<size_t>(kind)])
        return static_cast<const ComponentRegistry<T>&>(*registries_[static_cast<size_t>(kind)]);
    return static_cast<const ComponentRegistry<T>&>(*MakeRegistry(kind, std::make_unique<ComponentRegistry<T>>()));
}

template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : ordered_) {
        if (c->IsDestroyRequested()) continue;
        if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T> void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (Component* c : ordered_) {
        if (c->IsDestroyRequested()) continue;
        if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
}

void ReportCallbackError(const Component& c, const char* callback, const char* what);

template <class F> void World::Guard(Component& c, const char* callback, F&& fn) {
    try {
        fn();
    } catch (const SerializationError& e) {
        // A file of the content that cannot be read: the run cannot go on as it should.
        ReportCallbackError(c, callback, e.what());
        Fail(e.what());
    } catch (const std::exception& e) { ReportCallbackError(c, callback, e.what()); } catch (...) {
        ReportCallbackError(c, callback, "unknown exception");
    }
}

}  // namespace Engine
