#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "services/util/Observable.hpp"

namespace Brem {

/// One sprite name's entry: what the followers show now, and the sprite as authored (none for an
/// entry that only a set brought).
struct SpriteModData {
    std::shared_ptr<Observable<Engine::SpriteRef>> sprite = std::make_shared<Observable<Engine::SpriteRef>>();
    Engine::SpriteRef original;

    /// The sprite shown now.
    operator Engine::SpriteRef() const { return sprite->Value(); }  // NOLINT: reads as the sprite
};

/// The live sprite entries by name and the name of the set loaded into them.
class SpriteModSet {
public:
    /// The entry of an authored sprite, made (showing the sprite itself) the first time it is
    /// asked; an empty sprite gives a fresh empty entry that is not kept.
    std::shared_ptr<SpriteModData> GetValue(const Engine::SpriteRef& original);
    void AddNewEntry(const Engine::SpriteRef& original, std::shared_ptr<Observable<Engine::SpriteRef>> observable);
    /// Shows the sprites of the set (the PNG files under the content path) in the entries of
    /// their names. std::runtime_error "Sprites on set X not found" when there are none.
    void LoadFromResources(const std::string& set, const std::string& path);
    /// Every entry shows its authored sprite again; no set is loaded.
    void SetAllToOriginal();
    /// Every sprite of the set's folder, or the error above.
    static std::vector<Engine::SpriteRef> TryLoadSprites(const std::string& set, const std::string& path);

    std::shared_ptr<SpriteModData> operator[](const std::string& name) const;
    void Set(const std::string& name, std::shared_ptr<SpriteModData> entry) { sprites_[name] = std::move(entry); }

    const std::string& mod() const { return mod_; }
    void SetMod(std::string value) { mod_ = std::move(value); }
    size_t Count() const { return sprites_.size(); }

private:
    std::map<std::string, std::shared_ptr<SpriteModData>> sprites_;
    std::string mod_;
};

}  // namespace Brem
