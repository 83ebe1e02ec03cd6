/*
 * Turns the text of a table file into a lookup from term to text and answers from it. Parse cuts
 * the input into lines, trims and unescapes each entry and hands it to Add, which stores the text
 * and, for a right-to-left language, a second copy in display order. Find then only has to pick
 * one of the two stored strings. Problems are reported and counted while parsing goes on, so one
 * bad line does not cost the rest of the table.
 */
#include "engine/localization/LanguageTable.hpp"

#include <utf8.h>

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/localization/RightToLeft.hpp"

namespace Engine {

namespace {

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

void Report(std::string_view fileName, size_t line, std::string_view problem) {
    std::string text(fileName);
    text += ':';
    text += std::to_string(line);
    text += ": ";
    text += problem;
    Console::Error(text);
}

/// Resolves the escapes of a text; false for an unknown escape (then kept as written).
bool Unescape(std::string_view raw, std::string& out) {
    bool ok = true;
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        // A backslash at the very end has nothing to escape, so it is kept and the text is
        // flagged.
        if (c != '\\' || i + 1 == raw.size()) {
            if (c == '\\') ok = false;
            out.push_back(c);
            continue;
        }
        char n = raw[++i];
        switch (n) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case '\\': out.push_back('\\'); break;
            default:
                ok = false;
                out.push_back('\\');
                out.push_back(n);
        }
    }
    return ok;
}

}  // namespace

LanguageTable::LanguageTable(std::string code, std::string name)
    : code_(std::move(code)), name_(std::move(name)), rightToLeft_(IsRightToLeftLanguage(code_)) {}

const std::string* LanguageTable::Find(std::string_view term, bool visualOrder) const {
    auto it = entries_.find(term);
    if (it == entries_.end()) return nullptr;
    // The pointer leads into the stored entry. It survives later calls of Add, since growth of an
    // unordered_map does not move its elements.
    return visualOrder && rightToLeft_ ? &it->second.visual : &it->second.text;
}

std::vector<std::string> LanguageTable::Terms() const {
    std::vector<std::string> terms;
    terms.reserve(entries_.size());
    for (auto& [term, entry] : entries_) terms.push_back(term);
    std::sort(terms.begin(), terms.end());
    return terms;
}

bool LanguageTable::Add(std::string term, std::string text) {
    if (entries_.find(term) != entries_.end()) return false;
    Entry entry;
    // Texts are put into display order once, here, so that lookups never reorder again.
    if (rightToLeft_) entry.visual = FixRightToLeft(text);
    entry.text = std::move(text);
    entries_.emplace(std::move(term), std::move(entry));
    return true;
}

int LanguageTable::Parse(std::string_view fileText, std::string_view fileName) {
    if (fileText.starts_with("\xEF\xBB\xBF")) fileText.remove_prefix(3);
    int problems = 0;
    size_t lineNumber = 0;
    std::string text;
    size_t start = 0;
    // The test is <= so that an empty input or the empty rest after a final newline passes as one
    // blank line; start then becomes size() + 1 and the loop ends.
    while (start <= fileText.size()) {
        size_t end = fileText.find('\n', start);
        if (end == std::string_view::npos) end = fileText.size();
        std::string_view line = fileText.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);

        std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#') continue;
        // Tested after the comment skip, so stray bytes in a comment line raise no problem.
        if (!utf8::is_valid(line.begin(), line.end())) {
            Report(fileName, lineNumber, "not UTF-8 text");
            ++problems;
            continue;
        }
        // Only the first '=' splits: "a = b = c" gives the term "a" and the text "b = c".
        size_t eq = content.find('=');
        if (eq == std::string_view::npos) {
            Report(fileName, lineNumber, "expected 'term = text'");
            ++problems;
            continue;
        }
        std::string_view term = Trim(content.substr(0, eq));
        if (term.empty()) {
            Report(fileName, lineNumber, "empty term");
            ++problems;
            continue;
        }
        // Trimming comes before unescaping, so a "\n" or "\t" written at either end of the text
        // survives. A text with an unknown escape is reported and still added below.
        if (!Unescape(Trim(content.substr(eq + 1)), text)) {
            Report(fileName, lineNumber, "unknown escape in the text of '" + std::string(term) + "' (kept as written)");
            ++problems;
        }
        if (!Add(std::string(term), text)) {
            Report(fileName, lineNumber,
                   "term '" + std::string(term) + "' is already defined (the first text is kept)");
            ++problems;
        }
    }
    return problems;
}

}  // namespace Engine
