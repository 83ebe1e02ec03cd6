#include "engine/SceneEvent.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void SceneCall::Describe(TypeBuilder<SceneCall>& t) {
    t.Field("target", &SceneCall::target).Field("method", &SceneCall::method);
}

void SceneEvent::Describe(TypeBuilder<SceneEvent>& t) { t.Field("calls", &SceneEvent::calls); }

int SceneEvent::AddListener(std::function<void()> listener) {
    if (!listener) return 0;
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
}

bool SceneEvent::RemoveListener(int id) {
    return std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; }) > 0;
}

void SceneEvent::Invoke() {
    // Copies, so that a listener that changes the lists (or destroys this event's owner) does
    // not pull them from under the loop.
    const std::vector<SceneCall> bound = calls;
    const auto listeners = listeners_;
    for (const SceneCall& call : bound)
        if (SceneObject* target = call.target.Get()) target->SendMessage(call.method);
    for (const auto& [id, listener] : listeners) listener();
}

void BoolSceneEvent::Describe(TypeBuilder<BoolSceneEvent>& t) { t.Field("calls", &BoolSceneEvent::calls); }

int BoolSceneEvent::AddListener(std::function<void(bool)> listener) {
    if (!listener) return 0;
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
}

bool BoolSceneEvent::RemoveListener(int id) {
    return std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; }) > 0;
}

void BoolSceneEvent::Invoke(bool value) {
    const std::vector<SceneCall> bound = calls;
    const auto listeners = listeners_;
    for (const SceneCall& call : bound)
        if (SceneObject* target = call.target.Get()) target->SendMessage(call.method, std::any(value));
    for (const auto& [id, listener] : listeners) listener(value);
}

}  // namespace Engine
