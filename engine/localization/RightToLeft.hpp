#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// Whether texts of the language with this code ("he", "ar-EG", ...) are written right to left.
bool IsRightToLeftLanguage(std::string_view code);

/// Puts a right-to-left text into display order for a renderer that draws every line left to
/// right: each line is reordered by the bidirectional algorithm with a right-to-left base
/// direction, mirrored characters such as brackets are swapped and Arabic letters take their
/// joined forms. Runs of digits and of left-to-right words keep their own order; no line is cut.
/// Bytes that are not UTF-8 become U+FFFD.
void FixRightToLeft(std::string_view text, std::string& out);
std::string FixRightToLeft(std::string_view text);

}  // namespace Engine
