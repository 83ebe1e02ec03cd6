#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Hash that lets string-keyed maps be searched with a string_view, so a lookup builds no key.
struct StringViewHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

/// The terms of one language and their texts.
///
/// A table file is UTF-8 text, one entry per line:
///
///     # a comment
///     endings/7/title = The Lava Was Warm
///     endings/7/narration = First line\nsecond line
///
/// The term is everything before the first '=', the text everything after it, both with the
/// surrounding blanks removed. In the text, "\n" is a line break, "\t" a tab and "\\" a
/// backslash. Blank lines and lines whose first non-blank character is '#' are skipped. An entry
/// with nothing after the '=' is a term with an empty text.
class LanguageTable {
public:
    LanguageTable(std::string code, std::string name);

    const std::string& Code() const { return code_; }
    const std::string& Name() const { return name_; }
    /// Whether the language is written right to left (from its code).
    bool RightToLeft() const { return rightToLeft_; }

    /// The text of a term, nullptr when the table lacks it. For a right-to-left language,
    /// `visualOrder` picks the text already put in display order.
    const std::string* Find(std::string_view term, bool visualOrder = false) const;
    bool Contains(std::string_view term) const { return Find(term) != nullptr; }
    size_t Size() const { return entries_.size(); }
    /// Every term, sorted.
    std::vector<std::string> Terms() const;

    /// Adds a term; false (and the first text kept) when the table already has it.
    bool Add(std::string term, std::string text);

    /// Reads the entries of a table file. Each faulty line is reported on the console as
    /// "<fileName>:<line>: <problem>" and skipped; the count of faulty lines is returned.
    int Parse(std::string_view fileText, std::string_view fileName);

private:
    struct Entry {
        std::string text;
        std::string visual;  // display order, right-to-left languages only
    };

    std::string code_;
    std::string name_;
    bool rightToLeft_ = false;
    std::unordered_map<std::string, Entry, StringViewHash, std::equal_to<>> entries_;
};

}  // namespace Engine
