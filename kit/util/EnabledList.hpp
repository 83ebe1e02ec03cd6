#pragma once
#include <algorithm>
#include <vector>

#include "engine/Object.hpp"

namespace Stridekit {

/// The enabled components of one kit type, in creation order (the engine's order among equals),
/// kept as they are enabled and disabled so that "every X in the scene" is a look-up rather
/// than a scene search. A component adds itself in OnEnable and removes itself in OnDisable;
/// entries of destroyed components read as none and are dropped on the way.
template <class T> class EnabledList {
public:
    static void Add(T* component) {
        Prune();
        const auto at = std::find_if(list_.begin(), list_.end(), [component](const Engine::Handle<T>& h) {
            return h.Get()->CreationSerial() > component->CreationSerial();
        });
        list_.insert(at, Engine::Handle<T>(component));
    }
    static void Remove(T* component) {
        const Engine::Handle<T> self(component);
        std::erase_if(list_, [&](const Engine::Handle<T>& h) { return h == self || !h.Get(); });
    }
    static const std::vector<Engine::Handle<T>>& All() {
        Prune();
        return list_;
    }

private:
    static void Prune() {
        std::erase_if(list_, [](const Engine::Handle<T>& h) { return !h.Get(); });
    }
    static inline std::vector<Engine::Handle<T>> list_;
};

}  // namespace Stridekit
