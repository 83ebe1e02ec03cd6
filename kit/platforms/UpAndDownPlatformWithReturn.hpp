#pragma once
#include "kit/platforms/UpAndDownPlatform.hpp"

namespace Stridekit {

/// An up-and-down platform that runs only while stood on and sinks back to its bottom extent
/// once left.
class UpAndDownPlatformWithReturn : public UpAndDownPlatform {
public:
    void Init() override;

protected:
    void Update() override;
};

}  // namespace Stridekit
