#pragma once
#include <string>

#include "character/common/HandlerList.hpp"

namespace Stridekit {

/// What an activation group reports: the group's name and the identifier concerned (empty for
/// AllActivated).
class ActivationEventArgs : public EventArgs {
public:
    ActivationEventArgs() = default;
    ActivationEventArgs(std::string groupName, std::string itemId)
        : groupName_(std::move(groupName)), itemId_(std::move(itemId)) {}

    virtual const std::string& GroupName() const { return groupName_; }
    virtual void SetGroupName(std::string name) { groupName_ = std::move(name); }
    virtual const std::string& ItemId() const { return itemId_; }
    virtual void SetItemId(std::string id) { itemId_ = std::move(id); }

private:
    std::string groupName_;
    std::string itemId_;
};

}  // namespace Stridekit
