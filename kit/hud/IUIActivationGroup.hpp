#pragma once
#include <functional>
#include <string>

namespace Stridekit {

class Character;

/// What the action bar and the kit's menu items need of an activation group (the kit's
/// ActivationGroup implements it): its name, which identifiers are active, switching them, and
/// word of every change.
class IUIActivationGroup {
public:
    using ChangeHandler = std::function<void()>;

    virtual ~IUIActivationGroup() = default;
    virtual const std::string& GroupName() const = 0;
    /// The character the group belongs to, or none.
    virtual Character* GroupCharacter() = 0;
    /// An identifier may only be activated while the character holds an item of that type.
    virtual bool RequiresMatchingItem() const = 0;
    virtual bool IsActive(const std::string& itemId) = 0;
    virtual bool Activate(const std::string& itemId) = 0;
    virtual bool Deactivate(const std::string& itemId) = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    /// Calls the handler after every activation and every deactivation; the id removes it.
    virtual int AddActivationChangeHandler(ChangeHandler handler) = 0;
    virtual void RemoveActivationChangeHandler(int id) = 0;
};

}  // namespace Stridekit
