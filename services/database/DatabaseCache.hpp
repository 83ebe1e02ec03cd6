#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Promise.hpp"

namespace Brem::Services {

/// Every entry of a database: stored key -> JSON text of the value.
class DatabaseCache {
public:
    using Map = std::map<std::string, std::string>;

    DatabaseCache() = default;
    explicit DatabaseCache(Map data) : data_(std::move(data)) {}

    /// The value under `key` read as a T (settled at once). Missing: resolves `*defaultValue`, or
    /// rejects with ArgumentError "Entry with id '{0}' not found in database." when it is null.
    /// Not a T: rejects with InvalidCastError "Entry with id '{0}' is not a {1} value".
    template <class T> Engine::Promise<T> Get(const std::string& key, const T* defaultValue) const {
        auto it = data_.find(key);
        if (it != data_.end()) {
            try {
                return Engine::Promise<T>::Resolved(Engine::FromJsonText<T>(it->second));
            } catch (const std::exception&) {
                return Engine::Promise<T>::Rejected(
                    Engine::InvalidCastError(NotATypeMessage(key, Engine::JsonTypeName<T>())));
            }
        }
        if (defaultValue) return Engine::Promise<T>::Resolved(*defaultValue);
        return Engine::Promise<T>::Rejected(Engine::ArgumentError(NotFoundMessage(key)));
    }
    template <class T> Engine::Promise<T> Get(const std::string& key, T defaultValue) const {
        return Get<T>(key, &defaultValue);
    }

    template <class T> void Set(const std::string& key, const T& value) { data_[key] = Engine::ToJsonText(value); }
    /// Stores JSON text as it is.
    void SetJson(const std::string& key, std::string json) { data_[key] = std::move(json); }

    Engine::Promise<bool> HasEntry(const std::string& key) const {
        return Engine::Promise<bool>::Resolved(Contains(key));
    }
    bool Contains(const std::string& key) const { return data_.count(key) != 0; }
    void Remove(const std::vector<std::string>& keys);
    void Remove(const std::string& key) { data_.erase(key); }
    std::vector<std::string> FindEntriesWith(const std::string& occurrence) const;

    /// The body: the UTF-8 text of one JSON object with a string member per entry, without
    /// indentation, characters outside ASCII written as themselves.
    std::string Bytes() const;

    const Map& Data() const { return data_; }

    static std::string NotATypeMessage(const std::string& key, const std::string& typeName);
    static std::string NotFoundMessage(const std::string& key);

private:
    Map data_;
};

}  // namespace Brem::Services
