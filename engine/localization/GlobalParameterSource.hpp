#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// Answers the "{[NAME]}" tokens of localized texts. Registered with Localization, which asks
/// its sources in the order they were registered; the first that gives a value wins.
class GlobalParameterSource {
public:
    virtual ~GlobalParameterSource() = default;
    /// Writes the value of the parameter into `value` (which arrives empty) and returns true, or
    /// returns false when this source does not know the name. May translate other terms.
    virtual bool GetParameterValue(std::string_view name, std::string& value) = 0;
};

}  // namespace Engine
