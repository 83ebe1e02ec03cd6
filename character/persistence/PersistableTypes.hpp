#pragma once
#include "character/persistence/Persistable.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Adds the saved-state flags every persistable carries to a subclass's registration, in their
/// order, before the subclass's own fields.
template <class T> Engine::TypeBuilder<T>& AddPersistableFields(Engine::TypeBuilder<T>& type) {
    static_assert(std::is_base_of_v<Persistable, T>);
    return type.Field("loadOnAwake", &T::loadOnAwake)
        .Field("loadOnStart", &T::loadOnStart)
        .Field("loadOnCharacterLoad", &T::loadOnCharacterLoad)
        .Field("saveOnChange", &T::saveOnChange)
        .Field("saveOnDeath", &T::saveOnDeath)
        .Field("saveOnGameOver", &T::saveOnGameOver)
        .Field("saveOnSceneExit", &T::saveOnSceneExit)
        .Field("resetOnDeath", &T::resetOnDeath)
        .Field("resetOnGameOver", &T::resetOnGameOver)
        .Field("resetOnSceneExit", &T::resetOnSceneExit);
}

}  // namespace Stridekit
