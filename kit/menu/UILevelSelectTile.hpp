#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit::Extras {

class UILevelSelectCharacter;

/// One tile of a level-select map (with a 2D collider): a corridor along x or y (or a crossing
/// when both), optionally locked until the level manager unlocks `levelLockName`, and the door
/// to the scene `levelLoadSceneName`.
class UILevelSelectTile : public Engine::Component {
public:
    bool canMoveInX = true;
    bool canMoveInY = false;
    std::string levelLoadSceneName;
    std::string levelLockName;
    Engine::Handle<Engine::SpriteRenderer> lockSprite;
    bool isLocked = false;

    /// Whether a character on this tile may move in that direction.
    bool AllowsMove(int x, int y) const;
    bool AllowsEnter() const { return !isLocked && !levelLoadSceneName.empty(); }
    void EnterLevel();
    /// Keeps the character on the line of a corridor tile.
    void Snap(UILevelSelectCharacter& character) const;

    static void Describe(Engine::TypeBuilder<UILevelSelectTile>& t) {
        t.Field("canMoveInX", &UILevelSelectTile::canMoveInX)
            .Field("canMoveInY", &UILevelSelectTile::canMoveInY)
            .Field("levelLoadSceneName", &UILevelSelectTile::levelLoadSceneName)
            .Field("levelLockName", &UILevelSelectTile::levelLockName)
            .Field("lockSprite", &UILevelSelectTile::lockSprite);
    }

protected:
    void Start() override { Init(); }
    virtual void Init();
};

}  // namespace Stridekit::Extras
