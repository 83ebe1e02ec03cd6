#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/text/TextLabel.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A pacing rule of the typewriter: once `character` is shown, the reveal goes on at
/// `timeSpeed` characters per second, unless the character that follows is one of
/// `ignoreRuleIfNext` (so "1.0" is not slowed after its '.').
struct CharWroteRule {
    static void Describe(Engine::TypeBuilder<CharWroteRule>& t);

    char16_t character = 0;
    float timeSpeed = 0;
    std::vector<char16_t> ignoreRuleIfNext;

    /// True when the rule applies before `nextChar`, that is, when the list does not hold it.
    bool IsInIgnoredNextChar(char16_t nextChar) const;
};

/// Typewriter reveal of a text on a label: the whole text is set once and its visible-character
/// limit is raised step by step, at a speed in characters per second, so the layout never moves
/// while the text appears. Positions and lengths count the UTF-16 units of what the label shows:
/// rich-text tags are not typed, and a pacing rule looks at the shown character before the index.
class TextWriter {
public:
    TextWriter(Engine::TextLabel* UIText, float writeSpeed);
    TextWriter(Engine::TextLabel* UIText, std::vector<CharWroteRule> charWroteRules, float writeSpeed);
    /// `inputPressIncreaseFactor` is kept for the owners that pass it; the reveal does not use it.
    TextWriter(Engine::TextLabel* UIText, std::vector<CharWroteRule> charWroteRules, float writeSpeed,
               float inputPressIncreaseFactor);

    void Clear();
    void SetSpeed(float value) { speed_ = value; }
    float Speed() const { return speed_; }

    /// The reveal of `text`, to be run by the owner's component (StartRoutine). `timeSpeed` is the
    /// speed of its first step only; then the rules and the base speed decide. It ends on the
    /// frame after the whole text is shown, or after a skip.
    Engine::Routine WriteText(std::string text, float timeSpeed);
    /// Shows the whole current text now and makes the reveal end.
    void SkipNarration();

    /// `currentTime` rounded up to a whole count, clamped to 0 and the text's length.
    static int GetCurrentIndex(std::u16string_view text, float currentTime);
    /// The speed that applies with `currentIndex` characters shown: the first rule whose
    /// character is the last one shown and that applies before the next one, else the base speed.
    float GetSpeed(std::u16string_view text, int currentIndex) const;

    bool Skipped() const { return skipped_; }
    /// The reveal's accumulated position, in characters.
    float Position() const { return position_; }
    const std::string& CurrentText() const { return currentText_; }
    const std::vector<CharWroteRule>& Rules() const { return charWroteRules_; }
    Engine::TextLabel* Label() const { return UIText_.Get(); }
    float InputPressIncreaseFactor() const { return inputPressIncreaseFactor_; }

    /// The pacing of the ending scene's narration and the between-runs screen: a pause after
    /// ',' (2 per second), '?' and '!' (1), and '.' (1) unless a '0' follows.
    static std::vector<CharWroteRule> NarrationRules();

private:
    Engine::Handle<Engine::TextLabel> UIText_;
    std::vector<CharWroteRule> charWroteRules_;
    float speed_ = 0;
    float inputPressIncreaseFactor_ = 0;
    bool skipped_ = false;
    bool hasText_ = false;
    std::string currentText_;
    int currentLength_ = 0;
    float position_ = 0;
};

/// Registers the typewriter's rule record with the type registry (once), so that narration
/// components can hold rule lists.
void RegisterTextWriterTypes();

}  // namespace Brem
