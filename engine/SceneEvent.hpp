#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// One action that a scene binds to an event: the by-name message `method` sent to `target`
/// (every component of the object that answers to the name receives it; see Messages).
struct SceneCall {
    Handle<SceneObject> target;
    std::string method;

    static void Describe(TypeBuilder<SceneCall>& t);
};

/// An event whose listeners are bound in scene data, or added in code. In a file it is an object
/// with the list of bound calls:
///
///   "OnEventTriggered": {"calls": [{"target": 12, "method": "TriggerTimeout"}]}
///
/// Invoke() sends the bound calls in order, then runs the code listeners in the order added. A
/// call whose object is gone or inactive, or that no component answers, does nothing (a message
/// nobody receives is no error).
class SceneEvent {
public:
    std::vector<SceneCall> calls;

    /// Adds a code listener; returns its id for RemoveListener (0 for an empty one, not added).
    int AddListener(std::function<void()> listener);
    bool RemoveListener(int id);
    void Invoke();
    bool HasListeners() const { return !calls.empty() || !listeners_.empty(); }

    static void Describe(TypeBuilder<SceneEvent>& t);

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int lastId_ = 0;
};

/// A scene event with one bool argument: each bound call's message receives the value (a
/// receiver registered with a bool parameter), each code listener is called with it.
class BoolSceneEvent {
public:
    std::vector<SceneCall> calls;

    int AddListener(std::function<void(bool)> listener);
    bool RemoveListener(int id);
    void Invoke(bool value);
    bool HasListeners() const { return !calls.empty() || !listeners_.empty(); }

    static void Describe(TypeBuilder<BoolSceneEvent>& t);

private:
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
    int lastId_ = 0;
};

}  // namespace Engine
