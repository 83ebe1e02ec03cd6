#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Promise.hpp"
#include "services/container/Core.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/database/IDataBase.hpp"

namespace Brem::Services {

/// A value bound to one key of a database service (TDataBase: IDataBase or IOptionsDatabase,
/// looked up in the container on every use). It loads the stored value when it is made and
/// stores it again on every change, persisting too when it is persistable.
template <class T, class TDataBase> class DatabaseElement {
public:
    virtual ~DatabaseElement() = default;
    DatabaseElement(const DatabaseElement&) = delete;
    DatabaseElement& operator=(const DatabaseElement&) = delete;

    /// Adds or removes an action waiting for the first successful load.
    EventToken AddOnValueLoaded(std::function<void()> action) {
        EventToken token = OnValueLoadedEvent.Add(std::move(action));
        if (token != 0) waiting_.push_back(token);
        return token;
    }
    bool RemoveOnValueLoaded(EventToken token) { return OnValueLoadedEvent.Remove(token); }

    /// Runs `action` at once when the value has loaded, else when it does (a failed load never
    /// does). Returns the element.
    virtual DatabaseElement& OnLoaded(std::function<void()> action) {
        if (loaded_) {
            if (action) action();
        } else {
            AddOnValueLoaded(std::move(action));
        }
        return *this;
    }

    std::shared_ptr<TDataBase> Database() const { return Core::Get<TDataBase>(); }

    const T& Data() const { return data_; }
    void SetData(T value) {
        data_ = std::move(value);
        UpdateDatabase();
    }

    /// Stores the current value under the key, then persists when persistable.
    void UpdateDatabase() {
        std::shared_ptr<TDataBase> db = Database();
        db->Set(key_, data_);
        if (persistable_) db->Persist();
    }

    bool IsLoaded() const { return loaded_; }
    bool IsPersistable() const { return persistable_; }
    const std::string& Key() const { return key_; }

protected:
    DatabaseElement(std::string key, T defaultValue, bool persistable)
        : persistable_(persistable), key_(std::move(key)), data_(defaultValue) {
        LoadValue(std::move(defaultValue));
    }
    /// For a derived element that loads by itself.
    DatabaseElement(std::string key, bool persistable) : persistable_(persistable), key_(std::move(key)) {}

    void LoadValue(T defaultValue) {
        Database()
            ->template Load<T>(key_, std::move(defaultValue))
            .Then([this](const T& value) { OnValueLoaded(value); })
            .Catch([this](const std::exception_ptr& error) { OnException(error); });
    }

    void OnValueLoaded(T value) {
        data_ = std::move(value);
        loaded_ = true;
        OnValueLoadedEvent.Invoke();
        for (EventToken token : waiting_) OnValueLoadedEvent.Remove(token);
        waiting_.clear();
    }

    void OnException(const std::exception_ptr& error) { Engine::Console::Error(Engine::ErrorMessage(error)); }

    T& MutableData() { return data_; }

private:
    MulticastEvent<> OnValueLoadedEvent;
    std::vector<EventToken> waiting_;
    bool persistable_ = false;
    bool loaded_ = false;
    std::string key_;
    T data_{};
};

}  // namespace Brem::Services
