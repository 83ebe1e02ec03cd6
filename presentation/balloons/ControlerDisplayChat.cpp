/*
 * Builds a message out of a localized pattern and the names of the bound keys. Awake subscribes to
 * language and layout changes, and both only drop the message that the base class has cached. The
 * next GetChatData call then reaches GetString, which reads the current bindings and fills the
 * pattern through Format.
 */
#include "presentation/balloons/ControlerDisplayChat.hpp"

#include <cctype>
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which bytes outside ASCII can have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Capitalized(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// An action with no key bound gives an empty string, so its place in the pattern simply vanishes.
std::string First(const std::vector<std::string>& keys) { return keys.empty() ? std::string() : keys.front(); }

/// The pattern with "{0}" .. "{3}" replaced; other braces are kept as written.
std::string Format(std::string_view pattern, const std::string (&values)[4]) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        // With "WASD" and "SPACE" as the first two values, "{0} and {1}" becomes "WASD and SPACE",
        // while "{4}" stays as it is. The length test keeps the look-ahead inside the pattern.
        // Inserted values are not scanned again.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '3') {
            out += values[pattern[i + 1] - '0'];
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

void ControlerDisplayChat::Describe(Engine::TypeBuilder<ControlerDisplayChat>& t) {
    t.Field("key", &ControlerDisplayChat::key);
}

ControlerDisplayChat::~ControlerDisplayChat() { Detach(); }

void ControlerDisplayChat::Detach() {
    if (localization_ && localizeToken_) localization_->RemoveOnLocalizeEvent(localizeToken_);
    if (input_ && layoutToken_) input_->RemoveOnKeyboardLayoutChange(layoutToken_);
    // Zeroed tokens make a repeated call do nothing.
    localizeToken_ = layoutToken_ = 0;
}

void ControlerDisplayChat::Awake() {
    useString = true;
    localization_ = Core::Get<Services::ILocalizationService>();
    input_ = Core::Get<Services::IInputService>();
    localizeToken_ = localization_->AddOnLocalizeEvent([this] { ForgetChatData(); });
    layoutToken_ =
        input_->AddOnKeyboardLayoutChange([this](const Services::KeyboardInputActions&) { ForgetChatData(); });
}

std::string ControlerDisplayChat::GetString() {
    // The services are fetched in Awake; before that the message is empty.
    if (!localization_ || !input_) return {};
    const Services::KeyboardInputActions actions = input_->KeyboardActions();
    bool arrows = false;
    // One movement key whose name contains "arrow" is enough to choose the arrow wording; the
    // match is case-sensitive.
    for (const std::string& name : actions.move)
        if (name.find(ARROW) != std::string::npos) arrows = true;
    const std::string values[4] = {
        arrows ? localization_->GetLocalizedString(ARROW_KEYS_KEY) : std::string("WASD"),
        Upper(First(actions.jump)),
        Upper(First(actions.action)),
        Capitalized(First(actions.pause)),
    };
    return Format(localization_->GetLocalizedString(key), values);
}

}  // namespace Brem
