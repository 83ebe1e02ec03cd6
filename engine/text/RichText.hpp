#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace Engine {

/// One character of a text after its markup tags were taken out.
struct TextCharacter {
    char32_t codepoint = 0;
    /// Where the character starts in the parsed text, and how long it is, in UTF-16 units.
    int utf16Index = 0;
    int utf16Units = 1;
    /// Pixel size of its font.
    int size = 16;
    bool bold = false;
    bool italic = false;
    /// A <color> tag's colour; otherwise the label's colour applies.
    bool hasColor = false;
    Color color;
    /// Extra horizontal pixels before it, from <space> tags.
    int spaceBefore = 0;
};

/// A text split into characters with their styles.
struct ParsedText {
    std::vector<TextCharacter> characters;
    /// The text without its tags (UTF-8).
    std::string plain;
    /// Length of the parsed text in UTF-16 units: the count of visible characters that a
    /// visible-character limit compares against.
    int utf16Length = 0;

    void Clear() {
        characters.clear();
        plain.clear();
        utf16Length = 0;
    }
};

/// Splits a text into characters. With `richText` these tags are applied and taken out:
///   <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=NAME> (black, blue, green, orange,
///   purple, red, white, yellow) ... </color>
///   <b> ... </b>, <i> ... </i>
///   <size=N> (pixels, also "Npx"), <size=N%>, <size=+N>, <size=-N> ... </size>
///   <space=N> (or "Npx"): N more pixels before the next character
///   <sprite ...>: an inline picture; none are provided, so it shows nothing
/// Closing tags restore what was in force before their opening tag. Anything else between '<'
/// and '>' (an unknown tag or a bad value) is text and shown as written. Invalid UTF-8 bytes
/// become U+FFFD. `out` is reused.
void ParseRichText(std::string_view text, int baseSize, bool richText, ParsedText& out);

/// The text made safe to put into rich text: it shows exactly as written, whatever markup it
/// holds (every '<' is followed by an empty <space=0>, so no tag can start at it).
std::string EscapeRichText(std::string_view text);

/// Walks a text's markup the way `ParseRichText` reads it, for writers that show the text
/// elsewhere than in a label (the terminal): `Next` hands out, in order, runs of text as written
/// (bytes untouched) and the tags a label would apply, with the style in force after each.
class RichTextWalker {
public:
    struct Piece {
        /// A tag the labels know (taken out of the shown text), or a run of text.
        bool tag = false;
        std::string_view text;
    };

    explicit RichTextWalker(std::string_view text, int baseSize = 16);
    /// False when the whole text was handed out.
    bool Next(Piece& piece);

    bool Bold() const;
    bool Italic() const;
    /// The innermost <color> in force, or none.
    const Color* CurrentColor() const;

private:
    std::string_view text_;
    size_t at_ = 0;
    int baseSize_;
    int pendingSpace_ = 0;
    int bold_ = 0;
    int italic_ = 0;
    int size_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
};

}  // namespace Engine
