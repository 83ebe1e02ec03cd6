/*
 * Keeps one shared entry per sprite name and changes the picture inside it, so whoever holds an
 * entry sees a set come or go without asking again. GetValue makes entries from authored sprites,
 * LoadFromResources writes a set's sprites into them or adds new ones, and SetAllToOriginal
 * returns to the stored originals.
 */
#include "skins/mods/SpriteModSet.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/serialization/Resources.hpp"

namespace Brem {

namespace fs = std::filesystem;

std::shared_ptr<SpriteModData> SpriteModSet::GetValue(const Engine::SpriteRef& original) {
    if (!original) return std::make_shared<SpriteModData>();
    if (auto found = sprites_.find(original->name); found != sprites_.end()) return found->second;
    AddNewEntry(original, std::make_shared<Observable<Engine::SpriteRef>>(original));
    return sprites_[original->name];
}

void SpriteModSet::AddNewEntry(const Engine::SpriteRef& original,
                               std::shared_ptr<Observable<Engine::SpriteRef>> observable) {
    auto entry = std::make_shared<SpriteModData>();
    entry->sprite = std::move(observable);
    entry->original = original;
    // Replaces any entry the name already had; holders of the old pointer keep an entry that later
    // loads no longer reach.
    sprites_[original ? original->name : std::string()] = std::move(entry);
}

std::vector<Engine::SpriteRef> SpriteModSet::TryLoadSprites(const std::string& set, const std::string& path) {
    std::vector<Engine::SpriteRef> sprites;
    // The folder of the resource path, checked as every resource path is (no way out of the
    // content folder).
    std::string file = Engine::Resources::FileOf(path).string();
    // Cuts the last five characters without looking at them, so "x/halloween.json" becomes the
    // folder "x/halloween".
    const fs::path folder = file.substr(0, file.size() - std::string_view(".json").size());
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".png") files.push_back(it->path());
        // Directory order is unspecified; sorting fixes it, so when two sprites share a name the
        // later path wins in LoadFromResources.
        std::sort(files.begin(), files.end());
        const fs::path root = Engine::Resources::ContentRoot();
        for (const fs::path& file : files)
            sprites.push_back(Engine::Sprites::Load(fs::relative(file, root).generic_string()));
    }
    if (sprites.empty()) throw std::runtime_error("Sprites on set " + set + " not found");
    return sprites;
}

void SpriteModSet::LoadFromResources(const std::string& set, const std::string& path) {
    // The whole set is loaded before the first entry changes, so a set that throws leaves the
    // entries and mod_ as they were.
    for (const Engine::SpriteRef& sprite : TryLoadSprites(set, path)) {
        if (auto found = sprites_.find(sprite->name); found != sprites_.end()) found->second->sprite->SetValue(sprite);
        else {
            // This entry has no original, so SetAllToOriginal leaves it showing an empty sprite.
            auto entry = std::make_shared<SpriteModData>();
            entry->sprite->SetValue(sprite);
            sprites_[sprite->name] = std::move(entry);
        }
    }
    mod_ = set;
}

void SpriteModSet::SetAllToOriginal() {
    mod_.clear();
    for (auto& [name, entry] : sprites_) entry->sprite->SetValue(entry->original);
}

std::shared_ptr<SpriteModData> SpriteModSet::operator[](const std::string& name) const {
    auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace Brem
