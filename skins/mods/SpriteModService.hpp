#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "skins/mods/SpriteModSet.hpp"

namespace Brem {

/// Swaps the level's sprites for those of a named set: components follow the entry of each
/// sprite they show (by the sprite's name), and loading a set changes the entries. The start-up
/// registers no instance; components ask Registered(), which finds none then without the
/// missing-service fall-back (no warning, no return to the first scene).
class SpriteModService {
public:
    /// Reads the set folders from the resource "SpriteSkinServiceResources"; std::runtime_error
    /// when it is missing.
    SpriteModService();

    /// The service when one is registered or built, else nullptr.
    static std::shared_ptr<SpriteModService> Registered();

    /// Loads the named set; a name that is no set shows every authored sprite again. Raises
    /// E_SpriteModChanged {set, whether it is a set}. A set without sprites throws and changes
    /// nothing.
    void LoadSet(const std::string& set);
    const std::string& CurrentSet() const { return skinSet_.mod(); }
    void SetCurrentSet(const std::string& set) { LoadSet(set); }
    void DeactivateCurrent() { LoadSet(""); }

    /// The entry a component follows for the sprite it shows.
    std::shared_ptr<SpriteModData> operator[](const Engine::SpriteRef& original) { return skinSet_.GetValue(original); }

    bool hasActiveMod() const { return !skinSet_.mod().empty(); }
    const std::vector<std::string>& ModNames() const { return modNames_; }
    const SpriteModSet& Set() const { return skinSet_; }

private:
    std::map<std::string, std::string> mods_;
    SpriteModSet skinSet_;
    std::vector<std::string> modNames_;
};

}  // namespace Brem
