/*
 * Turns an analogue axis reading into -1, 0 or 1 by strict comparison, so with a threshold of 0.5
 * a reading of exactly 0.5 still gives 0.
 */
#include "character/input/ThresholdRemapInputWrapper.hpp"

namespace Stridekit::Wrappers {

namespace {
int Beyond(float v, float threshold) { return v > threshold ? 1 : (v < -threshold ? -1 : 0); }
}  // namespace

int ThresholdRemapInputWrapper::HorizontalAxisDigital() { return Beyond(HorizontalAxis(), thresholdValue); }
int ThresholdRemapInputWrapper::VerticalAxisDigital() { return Beyond(VerticalAxis(), thresholdValue); }

}  // namespace Stridekit::Wrappers
