/*
 * Moves a marker over a map of tiles and lets it enter their levels. Each frame DoMove either
 * handles the jump button or tries one step along one axis, then asks the tiles under the new
 * position whether that step is allowed. The tiles own the rules, while this class does the
 * moving, probing and undoing. Init uses the shared PreviousLevel name, which is written when a
 * level is entered, to find the starting tile.
 */
#include "kit/menu/UILevelSelectCharacter.hpp"

#include <string>

#include "character/input/Input.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "kit/menu/UILevelSelectTile.hpp"

namespace Stridekit::Extras {

namespace {
// Small enough that the overlap query acts almost as a point test at the centre.
constexpr float kProbeRadius = 0.001f;
}

void UILevelSelectCharacter::Init() {
    if (!input) input = GetWorld().FindObjectOfType<Stridekit::Input>();
    if (!input) Engine::Console::Warning("Couldn't find an input to control the UILevelSelectCharacter");
    const std::string& previous = ILevelManager::PreviousLevel;
    if (!previous.empty()) {
        std::vector<UILevelSelectTile*> tiles;
        GetWorld().FindObjectsOfType(tiles);
        UILevelSelectTile* home = nullptr;
        // If several tiles lead to the same scene, the last one found becomes the home tile.
        for (UILevelSelectTile* tile : tiles)
            if (tile->levelLoadSceneName == previous) home = tile;
        if (home) {
            Engine::Transform& t = GetTransform();
            // Only x and y come from the tile; the character keeps its own z.
            const Engine::Vec3 at = home->GetTransform().Position();
            t.SetPosition(Engine::Vec3{at.x, at.y, t.Position().z});
        }
    }
    // Shown only after the placement above, so it does not appear at its old position first.
    if (Engine::SceneObject* visible = visibleComponenent.Get()) visible->SetActive(true);
}

void UILevelSelectCharacter::Overlaps() {
    overlaps_.clear();
    Engine::Physics2D::OverlapCircleAll(GetTransform().Position2D(), kProbeRadius, Engine::AllLayers, overlaps_);
}

void UILevelSelectCharacter::DoMove() {
    Stridekit::Input* in = input.Get();
    if (!in) return;
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 before = t.Position();
    if (useJumpButton && in->JumpButton() == ButtonState::DOWN) {
        TryEnterLevel();
        return;
    }
    const float step = speed * Engine::Time::DeltaTime();
    int x = 0;
    int y = 0;
    if (const int h = in->HorizontalAxisDigital(); h != 0) {
        x = h;
        t.SetPosition(before + Engine::Vec3{step * static_cast<float>(h), 0, 0});
    } else if (const int v = in->VerticalAxisDigital(); v != 0) {
        y = v;
        t.SetPosition(before + Engine::Vec3{0, step * static_cast<float>(v), 0});
    } else {
        return;
    }
    // The step is made first and tested afterwards, since the probe reads the current position.
    // With speed 5 and a frame of 0.02 seconds the step is 0.1 units, and it is undone when no
    // tile accepts it.
    if (!TileAllowsMove(x, y)) t.SetPosition(before);
}

bool UILevelSelectCharacter::TileAllowsMove(int x, int y) {
    Overlaps();
    for (Engine::Collider2D* collider : overlaps_) {
        UILevelSelectTile* tile = collider->Owner().GetComponent<UILevelSelectTile>();
        if (tile && tile->AllowsMove(x, y)) {
            // The first tile that accepts the direction also aligns the character, so later
            // overlaps are not consulted.
            tile->Snap(*this);
            return true;
        }
    }
    return false;
}

void UILevelSelectCharacter::TryEnterLevel() {
    Overlaps();
    for (Engine::Collider2D* collider : overlaps_) {
        UILevelSelectTile* tile = collider->Owner().GetComponent<UILevelSelectTile>();
        if (tile && tile->AllowsEnter()) tile->EnterLevel();
    }
}

}  // namespace Stridekit::Extras
