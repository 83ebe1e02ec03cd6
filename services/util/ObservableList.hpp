#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "services/container/MulticastEvent.hpp"

namespace Brem {

/// What changed in an ObservableList.
enum class ListChange { Add, Insert, Reset };

/// A list that tells its listeners of every change: an item appended (Add) or inserted
/// (Insert) at an index, or the whole list replaced or cleared (Reset, index 0, no item).
template <class T> class ObservableList {
public:
    /// Listening changes nothing of the list, so a reader of a const list may listen.
    mutable MulticastEvent<ListChange, std::size_t, const T*> onChanged;

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void Add(T item) {
        items_.push_back(std::move(item));
        onChanged.Invoke(ListChange::Add, items_.size() - 1, &items_.back());
    }
    /// Inserts before `index` (at the end when `index` is the count).
    void Insert(std::size_t index, T item) {
        if (index > items_.size()) index = items_.size();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        onChanged.Invoke(ListChange::Insert, index, &items_[index]);
    }
    void Clear() {
        items_.clear();
        onChanged.Invoke(ListChange::Reset, 0, nullptr);
    }

private:
    std::vector<T> items_;
};

}  // namespace Brem
