#pragma once
#include <functional>
#include <string>

#include "character/common/HandlerList.hpp"

namespace Stridekit {

/// What the HUD counters and the action bar need of a character's inventory (the kit's
/// ItemManager implements it): counts, maxima, consuming, and word of every change.
class IUIInventory {
public:
    /// Told the item type whose count changed.
    using ItemChangeHandler = std::function<void(const std::string& itemType)>;

    virtual ~IUIInventory() = default;
    /// How many of that type are held (1 for a held single item, 0 when none).
    virtual int ItemCount(const std::string& itemType) = 0;
    /// The most that can be held of that type.
    virtual int ItemMax(const std::string& itemType) = 0;
    /// Removes up to `amount`; returns how many were removed.
    virtual int ConsumeItem(const std::string& itemType, int amount) = 0;
    /// Calls the handler on every collection and every consumption; the id removes it.
    virtual int AddItemChangeHandler(ItemChangeHandler handler) = 0;
    virtual void RemoveItemChangeHandler(int id) = 0;
    /// Raised when stored contents were applied.
    virtual HandlerList<EventArgs>& LoadedHandlers() = 0;
};

}  // namespace Stridekit
