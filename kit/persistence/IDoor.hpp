#pragma once

namespace Stridekit {

/// What the kit's persistence needs of a door: putting it open or closed without any test of
/// keys or conditions. The kit's doors implement it.
class IDoor {
public:
    virtual ~IDoor() = default;
    virtual void ForceOpen() = 0;
    virtual void ForceClosed() = 0;
};

}  // namespace Stridekit
