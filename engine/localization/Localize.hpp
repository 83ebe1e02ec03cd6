#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;

class Localization;
class TextLabel;

/// Shows the localized text of a term on the TextLabel of its object: when it is enabled, and
/// again each time the tables localize all texts (a language change, a forced refresh, a new
/// parameter source). The text gets the global parameters. A term that the tables lack leaves
/// the label's text as it was, with one console warning per term.
class Localize : public Component {
public:
    static void Describe(Engine::TypeBuilder<Localize>& t);

    std::string term;
    /// Put before and after the translation on the label (a prompt's brackets, a colon).
    std::string termPrefix;
    std::string termSuffix;

    ~Localize() override;

    /// Changes the term and, while enabled, localizes at once.
    void SetTerm(std::string_view value);
    /// Localizes now. Without `force`, nothing is done when the term, its prefix and suffix and
    /// the language are the ones of the last localization.
    void OnLocalize(bool force = false);

    /// The label written to: the one set, else the object's own.
    TextLabel* Target();
    void SetTarget(TextLabel* label);
    /// The translation of the last localization, without prefix and suffix (empty when the
    /// term was not found).
    const std::string& LocalizedText() const { return text_; }

    /// Raised each time the component has localized its text.
    using ListenerId = int;
    ListenerId AddLocalizeListener(std::function<void()> listener);
    void RemoveLocalizeListener(ListenerId id);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Localization;

    Localization* library_ = nullptr;  // the tables it is registered with while enabled
    Handle<TextLabel> target_;
    bool targetSet_ = false;
    bool localized_ = false;
    std::string lastTerm_;
    std::string lastPrefix_;
    std::string lastSuffix_;
    std::string lastLanguage_;
    std::string text_;
    std::string warnedTerm_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace Engine
