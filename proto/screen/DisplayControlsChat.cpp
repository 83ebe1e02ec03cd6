/*
 * Builds a message naming the jump and action controls and hands the finished text to the bubble.
 * The pattern is the translation of the inherited term, and its places are filled with key names
 * or translated words. It is rebuilt on each display, so a changed layout or language shows the
 * next time.
 */
#include "proto/screen/DisplayControlsChat.hpp"

#include <algorithm>
#include <cctype>

#include "engine/serialization/TypeRegistry.hpp"
#include "proto/screen/ChatManager.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Proto {

namespace {

std::string Upper(std::string s) {
    // Taking the character as unsigned matters: std::toupper is undefined for negative values
    // other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// An action with no key bound gives an empty string, leaving its place blank.
std::string FirstKey(const std::vector<std::string>& keys) { return keys.empty() ? std::string{} : Upper(keys.front()); }

// Fills "{0}" and "{1}" of the pattern; other braces are left as they are.
std::string Fill(const std::string& pattern, const std::string& first, const std::string& second) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            out += pattern[i + 1] == '0' ? first : second;
            // Together with the loop's own step this passes all three characters: "{0} or {1}"
            // with W and E becomes "W or E". Inserted text is not searched for places again.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

void DisplayControlsChat::Describe(Engine::TypeBuilder<DisplayControlsChat>& t) {
    t.Field("platformRequirementForButtons", &DisplayControlsChat::platformRequirementForButtons);
}

std::string DisplayControlsChat::Message() {
    auto localization = Brem::Core::Get<Brem::Services::ILocalizationService>();
    const std::string pattern = localization->GetLocalizedString(localizedTextToDisplay);
    if (platformRequirementForButtons.CheckRequirement()) {
        const Brem::Services::KeyboardInputActions keys =
            Brem::Core::Get<Brem::Services::IInputService>()->KeyboardActions();
        return Fill(pattern, FirstKey(keys.jump), FirstKey(keys.action));
    }
    return Fill(pattern, localization->GetLocalizedString(JUMP_KEY), localization->GetLocalizedString(ACTION_KEY));
}

void DisplayControlsChat::Display() { ChatManager::DisplayMessageAsText(Message(), &Owner()); }

}  // namespace Proto
