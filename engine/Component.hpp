#pragma once
#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Engine {

class SceneObject;
class Transform;
class World;

/// The frame callbacks a component type has its own versions of (a bit each): the world calls
/// a component only in the passes of the callbacks its type overrides.
namespace FrameCallbacks {
constexpr uint8_t Update = 1;
constexpr uint8_t LateUpdate = 2;
constexpr uint8_t FixedUpdate = 4;
constexpr uint8_t All = Update | LateUpdate | FixedUpdate;
}  // namespace FrameCallbacks

/// Behaviour attached to a scene object. The world calls the callbacks in a fixed order:
/// Awake when the component first becomes active in the hierarchy, OnEnable/OnDisable as it is
/// enabled and disabled, Start before its first frame, then Update, FixedUpdate and LateUpdate,
/// and OnDestroy when it is destroyed (only if it ever woke).
///
/// A derived type may declare `static constexpr int ExecutionOrder = N;` (lower runs first,
/// default 0); ties run in creation order.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& TypeName() const { return typeName_; }
    int Order() const { return order_; }
    /// The frame callbacks this component's type overrides (FrameCallbacks bits).
    uint8_t FrameCallbackSet() const { return frameCallbacks_; }
    uint64_t CreationSerial() const { return serial_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    // --- routines, hosted by this component; they stop when it is disabled or destroyed ---
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // --- delayed calls of a registered message by name (scaled time) ---
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // --- convenience ---
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class World;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    std::string typeName_;
    int order_ = 0;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable was called and OnDisable not yet
    bool started_ = false;
    // The world's registries this component belongs to (a bit per registry kind), as far as the
    // first `kindsKnown_` kinds are concerned.
    uint64_t kinds_ = 0;
    int kindsKnown_ = 0;
    uint8_t frameCallbacks_ = FrameCallbacks::All;
    template <class T, class... Args> friend std::unique_ptr<T> NewComponent(Args&&... args);
};

namespace ComponentDetail {
/// Names T's callbacks from inside a class derived from it (never made): a callback that T does
/// not override is still Component's own. Where T's name stands for something else (an overload
/// set), the callback counts as overridden.
template <class T> struct CallbackProbe : T {
    static constexpr uint8_t Overridden() {
        using Callback = void (Component::*)();
        uint8_t bits = 0;
        if constexpr (!requires {
                          { &CallbackProbe::Update } -> std::same_as<Callback>;
                      })
            bits |= FrameCallbacks::Update;
        if constexpr (!requires {
                          { &CallbackProbe::LateUpdate } -> std::same_as<Callback>;
                      })
            bits |= FrameCallbacks::LateUpdate;
        if constexpr (!requires {
                          { &CallbackProbe::FixedUpdate } -> std::same_as<Callback>;
                      })
            bits |= FrameCallbacks::FixedUpdate;
        return bits;
    }
};
}  // namespace ComponentDetail

/// The frame callbacks that type T overrides (every one for a final type, which cannot be probed).
template <class T> constexpr uint8_t FrameCallbacksOf() {
    if constexpr (std::is_final_v<T>) return FrameCallbacks::All;
    else return ComponentDetail::CallbackProbe<T>::Overridden();
}

/// Makes a component of type T that knows which frame callbacks its type overrides (a component
/// made with std::make_unique is called in every frame pass).
template <class T, class... Args> std::unique_ptr<T> NewComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*c).frameCallbacks_ = FrameCallbacksOf<T>();
    return c;
}

template <class T>
concept HasExecutionOrder = requires {
    { T::ExecutionOrder } -> std::convertible_to<int>;
};

template <class T> constexpr int ExecutionOrderOf() {
    if constexpr (HasExecutionOrder<T>) return T::ExecutionOrder;
    else return 0;
}

}  // namespace Engine
