/*
 * Keeps a label's parsed text and layout up to date and draws them to a canvas, a framebuffer or a
 * camera's view. Refresh does the parsing and layout; the getters and drawing methods call it
 * first, and it works only when the fields differ from the values it saved. The camera path finds
 * the top-left corner, then goes through the framebuffer path to the canvas path, which draws the
 * glyphs. Colour and the visible limit come in at that last step, so changing them needs no new
 * layout.
 */
#include "engine/text/TextLabel.hpp"
#include "engine/serialization/TypeRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Packs a colour once per run of equal pixels. The start values of last_ and packed_ have to
// describe the same colour, because a first pixel equal to last_ is drawn with packed_ as it
// stands.
class FramebufferCanvas : public TextCanvas {
public:
    explicit FramebufferCanvas(Framebuffer& target) : target_(target) {}
    void BlendPixel(int x, int y, const Color& color) override {
        if (color != last_) {
            last_ = color;
            packed_ = Color32::From(color);
        }
        target_.BlendPixel(x, y, packed_);
    }

private:
    Framebuffer& target_;
    Color last_{0, 0, 0, 0};
    Color32 packed_{0, 0, 0, 0};
};

}  // namespace

void TextLabel::SetText(std::string_view value) {
    if (text != value) text.assign(value);
}

Font* TextLabel::GetFont() {
    // The default is looked up once per label, even when the lookup gives none. SetFont sets the
    // flag too, so a null font set there leaves the label without one.
    if (!font_ && !fontResolved_) {
        fontResolved_ = true;
        font_ = Font::Default();
    }
    return font_.get();
}

void TextLabel::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    fontResolved_ = true;
    // Refresh compares font addresses, and a new font can get the address of one just freed, so
    // the layout is dropped here outright.
    layoutValid_ = false;
}

void TextLabel::Refresh() {
    if (!parsedValid_ || parsedText_ != text || parsedRich_ != richText || parsedSize_ != fontSize) {
        ParseRichText(text, fontSize, richText, parsed_);
        parsedText_.assign(text);
        parsedRich_ = richText;
        parsedSize_ = fontSize;
        parsedValid_ = true;
        // Glyphs refer to characters by index, so a layout cannot outlive the parse it was made
        // from.
        layoutValid_ = false;
    }
    LayoutSettings settings;
    // Comparing whole pixels means a change from 99.6 to 100.2 keeps the layout.
    settings.width = static_cast<int>(std::lround(size.x));
    settings.height = static_cast<int>(std::lround(size.y));
    settings.wordWrap = wordWrap;
    settings.alignment = alignment;
    Font* font = GetFont();
    if (layoutValid_ && laidFont_ == font && settings.width == laidSettings_.width &&
        settings.height == laidSettings_.height && settings.wordWrap == laidSettings_.wordWrap &&
        settings.alignment == laidSettings_.alignment)
        return;
    if (font) LayOutText(parsed_, *font, settings, layout_);
    else layout_.Clear();
    laidSettings_ = settings;
    laidFont_ = font;
    layoutValid_ = true;
}

const std::string& TextLabel::PlainText() {
    Refresh();
    return parsed_.plain;
}

int TextLabel::VisibleCharacterCount() {
    Refresh();
    return parsed_.utf16Length;
}

const ParsedText& TextLabel::Parsed() {
    Refresh();
    return parsed_;
}

const TextLayout& TextLabel::Layout() {
    Refresh();
    return layout_;
}

void TextLabel::Draw(TextCanvas& canvas, int left, int top) {
    Refresh();
    Font* font = GetFont();
    if (!font || layout_.glyphs.empty()) return;
    int extraOffsetY = 0;
    if (alignByVisibleDescender && alignment != TextAlignment::TopLeft && alignment != TextAlignment::Top &&
        alignment != TextAlignment::TopRight) {
        const int room = laidSettings_.height > 0 ? laidSettings_.height : layout_.height;
        const int visible = VisibleLinesHeight(layout_, parsed_, maxVisibleCharacters);
        const bool middle =
            alignment == TextAlignment::Left || alignment == TextAlignment::Center || alignment == TextAlignment::Right;
        const int wanted = middle ? (room - visible) / 2 : room - visible;
        // The glyphs already carry offsetY, so only the difference is added. At the bottom of a
        // 100 pixel rectangle, three lines of 16 have an offset of 52; with one line visible,
        // wanted is 84 and the text moves 32 further down.
        extraOffsetY = wanted - layout_.offsetY;
    }
    DrawText(layout_, parsed_, *font, canvas, left, top, color, maxVisibleCharacters, extraOffsetY);
}

void TextLabel::Draw(Framebuffer& target, int left, int top) {
    FramebufferCanvas canvas(target);
    Draw(canvas, left, top);
}

void TextLabel::Draw(RenderView& view) {
    if (placedByCanvas_ || (canvasCheck_ && canvasCheck_(*this))) return;
    Refresh();
    if (layout_.glyphs.empty()) return;
    const Vec3 p = GetTransform().Position();
    int x = 0, y = 0;
    view.WorldToPixel({p.x, p.y}, x, y);
    const int width = laidSettings_.width > 0 ? laidSettings_.width : layout_.width;
    const int height = laidSettings_.height > 0 ? laidSettings_.height : layout_.height;
    Draw(view.target, x - width / 2, view.Row(y) - height / 2);
}

// The registry gets the members themselves, so a write by name passes no setter; Refresh notices
// it by comparing values.
void TextLabel::Describe(Engine::TypeBuilder<TextLabel>& t) {
    t.Field("text", &TextLabel::text)
        .Field("color", &TextLabel::color)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("alignment", &TextLabel::alignment)
        .Field("richText", &TextLabel::richText)
        .Field("maxVisibleCharacters", &TextLabel::maxVisibleCharacters)
        .Field("wordWrap", &TextLabel::wordWrap)
        .Field("size", &TextLabel::size)
        .Field("alignByVisibleDescender", &TextLabel::alignByVisibleDescender);
}

}  // namespace Engine
