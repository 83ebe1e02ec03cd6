#pragma once
#include <string>
#include <string_view>

#include "proto/screen/DisplayChat.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Proto {

/// A speaking volume that names the jump and action controls: its text is a pattern with two
/// places, {0} for jump and {1} for action. On the platforms of `platformRequirementForButtons`
/// they are the first keys of the current keyboard layout, upper-cased; elsewhere the words for
/// the two actions in the current language.
class DisplayControlsChat : public DisplayChat {
public:
    static constexpr std::string_view ACTION_KEY = "general/action";
    static constexpr std::string_view JUMP_KEY = "general/jump";

    Brem::EnginePlatformRequirement platformRequirementForButtons;

    static void Describe(Engine::TypeBuilder<DisplayControlsChat>& t);

    /// The message as it shows now.
    std::string Message();
    void Display() override;
};

}  // namespace Proto
