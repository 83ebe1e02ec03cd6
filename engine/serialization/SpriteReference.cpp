#include "engine/serialization/SpriteReference.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Application.hpp"
#include "engine/Console.hpp"

namespace Engine::SerializationDetail {

namespace {

constexpr int kMaxSolidSide = 4096;

struct SpriteCache {
    // Description text (under a content folder) to its sprite, so that equal descriptions share.
    std::map<std::string, SpriteRef> byDescription;
    // What each sprite read from a file was read from, for writing it back. Weak, so that the
    // entry of a sprite no longer in use can be dropped.
    std::map<const Sprite*, std::pair<std::weak_ptr<const Sprite>, JsonValue>> descriptions;
};

SpriteCache& TheCache() {
    static SpriteCache cache;
    return cache;
}

void DropUnused(SpriteCache& cache) {
    for (auto it = cache.descriptions.begin(); it != cache.descriptions.end();)
        it = it->second.first.expired() ? cache.descriptions.erase(it) : std::next(it);
}

/// The image of a content path; nullptr, after a warning naming the file, when the file cannot
/// be read (missing, damaged, too large). A faulty picture costs the picture, not the record
/// that shows it: the caller draws a placeholder.
std::shared_ptr<const Image> LoadImageAt(const JsonValue& path, const Where& where) {
    if (!path.IsString()) Fail(where.Text(), "expected the content path of an image, got " + JsonKindName(path));
    if (path.GetString().empty()) Fail(where.Text(), "the content path of the image is empty");
    const std::string& file = path.GetString();
    try {
        return Sprites::LoadImage(file);
    } catch (const std::invalid_argument& e) {
        // A path that leaves the content folder is a fault of the file that names it.
        Fail(where.Text(), "cannot load image '" + file + "': " + e.what());
    } catch (const std::exception& e) {
        // Said once per picture, however many records show it.
        static std::set<std::string> told;
        if (told.insert(Application::ContentPath().string() + '\n' + file).second)
            Console::Warning(where.Text() + ": cannot load image '" + file + "' (" + e.what() +
                             "); a placeholder is drawn in its place");
        return nullptr;
    }
}

/// What is drawn for a picture that cannot be read: a magenta and black check, `width` by
/// `height` pixels, plain to see and to tell from any picture of the game.
std::shared_ptr<const Image> Placeholder(int width, int height) {
    auto image = std::make_shared<Image>(std::max(1, width), std::max(1, height));
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            image->SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Color32{0, 0, 0, 255} : Color32{255, 0, 255, 255});
    return image;
}

constexpr int kPlaceholderSide = 8;

void ReadInts(const JsonValue& v, int* out, size_t count, const Where& where, const char* expected) {
    if (!v.IsArray() || v.Size() != count)
        Fail(where.Text(), std::string("expected ") + expected + ", got " +
                               (v.IsArray() ? "an array of " + std::to_string(v.Size()) : JsonKindName(v)));
    for (size_t i = 0; i < count; ++i) {
        const JsonValue& item = v.GetArray()[i];
        if (!item.IsInteger()) Fail(where.Text(), std::string("expected ") + expected + ", got " + JsonText(v));
        if (item.GetKind() == JsonValue::Kind::Unsigned
                ? item.GetUnsigned() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : (item.GetInteger() < std::numeric_limits<int>::min() ||
                   item.GetInteger() > std::numeric_limits<int>::max()))
            Fail(where.Text(), "value " + JsonText(item) + " is out of range");
        out[i] = static_cast<int>(item.GetInteger());
    }
}

SpriteRef MakeSprite(const JsonValue& v, const Where& where) {
    NoReferences none;
    if (v.IsString()) {
        std::shared_ptr<const Image> image = LoadImageAt(v, where);
        if (!image) image = Placeholder(kPlaceholderSide, kPlaceholderSide);
        return Sprites::FromImage(std::move(image), {0.5f, 0.5f}, kPixelsPerUnit,
                                  std::filesystem::path(v.GetString()).stem().string());
    }
    if (!v.IsObject())
        Fail(where.Text(), "expected null, the content path of an image or a sprite object, got " + JsonKindName(v));
    const bool hasImage = v.Find("image") != nullptr, hasSolid = v.Find("solid") != nullptr;
    if (hasImage == hasSolid) Fail(where.Text(), "a sprite object has either \"image\" or \"solid\"");
    for (const JsonValue::Member& m : v.GetObject()) {
        const std::string& k = m.first;
        bool known = k == "pivot" || k == "pixelsPerUnit" ||
                     (hasImage ? (k == "image" || k == "rect" || k == "name") : (k == "solid" || k == "size"));
        if (!known)
            Fail(where.Member(k).Text(), hasImage
                                             ? "not a member of an image sprite (image, rect, name, pivot, pixelsPerUnit)"
                                             : "not a member of a solid sprite (solid, size, pivot, pixelsPerUnit)");
    }
    Vec2 pivot{0.5f, 0.5f};
    if (const JsonValue* it = v.Find("pivot"))
        ReadValue(ValueTypeOf<Vec2>(), &pivot, *it, none, where.Member("pivot"));
    float ppu = kPixelsPerUnit;
    if (const JsonValue* it = v.Find("pixelsPerUnit")) {
        ReadValue(ValueTypeOf<float>(), &ppu, *it, none, where.Member("pixelsPerUnit"));
        if (!(ppu > 0) || !std::isfinite(ppu)) Fail(where.Member("pixelsPerUnit").Text(), "must be a positive number");
    }

    if (hasSolid) {
        Color color;
        ReadValue(ValueTypeOf<Color>(), &color, *v.Find("solid"), none, where.Member("solid"));
        const JsonValue* size = v.Find("size");
        if (!size) Fail(where.Text(), "a solid sprite needs a \"size\" [width, height] in pixels");
        int wh[2] = {0, 0};
        ReadInts(*size, wh, 2, where.Member("size"), "[width, height] in whole pixels");
        if (wh[0] < 1 || wh[1] < 1 || wh[0] > kMaxSolidSide || wh[1] > kMaxSolidSide)
            Fail(where.Member("size").Text(), "each side is 1 to " + std::to_string(kMaxSolidSide) + " pixels");
        auto image = std::make_shared<Image>(wh[0], wh[1], Color32::From(color));
        return Sprites::FromImage(std::move(image), pivot, ppu, "Solid");
    }

    std::shared_ptr<const Image> image = LoadImageAt(*v.Find("image"), where.Member("image"));
    const JsonValue* rectMember = v.Find("rect");
    int r[4] = {0, 0, kPlaceholderSide, kPlaceholderSide};
    if (rectMember) ReadInts(*rectMember, r, 4, where.Member("rect"), "[x, y, width, height] in whole pixels");
    // The placeholder of a picture that cannot be read is as large as the part of it asked for.
    if (!image)
        image = Placeholder(r[0] >= 0 && r[2] > 0 && r[0] <= kMaxSolidSide && r[2] <= kMaxSolidSide ? r[0] + r[2]
                                                                                                   : kPlaceholderSide,
                            r[1] >= 0 && r[3] > 0 && r[1] <= kMaxSolidSide && r[3] <= kMaxSolidSide ? r[1] + r[3]
                                                                                                   : kPlaceholderSide);
    RectInt rect{0, 0, image->Width(), image->Height()};
    if (const JsonValue* it = rectMember) {
        rect = {r[0], r[1], r[2], r[3]};
        if (rect.Empty() || rect.x < 0 || rect.y < 0 || rect.x + rect.width > image->Width() ||
            rect.y + rect.height > image->Height())
            Fail(where.Member("rect").Text(), "the rectangle " + JsonText(*it) + " is not inside the " +
                                                  std::to_string(image->Width()) + "x" +
                                                  std::to_string(image->Height()) + " image");
    }
    // A sprite is named after its picture's file unless it has a name of its own (the frames of
    // one sheet that are swapped by name).
    std::string name = std::filesystem::path(v.Find("image")->GetString()).stem().string();
    if (const JsonValue* it = v.Find("name")) {
        if (!it->IsString() || it->GetString().empty())
            Fail(where.Member("name").Text(), "a sprite's name is a non-empty string");
        name = it->GetString();
    }
    return Sprites::FromImage(std::move(image), rect, pivot, ppu, std::move(name));
}

}  // namespace

SpriteRef ReadSprite(const JsonValue& value, const Where& where) {
    if (value.IsNull()) return nullptr;
    SpriteCache& cache = TheCache();
    const std::string key = Application::ContentPath().string() + '\n' + JsonText(value);
    if (auto it = cache.byDescription.find(key); it != cache.byDescription.end()) return it->second;
    SpriteRef sprite = MakeSprite(value, where);
    cache.byDescription.emplace(key, sprite);
    cache.descriptions[sprite.get()] = {sprite, value};
    return sprite;
}

JsonValue WriteSprite(const SpriteRef& sprite, const Where& where) {
    if (!sprite) return nullptr;
    SpriteCache& cache = TheCache();
    auto it = cache.descriptions.find(sprite.get());
    // The address may have been reused by a sprite made in code after the described one went.
    if (it == cache.descriptions.end() || it->second.first.lock() != sprite)
        Fail(where.Text(), "the sprite '" + sprite->name + "' was made in code and has no description to write");
    return it->second.second;
}

void ClearSpriteCache() {
    SpriteCache& cache = TheCache();
    cache.byDescription.clear();
    DropUnused(cache);
}

}  // namespace Engine::SerializationDetail
