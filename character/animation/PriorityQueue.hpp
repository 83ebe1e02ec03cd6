#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Stridekit {

/// A first-in first-out list of priorities. EnqueueAndPromote lifts the requests waiting just
/// before a higher one to one below it, so they are not held back behind it for ever.
class PriorityQueue {
public:
    PriorityQueue() = default;

    /// The first element, or 0 when empty.
    int32_t Peek() const { return items_.empty() ? 0 : items_.front(); }
    /// Removes and returns the first element; 0 when empty.
    int32_t Dequeue();
    void Enqueue(int32_t item) { items_.push_back(item); }
    /// From the last element towards the first, every element smaller than `item` becomes
    /// item - 1, stopping at the first one that is not smaller; then appends `item`.
    void EnqueueAndPromote(int32_t item);

    size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    void Clear() { items_.clear(); }
    /// Keeps room for `count` elements, so a bounded queue never allocates after it.
    void Reserve(size_t count) { items_.reserve(count); }
    const std::vector<int32_t>& Items() const { return items_; }

private:
    std::vector<int32_t> items_;
};

}  // namespace Stridekit
