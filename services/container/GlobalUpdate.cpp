#include "services/container/GlobalUpdate.hpp"

#include <stdexcept>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Brem {

namespace {
Engine::Handle<GlobalUpdate>& GlobalInstance() {
    static Engine::Handle<GlobalUpdate> instance;
    return instance;
}
Engine::Handle<Singleton>& SingletonInstance() {
    static Engine::Handle<Singleton> instance;
    return instance;
}
GlobalUpdate& Live() {
    GlobalUpdate* g = GlobalUpdate::Instance();
    if (!g) throw std::logic_error("GlobalUpdate has no live instance: the first scene must hold one");
    return *g;
}
}  // namespace

GlobalUpdate* GlobalUpdate::Instance() {
    GlobalUpdate* g = GlobalInstance().Get();
    return g && !g->IsDestroyRequested() ? g : nullptr;
}

EventToken GlobalUpdate::Add(Action action) { return Live().AddAction(std::move(action)); }
bool GlobalUpdate::Remove(EventToken token) { return Live().RemoveAction(token); }

EventToken GlobalUpdate::AddAction(Action action) {
    if (!action) return 0;
    EventToken token = ++lastToken_;
    callbacks_.push_back({token, std::make_shared<Action>(std::move(action))});
    return token;
}

bool GlobalUpdate::RemoveAction(EventToken token) {
    if (token == 0) return false;
    for (auto it = callbacks_.begin(); it != callbacks_.end(); ++it) {
        if (it->token != token) continue;
        callbacks_.erase(it);
        return true;
    }
    return false;
}

void GlobalUpdate::Awake() {
    if (Instance() && Instance() != this) {
        GetWorld().Destroy(this);
        return;
    }
    GlobalInstance() = this;
    GetWorld().DontDestroyOnLoad(&Owner());
}

void GlobalUpdate::Update() {
    // By index with the length read anew: an action added during the run runs this frame, and a
    // removal shifts the later actions forward (the one moving into the current place waits for
    // the next frame). An action that throws ends this frame's run.
    for (size_t i = 0; i < callbacks_.size(); ++i) {
        std::shared_ptr<Action> action = callbacks_[i].action;
        (*action)();
    }
}

Singleton* Singleton::Instance() {
    Singleton* s = SingletonInstance().Get();
    return s && !s->IsDestroyRequested() ? s : nullptr;
}

void Singleton::Awake() {
    if (Instance() && Instance() != this) {
        GetWorld().Destroy(&Owner());
        return;
    }
    SingletonInstance() = this;
    GetWorld().DontDestroyOnLoad(&Owner());
}

}  // namespace Brem
