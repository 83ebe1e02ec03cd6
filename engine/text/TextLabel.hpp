#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/text/Font.hpp"
#include "engine/text/RichText.hpp"
#include "engine/text/TextLayout.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// A rich-text label: a text drawn in a rectangle with a colour, an alignment and a font size,
/// its markup tags applied (see ParseRichText), wrapped at word boundaries, and shown up to a
/// visible-character limit counted in UTF-16 units of the parsed text (tags not counted).
///
/// The cameras draw it in the world with its rectangle centred on the object's position (the
/// rectangle's size, or the text's own size along a side where the size is 0), on whole pixels
/// and unturned; a UI canvas places it with Draw(canvas, left, top) instead.
///
/// The fields may be changed at any time (also by name, through the type registry); the text is
/// parsed and laid out again only when something it depends on has changed, so a label that
/// does not change costs nothing per frame. The visible-character limit never changes the
/// layout: revealing a text keeps its line breaks where they are.
class TextLabel : public Renderer {
public:
    static void Describe(Engine::TypeBuilder<TextLabel>& t);

    static constexpr int NoLimit = std::numeric_limits<int>::max();

    std::string text;
    Color color = Color::White();
    /// Pixel size of the font (Unifont keeps its pixel grid at multiples of 16).
    int fontSize = 16;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool richText = true;
    /// Characters (UTF-16 units of the parsed text) shown; a character is shown once all its
    /// units are within the limit.
    int maxVisibleCharacters = NoLimit;
    bool wordWrap = true;
    /// The rectangle, in pixels (see LayoutSettings for a size of 0).
    Vec2 size{0, 0};
    /// Align vertically by the lines that show a character, not by the whole text.
    bool alignByVisibleDescender = false;

    /// Sets the text; the same text again changes nothing.
    void SetText(std::string_view value);

    /// The font used; Font::Default() unless one was set.
    Font* GetFont();
    void SetFont(std::shared_ptr<Font> font);

    /// The text with its tags taken out, and its length in UTF-16 units (the count of
    /// characters that a visible-character limit can show).
    const std::string& PlainText();
    int VisibleCharacterCount();
    const ParsedText& Parsed();
    /// The layout at the current settings (empty without a font).
    const TextLayout& Layout();

    /// While set, the cameras leave the label alone: a UI canvas places it in its element's
    /// rectangle and draws it (set by the UI when the label's object is a UI element).
    void SetPlacedByCanvas(bool placed) { placedByCanvas_ = placed; }
    bool PlacedByCanvas() const { return placedByCanvas_; }
    /// Asked by a camera about a label not yet placed by a canvas: whether a canvas will place it
    /// (the UI answers for labels on its elements). Set once at start-up.
    static void SetCanvasPlacementCheck(bool (*check)(TextLabel& label)) { canvasCheck_ = check; }

    /// Draws the label with its rectangle's top-left corner at (left, top) of the canvas.
    void Draw(TextCanvas& canvas, int left, int top);
    void Draw(Framebuffer& target, int left, int top);
    void Draw(RenderView& view) override;

private:
    void Refresh();

    std::shared_ptr<Font> font_;
    bool fontResolved_ = false;
    bool placedByCanvas_ = false;
    inline static bool (*canvasCheck_)(TextLabel&) = nullptr;
    ParsedText parsed_;
    TextLayout layout_;
    // What the parse and the layout were made from.
    bool parsedValid_ = false;
    std::string parsedText_;
    bool parsedRich_ = true;
    int parsedSize_ = 0;
    bool layoutValid_ = false;
    LayoutSettings laidSettings_;
    const Font* laidFont_ = nullptr;
};

}  // namespace Engine
