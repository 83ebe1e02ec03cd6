/*
 * Takes priorities from the front of a vector and raises smaller ones near its back.
 */
#include "character/animation/PriorityQueue.hpp"

namespace Stridekit {

int32_t PriorityQueue::Dequeue() {
    if (items_.empty()) return 0;
    const int32_t first = items_.front();
    items_.erase(items_.begin());
    return first;
}

// With 5, 1, 2 waiting, adding 4 gives 5, 3, 3, 4.
void PriorityQueue::EnqueueAndPromote(int32_t item) {
    for (size_t i = items_.size(); i-- > 0;) {
        if (items_[i] >= item) break;
        items_[i] = item - 1;
    }
    items_.push_back(item);
}

}  // namespace Stridekit
