#include "services/util/TextWriter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/Utf16.hpp"

namespace Brem {

namespace {
// Positions accumulate frame times in floats; a position this close above a whole count is
// that count, so rounding drift never shows a character a frame early (15 per second at 60
// frames a second is one character every fourth frame).
constexpr float kWholeTolerance = 1e-4f;
}  // namespace

bool CharWroteRule::IsInIgnoredNextChar(char16_t nextChar) const {
    return std::find(ignoreRuleIfNext.begin(), ignoreRuleIfNext.end(), nextChar) == ignoreRuleIfNext.end();
}

TextWriter::TextWriter(Engine::TextLabel* UIText, float writeSpeed) : TextWriter(UIText, {}, writeSpeed) {}

TextWriter::TextWriter(Engine::TextLabel* UIText, std::vector<CharWroteRule> charWroteRules, float writeSpeed)
    : TextWriter(UIText, std::move(charWroteRules), writeSpeed, 0) {}

TextWriter::TextWriter(Engine::TextLabel* UIText, std::vector<CharWroteRule> charWroteRules, float writeSpeed,
                       float inputPressIncreaseFactor)
    : UIText_(UIText),
      charWroteRules_(std::move(charWroteRules)),
      speed_(writeSpeed),
      inputPressIncreaseFactor_(inputPressIncreaseFactor) {
    Clear();
}

void TextWriter::Clear() {
    if (Engine::TextLabel* label = UIText_.Get()) label->SetText("");
}

int TextWriter::GetCurrentIndex(std::u16string_view text, float currentTime) {
    if (text.empty()) return 0;
    const float rounded = std::ceil(currentTime - kWholeTolerance);
    const float length = static_cast<float>(text.size());
    return static_cast<int>(std::clamp(rounded, 0.0f, length));
}

float TextWriter::GetSpeed(std::u16string_view text, int currentIndex) const {
    if (currentIndex < 1 || static_cast<size_t>(currentIndex) > text.size()) return speed_;
    const char16_t shown = text[static_cast<size_t>(currentIndex - 1)];
    const bool hasNext = static_cast<size_t>(currentIndex) < text.size();
    for (const CharWroteRule& rule : charWroteRules_) {
        if (rule.character != shown) continue;
        // Nothing follows the last character, so nothing can make its rule be ignored.
        if (!hasNext || rule.IsInIgnoredNextChar(text[static_cast<size_t>(currentIndex)])) return rule.timeSpeed;
    }
    return speed_;
}

Engine::Routine TextWriter::WriteText(std::string text, float timeSpeed) {
    skipped_ = false;
    hasText_ = true;
    currentText_ = text;
    Engine::TextLabel* target = UIText_.Get();
    if (target) {
        target->maxVisibleCharacters = 0;
        target->SetText(text);
    }
    // The reveal counts what the label shows: the text without its markup tags. A tag takes no
    // time to type, and the pacing rules see the characters the player reads.
    const std::u16string units = Engine::ToUtf16(target ? target->PlainText() : text);
    const int length = static_cast<int>(units.size());
    currentLength_ = length;
    float position = 0;
    position_ = 0;
    int shown = 0;
    float stepSpeed = timeSpeed;
    while (true) {
        position += Engine::Time::DeltaTime() * stepSpeed;
        position_ = position;
        stepSpeed = GetSpeed(units, shown);
        shown = GetCurrentIndex(units, position);
        Engine::TextLabel* label = UIText_.Get();
        if (!label) co_return;
        label->maxVisibleCharacters = shown;
        co_await Engine::NextFrame{};
        if (shown >= length || skipped_) co_return;
    }
}

void TextWriter::SkipNarration() {
    skipped_ = true;
    if (!hasText_) return;
    if (Engine::TextLabel* label = UIText_.Get()) {
        label->maxVisibleCharacters = currentLength_;
        label->alignByVisibleDescender = true;
    }
}

std::vector<CharWroteRule> TextWriter::NarrationRules() {
    return {{u',', 2, {}}, {u'?', 1, {}}, {u'!', 1, {}}, {u'.', 1, {u'0'}}};
}

void RegisterTextWriterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::TypeRegistry::Record<CharWroteRule>("CharWroteRule");
}

void CharWroteRule::Describe(Engine::TypeBuilder<CharWroteRule>& t) {
    t.Field("character", &CharWroteRule::character)
        .Field("timeSpeed", &CharWroteRule::timeSpeed)
        .Field("ignoreRuleIfNext", &CharWroteRule::ignoreRuleIfNext);
}

}  // namespace Brem
