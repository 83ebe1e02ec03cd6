/*
 * Exercises the sprite mods in three ways: a private service that just loads a set, a private one
 * that the scene's renderers follow, and the registered one given a random set.
 * ChangeToModRuletile stands apart: it rewrites tilemap cells from ruletiles and uses no service.
 */
#include "skins/mods/SpriteModServiceTest.hpp"

#include <random>
#include <stdexcept>

#include "engine/Repeatable.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

namespace {
// The names are sorted, so this is the alphabetically first set; a table without sets throws.
const std::string& FirstSet(const SpriteModService& service) {
    if (service.ModNames().empty()) throw std::runtime_error("The sprite-mod bench needs at least one set");
    return service.ModNames().front();
}
}  // namespace

void SpriteModServiceTest::TestInstantiation() {
    own_ = std::make_shared<SpriteModService>();
    own_->LoadSet(FirstSet(*own_));
}

void SpriteModServiceTest::TestChangeSprite() {
    own_ = std::make_shared<SpriteModService>();
    // Followers are added before the set is loaded, because the new sprites reach the renderers
    // only through the change event.
    for (Engine::SpriteRenderer* renderer : Engine::World::Current()->Enabled<Engine::SpriteRenderer>()) {
        if (!renderer->sprite) continue;
        std::shared_ptr<SpriteModData> entry = (*own_)[renderer->sprite];
        Engine::Handle<Engine::SpriteRenderer> handle(renderer);
        EventToken token = entry->sprite->onValueChanged.Add([handle](const Engine::SpriteRef& sprite) {
            if (Engine::SpriteRenderer* r = handle.Get()) r->sprite = sprite;
        });
        followers_.emplace_back(std::move(entry), token);
    }
    own_->LoadSet(FirstSet(*own_));
}

void SpriteModServiceTest::TestRandomMod() {
    std::shared_ptr<SpriteModService> service = SpriteModService::Registered();
    if (!service || service->ModNames().empty()) {
        if (auto log = Core::Log()) log->Warning("There is no sprite-mod set to choose from");
        return;
    }
    // Static, so the generator is seeded once and later calls continue its sequence instead of
    // repeating the first choice.
    static std::mt19937 random{Engine::Repeatable::Seed()};
    const auto& names = service->ModNames();
    // Both bounds are included: three names give 0 to 2. The check for an empty list above keeps
    // size() - 1 from wrapping around.
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    service->LoadSet(names[pick(random)]);
}

void SpriteModServiceTest::TestChangeRuletile() {}

void SpriteModServiceTest::ChangeToModRuletile() {
    for (Engine::Tilemap* tilemap : Engine::World::Current()->Enabled<Engine::Tilemap>()) {
        for (int y = 0; y < tilemap->height; ++y)
            for (int x = 0; x < tilemap->width; ++x) {
                const int tile = tilemap->GetTile(x, y);
                // Skips cells whose index is negative, lies past the tile set or points at an
                // empty slot.
                if (tile < 0 || tile >= static_cast<int>(tilemap->tileSet.size()) || !tilemap->tileSet[tile]) continue;
                const std::string& name = tilemap->tileSet[tile]->name;
                for (const Engine::SpriteRef& rule : ruletiles) {
                    if (!rule || rule->name != name) continue;
                    auto& set = tilemap->tileSet;
                    // Looks for the rule's own slot first, so cells share one entry. In a set of 5
                    // tiles a new rule is appended as index 5, and the next matching cell finds it
                    // there.
                    int index = -1;
                    for (size_t i = 0; i < set.size(); ++i)
                        if (set[i] == rule) index = static_cast<int>(i);
                    if (index < 0) {
                        set.push_back(rule);
                        index = static_cast<int>(set.size()) - 1;
                    }
                    tilemap->SetTile(x, y, index);
                    // The first rule with the tile's name wins; later ones of the same name are
                    // not looked at.
                    break;
                }
            }
    }
}

}  // namespace Brem
