#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "services/database/DatabaseElement.hpp"

namespace Brem::Services {

/// A list bound to a database key, stored as a JSON array of its items. Every change (add,
/// insert, remove, replace, clear) stores the whole list once, and persists when persistable;
/// reads, searches and a Remove of an item that is not there store nothing.
///
/// When it is made it loads the stored list. A key that is missing (a first start logs the
/// "not found" error once) or holds no readable list gives a new list of `initialValues`, stored
/// at once.
template <class T, class TDataBase> class DatabaseCollection : public DatabaseElement<std::vector<T>, TDataBase> {
    using Base = DatabaseElement<std::vector<T>, TDataBase>;

public:
    using const_iterator = typename std::vector<T>::const_iterator;

    DatabaseCollection(std::string key, std::vector<T> initialValues, bool persistable)
        : Base(std::move(key), persistable) {
        bool haveList = false;
        this->Database()
            ->template Load<std::optional<std::vector<T>>>(this->Key(), NoDefault)
            .Then([this, &haveList](const std::optional<std::vector<T>>& stored) {
                // A stored null is an empty reference: loaded, but there is no list yet.
                haveList = stored.has_value();
                this->OnValueLoaded(stored.value_or(std::vector<T>{}));
            })
            .Catch([this](const std::exception_ptr& error) { this->OnException(error); });
        if (!haveList) this->SetData(std::move(initialValues));
    }

    bool IsReadOnly() const { return false; }
    std::size_t Count() const { return Items().size(); }
    const T& operator[](std::size_t index) const { return Items().at(index); }
    /// Replaces the item at `index` (stored even when it is equal).
    void SetItem(std::size_t index, T item) {
        this->MutableData().at(index) = std::move(item);
        this->UpdateDatabase();
    }
    /// Index of the first equal item, or -1.
    std::ptrdiff_t IndexOf(const T& item) const {
        auto it = std::find(Items().begin(), Items().end(), item);
        return it == Items().end() ? -1 : it - Items().begin();
    }
    void Insert(std::size_t index, T item) {
        if (index > Count()) throw std::out_of_range("DatabaseCollection::Insert: index beyond the end");
        this->MutableData().insert(this->MutableData().begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        this->UpdateDatabase();
    }
    void RemoveAt(std::size_t index) {
        if (index >= Count()) throw std::out_of_range("DatabaseCollection::RemoveAt: index beyond the end");
        this->MutableData().erase(this->MutableData().begin() + static_cast<std::ptrdiff_t>(index));
        this->UpdateDatabase();
    }
    void Add(T item) {
        this->MutableData().push_back(std::move(item));
        this->UpdateDatabase();
    }
    void Clear() {
        this->MutableData().clear();
        this->UpdateDatabase();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Copies the items into `array` from `arrayIndex` on (std::out_of_range when they do not fit).
    void CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < Count())
            throw std::out_of_range("DatabaseCollection::CopyTo: the array is too small");
        std::copy(Items().begin(), Items().end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    /// Removes the first equal item; false (and nothing stored) when there is none.
    bool Remove(const T& item) {
        std::ptrdiff_t i = IndexOf(item);
        if (i < 0) return false;
        RemoveAt(static_cast<std::size_t>(i));
        return true;
    }
    std::vector<T> ToArray() const {
        std::vector<T> out(Count());
        CopyTo(out, 0);
        return out;
    }
    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }

private:
    const std::vector<T>& Items() const { return this->Data(); }
};

}  // namespace Brem::Services
