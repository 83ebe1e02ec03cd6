/*
 * Turns code points into one-byte-per-pixel masks through SDL_ttf, trying a list of font files in
 * order and caching the results. A glyph request first looks in the glyph cache, then opens the
 * faces for that pixel size if needed, and finally rasterises from the first face that has the
 * character. The first face also sets the line metrics, so glyphs from fallback faces are shifted
 * onto its baseline. Open faces must be closed before the library reference is given back.
 */
#include "engine/text/Font.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Application.hpp"
#include "engine/Console.hpp"

namespace Engine {

namespace {

constexpr int MinSize = 1;
constexpr int MaxSize = 512;

// SDL_ttf counts its initialisations, so each success here needs one matching TTF_Quit.
void RetainTtf() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Font: the font library cannot start: ") + TTF_GetError());
}

}  // namespace

// Owns the open handles of one pixel size, in the order of paths_, which is also the fallback
// order.
struct Font::Sized {
    std::vector<TTF_Font*> faces;
    bool asciiMade = false;  // the printable ASCII glyphs of this size are in the cache
    ~Sized() {
        for (TTF_Font* f : faces) TTF_CloseFont(f);
    }
};

Font::Font(std::vector<std::filesystem::path> faces) : paths_(std::move(faces)) {
    if (paths_.empty()) throw std::runtime_error("Font: no font file given");
    RetainTtf();
    try {
        AtSize(16);  // opens every face once, so a bad file is reported here
    } catch (...) {
        // The destructor does not run when a constructor throws, so the same teardown is repeated
        // here, faces first.
        sizes_.clear();
        TTF_Quit();
        throw;
    }
}

Font::~Font() {
    sizes_.clear();
    TTF_Quit();
}

Font::Sized& Font::AtSize(int pixelSize) {
    // Out-of-range sizes share the entry of the nearest limit: 0 gives 1 and 1000 gives 512.
    pixelSize = std::clamp(pixelSize, MinSize, MaxSize);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return *it->second;
    // Stored only once every face is open; if one fails, the unique_ptr closes those already
    // opened and the size stays uncached.
    auto sized = std::make_unique<Sized>();
    for (auto& path : paths_) {
        TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
        if (!f) throw std::runtime_error("Font: cannot open " + path.string() + ": " + TTF_GetError());
        TTF_SetFontHinting(f, TTF_HINTING_MONO);
        sized->faces.push_back(f);
    }
    return *sizes_.emplace(pixelSize, std::move(sized)).first->second;
}

FontMetrics Font::Metrics(int pixelSize) {
    TTF_Font* f = AtSize(pixelSize).faces.front();
    FontMetrics m;
    m.ascent = TTF_FontAscent(f);
    // SDL_ttf reports the descent as a negative number: ascent 14 and descent -2 give 2 here and a
    // height of 16.
    m.descent = -TTF_FontDescent(f);
    m.height = m.ascent + m.descent;
    return m;
}

bool Font::HasGlyph(char32_t codepoint) {
    for (TTF_Font* f : AtSize(16).faces)
        if (TTF_GlyphIsProvided32(f, codepoint)) return true;
    return false;
}

const GlyphBitmap& Font::Glyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, MinSize, MaxSize);
    // The size fills the upper 32 bits and the code point the lower: size 16 with 'A' (0x41) gives
    // 0x1000000041.
    auto keyOf = [pixelSize](char32_t c) { return (static_cast<uint64_t>(pixelSize) << 32) | c; };
    if (auto it = glyphs_.find(keyOf(codepoint)); it != glyphs_.end()) return it->second;
    Sized& sized = AtSize(pixelSize);
    // The first glyph of a size makes every printable ASCII glyph of it: a counter that shows a
    // digit for the first time in the middle of play then costs nothing in that frame.
    if (!sized.asciiMade) {
        sized.asciiMade = true;
        for (char32_t c = 0x20; c < 0x7f; ++c)
            if (!glyphs_.contains(keyOf(c))) glyphs_.emplace(keyOf(c), Make(sized, c, pixelSize));
        // An ASCII request was made by the loop above and ends here; others, such as U+00E9, go on
        // to be made singly.
        if (auto it = glyphs_.find(keyOf(codepoint)); it != glyphs_.end()) return it->second;
    }
    return glyphs_.emplace(keyOf(codepoint), Make(sized, codepoint, pixelSize)).first->second;
}

GlyphBitmap Font::Make(Sized& sized, char32_t codepoint, int pixelSize) {
    // If no face has the character, the first one draws its own substitute shape and provided
    // stays false.
    TTF_Font* face = sized.faces.front();
    bool provided = false;
    for (TTF_Font* f : sized.faces)
        if (TTF_GlyphIsProvided32(f, codepoint)) {
            face = f;
            provided = true;
            break;
        }

    GlyphBitmap g;
    g.provided = provided;
    // This is the line height, not the surface height, so glyphs of one size share it whichever
    // face they come from.
    g.height = Metrics(pixelSize).height;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) g.advance = advance;
    // The line's ascent is the first face's; a fallback face is placed on the same baseline.
    const int baselineShift = TTF_FontAscent(sized.faces.front()) - TTF_FontAscent(face);
    // A solid render has 8-bit pixels with 0 as background, so any nonzero byte is ink. If
    // rendering fails, the mask is left unfilled.
    if (SDL_Surface* s = TTF_RenderGlyph32_Solid(face, codepoint, SDL_Color{255, 255, 255, 255})) {
        g.width = s->w;
        g.mask.assign(static_cast<size_t>(g.width * g.height), 0);
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        const auto* pixels = static_cast<const uint8_t*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            // With a first-face ascent of 14 and a fallback ascent of 12, row 0 lands on row 2;
            // rows pushed outside the line are dropped.
            int ty = y + baselineShift;
            if (ty < 0 || ty >= g.height) continue;
            for (int x = 0; x < s->w; ++x)
                if (pixels[y * s->pitch + x]) g.mask[static_cast<size_t>(ty * g.width + x)] = 1;
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    return g;
}

std::vector<std::filesystem::path> Font::DefaultFaces() {
    // The game ships its font with its content, so that every machine draws the same texts.
    std::filesystem::path folder;
    try {
        folder = Application::ContentPath() / "Fonts";
    } catch (const std::exception&) { return {}; }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / "unifont.otf", ec)) return {};
    // Order matters: the first file gives the metrics, and the optional second is only asked for
    // what the first lacks.
    std::vector<std::filesystem::path> faces{folder / "unifont.otf"};
    if (std::filesystem::is_regular_file(folder / "unifont_upper.otf", ec)) faces.push_back(folder / "unifont_upper.otf");
    return faces;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    if (!tried) {
        // Set before loading, so a failure is reported once and later calls return null without
        // retrying.
        tried = true;
        auto faces = DefaultFaces();
        if (faces.empty()) {
            Console::Error("Font: the content folder has no Fonts/unifont.otf; texts are not drawn");
        } else {
            try {
                font = std::make_shared<Font>(std::move(faces));
            } catch (const std::exception& e) { Console::Error(e.what()); }
        }
    }
    return font;
}

}  // namespace Engine
