#pragma once
#include <vector>

#include "character/input/Input.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit::Extras {

/// The small character of a level-select map: it walks along the tiles under its centre with
/// the digital axes (horizontal first), turns on crossings, and enters the level of its tile
/// with the jump button. Coming back from a level puts it on that level's tile.
class UILevelSelectCharacter : public Engine::Component {
public:
    /// Units per second.
    float speed = 0;
    bool useJumpButton = true;
    Engine::Handle<Engine::SceneObject> visibleComponenent;
    Engine::Handle<Stridekit::Input> input;

    static void Describe(Engine::TypeBuilder<UILevelSelectCharacter>& t) {
        t.Field("speed", &UILevelSelectCharacter::speed)
            .Field("useJumpButton", &UILevelSelectCharacter::useJumpButton)
            .Field("visibleComponenent", &UILevelSelectCharacter::visibleComponenent)
            .Field("input", &UILevelSelectCharacter::input);
    }

protected:
    void Start() override { Init(); }
    void Update() override { DoMove(); }

    virtual void Init();
    virtual void DoMove();
    virtual bool TileAllowsMove(int x, int y);
    virtual void TryEnterLevel();

private:
    void Overlaps();

    std::vector<Engine::Collider2D*> overlaps_;
};

}  // namespace Stridekit::Extras
