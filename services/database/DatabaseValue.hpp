#pragma once
#include <string>
#include <utility>

#include "services/database/DatabaseElement.hpp"

namespace Brem::Services {

/// One value bound to a database key: reading gives the loaded (or default) value, writing
/// stores it (and persists when persistable).
template <class T, class TDataBase> class DatabaseValue : public DatabaseElement<T, TDataBase> {
public:
    DatabaseValue(std::string key, T defaultValue, bool persistable)
        : DatabaseElement<T, TDataBase>(std::move(key), std::move(defaultValue), persistable) {}

    const T& Value() const { return this->Data(); }
    void SetValue(T value) { this->SetData(std::move(value)); }
    operator const T&() const { return Value(); }  // NOLINT: reads like the value on purpose
};

}  // namespace Brem::Services
