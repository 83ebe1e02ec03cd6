#pragma once

namespace Brem {

/// A level object that answers the by-name message "Break" (the super form's headbutt, a
/// homing bomb's blast). Senders go by the message; the interface names what the kind offers.
class IBreakable {
public:
    virtual ~IBreakable() = default;
    virtual void Break() = 0;
};

}  // namespace Brem
