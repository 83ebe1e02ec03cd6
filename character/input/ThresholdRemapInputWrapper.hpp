#pragma once
#include "character/input/RemapInputWrapper.hpp"

namespace Stridekit::Wrappers {

/// The input-map source with a dead zone on its two main digital axes: they read ±1 only beyond
/// `thresholdValue`. The analogue axes and the alternate digital axes are the base's.
class ThresholdRemapInputWrapper : public RemapInputWrapper {
public:
    float thresholdValue = 0;

    int HorizontalAxisDigital() override;
    int VerticalAxisDigital() override;
};

}  // namespace Stridekit::Wrappers
