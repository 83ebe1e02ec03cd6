#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "skins/mods/SpriteModService.hpp"

namespace Brem {

/// A developer's bench for the sprite mods, driven by hand (its operations are not called by
/// the game).
class SpriteModServiceTest : public Engine::Component {
public:
    /// Kept with the bench's data; no operation reads it.
    Engine::SpriteRef replacement;
    /// Tiles that replace the tiles of the same names (ChangeToModRuletile).
    std::vector<Engine::SpriteRef> ruletiles;

    /// A service of its own, loading its first set.
    void TestInstantiation();
    /// A service of its own that every sprite renderer of the scene follows, then its first set.
    void TestChangeSprite();
    /// A set chosen at random in the registered service.
    void TestRandomMod();
    /// Redraws the tilemaps (they are drawn afresh every frame: nothing to do).
    void TestChangeRuletile();
    /// Every tile of the scene's tilemaps that has a rule tile of its name shows that one.
    void ChangeToModRuletile();

    static void Describe(Engine::TypeBuilder<SpriteModServiceTest>& t) {
        t.Field("replacement", &SpriteModServiceTest::replacement).Field("ruletiles", &SpriteModServiceTest::ruletiles);
    }

    /// The bench's own service (after TestInstantiation or TestChangeSprite).
    const std::shared_ptr<SpriteModService>& OwnService() const { return own_; }

private:
    std::shared_ptr<SpriteModService> own_;
    std::vector<std::pair<std::shared_ptr<SpriteModData>, EventToken>> followers_;
};

}  // namespace Brem
