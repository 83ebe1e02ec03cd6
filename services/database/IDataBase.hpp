#pragma once
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Promise.hpp"
#include "services/database/DatabaseCache.hpp"

namespace Brem::Services {

/// Asks `Load` for a value that has no default: a missing key then rejects the promise with
/// "Entry with id '{0}' not found in database." instead of resolving. This is the only way to
/// ask for that; every load that passes a value resolves that value when the key is missing.
///
///   db.Load<std::vector<int>>("currentJails", NoDefault)
///
/// Databases that keep nothing (DummyDatabase, a slot that is not saveable) resolve T{} instead.
struct NoDefaultT {
    explicit constexpr NoDefaultT() = default;
};
inline constexpr NoDefaultT NoDefault{};

/// Marker of the value that tells a database where its data lives.
struct IDatabaseMetadata {};

/// A key-value database of typed values, kept as JSON texts (see engine/Json.hpp for the form
/// of each type). Main thread only; every promise is settled before the call returns.
class IDataBase {
public:
    virtual ~IDataBase() = default;

    /// Stores the value under the id (in memory only; Persist writes it).
    template <class T> void Set(const std::string& id, const T& value) { SetJson(id, Engine::ToJsonText(value)); }
    void Set(const std::string& id, const char* value) { Set(id, std::string(value)); }
    /// Stores JSON text that was already made from a value (Engine::ToJsonText).
    void SetJsonText(const std::string& id, std::string json) { SetJson(id, std::move(json)); }

    /// The stored value, or `defaultValue` when the id is not stored. Rejects with
    /// Engine::InvalidCastError "Entry with id '{0}' is not a {1} value" when the stored text is
    /// not a T.
    template <class T> Engine::Promise<T> Load(const std::string& id, T defaultValue) const {
        return LoadTyped<T>(id, &defaultValue);
    }
    Engine::Promise<std::string> Load(const std::string& id, const char* defaultValue) const {
        return Load<std::string>(id, std::string(defaultValue));
    }
    /// The stored value; a missing id rejects with Engine::ArgumentError (see NoDefault).
    template <class T> Engine::Promise<T> Load(const std::string& id, NoDefaultT) const {
        return LoadTyped<T>(id, nullptr);
    }

    virtual Engine::Promise<bool> HasEntry(const std::string& id) const = 0;
    /// Every stored key (as stored) that contains `v`, case-sensitively.
    virtual std::vector<std::string> FindEntriesWith(const std::string& v) const = 0;
    /// Removes the listed keys, taken as stored, and writes at once.
    virtual void RemoveKeys(const std::vector<std::string>& keys) = 0;
    /// Removes the id's key and writes at once.
    virtual void RemoveFormattedKey(const std::string& id) = 0;
    /// Writes the database when something changed since the last write.
    virtual void Persist() = 0;

protected:
    virtual void SetJson(const std::string& id, std::string json) = 0;
    /// Where typed loads read: the cache and the stored key of `id`. nullptr means the database
    /// keeps nothing and every load resolves its default (T{} for NoDefault).
    virtual const DatabaseCache* LoadSource(const std::string& id, std::string& storedKey) const = 0;

private:
    template <class T> Engine::Promise<T> LoadTyped(const std::string& id, const T* defaultValue) const {
        std::string key;
        const DatabaseCache* cache = LoadSource(id, key);
        if (!cache) return Engine::Promise<T>::Resolved(defaultValue ? *defaultValue : T{});
        return cache->Get<T>(key, defaultValue);
    }
};

/// The options file's database: the same operations, registered as a service of its own type.
class IOptionsDatabase : public IDataBase {};

}  // namespace Brem::Services
