/*
 * Places the hero, ending, gem and jail marks over the map image. Refresh updates all but the
 * jails, and only while the owner is active in the hierarchy; jail marks come in through PutJail.
 * Placement of each kind ends in MapPosition, which takes a map pixel from MinimapManager, turns
 * it into a clamped fraction of the picture and scales that to the image's rectangle. The ending
 * mark also follows an event, and its marker is remembered while the map is hidden.
 */
#include "world/minimap/MinimapController.hpp"

#include <algorithm>
#include <functional>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/hints/HintList.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/interactables/GemMarker.hpp"
#include "world/minimap/MinimapManager.hpp"

namespace Brem {

void MinimapController::Describe(Engine::TypeBuilder<MinimapController>& t) {
    t.Field("map", &MinimapController::map)
        .Field("endingMark", &MinimapController::endingMark)
        .Field("heroMark", &MinimapController::heroMark)
        .Field("gemMarkerPivots", &MinimapController::gemMarkerPivots)
        .Field("gemMarkerComponents", &MinimapController::gemMarkerComponents);
}

void MinimapController::Awake() {
    Services::SceneSingleton<Services::IMinimapController>::Register(*this);
    if (Engine::UIImage* image = map.Get()) {
        // MapPosition measures this rectangle; without it each mark would land at (0, 0).
        textureTransform = image->Owner().GetComponent<Engine::RectTransform>();
        // The level's baked picture, when the map image was left without one.
        if (!image->sprite && MinimapManager::instance) image->sprite = MinimapManager::instance->minimapSprite;
    }
    if (Engine::RectTransform* mark = heroMark.Get()) {
        std::vector<Engine::UIImage*> images;
        mark->Owner().GetComponentsInChildren<Engine::UIImage>(images, true);
        // Only the first image found under the mark receives the hero's sprite in PutHero.
        if (!images.empty()) heroImage = images.front();
    }
    Engine::Handle<MinimapController> self(this);
    Services::Events::Subscribe<Services::E_NewEndingMark>(
        &Owner(), std::function<void(const Services::E_NewEndingMark&)>([self](const Services::E_NewEndingMark& e) {
            // A marker of another class, or none, becomes null through the cast, and that hides
            // the mark.
            if (MinimapController* c = self.Get()) c->ChangeEndingMark(dynamic_cast<EndingPositionMarker*>(e.marker.Get()));
        }));
}

// The subscription brings only later changes, so the marker already current is fetched here.
void MinimapController::Start() { ChangeEndingMark(HintList::currentMarker.Get()); }

void MinimapController::ChangeEndingMark(EndingPositionMarker* marker) {
    // Stored before the activity test, so a marker that arrives while the map is hidden appears at
    // the next Refresh.
    currentMarker = marker;
    if (Owner().ActiveInHierarchy()) RefreshEndingMark();
}

void MinimapController::RefreshEndingMark() {
    Engine::RectTransform* mark = endingMark.Get();
    if (!mark) return;
    const EndingPositionMarker* marker = currentMarker.Get();
    if (!marker || marker->undefindedPosition) {
        mark->Owner().SetActive(false);
        mark->SetAnchoredPosition({0, 0});
        return;
    }
    mark->Owner().SetActive(true);
    PlaceMarker(*mark, marker->GetTransform().Position());
}

void MinimapController::Refresh() {
    if (!Owner().ActiveInHierarchy()) return;
    RefreshEndingMark();
    if (Hero* hero = Hero::Instance()) PutHero(*hero);
    PutGems();
}

void MinimapController::PutHero(Hero& hero) {
    // Copied at each refresh, so the mark shows the sprite the hero has at that moment.
    if (Engine::UIImage* image = heroImage.Get())
        if (const Engine::SpriteRenderer* sprite = hero.Sprite()) image->sprite = sprite->sprite;
    Engine::RectTransform* mark = heroMark.Get();
    if (!mark) return;
    // The hero's art may be mirrored below its object: the facing counts it in.
    mark->GetTransform().SetLocalScale({hero.FacingScaleX() < 0 ? -1.0f : 1.0f, 1, 1});
    PlaceMarker(*mark, hero.GetTransform().Position());
}

void MinimapController::PutGems() {
    // Gems and pivots are paired by index, so both lists must keep the same order. Where the pivot
    // list is shorter, the missing pivot counts as null.
    for (size_t i = 0; i < gemMarkerComponents.size(); ++i) {
        GemMarker* gem = gemMarkerComponents[i].Get();
        Engine::RectTransform* pivot = i < gemMarkerPivots.size() ? gemMarkerPivots[i].Get() : nullptr;
        if (!pivot) {
            // A gem the map cannot show is taken out of the level.
            if (gem) gem->Owner().SetActive(false);
            continue;
        }
        if (!gem) {
            // A collected gem leaves the level altogether: its mark would stand empty in a corner.
            pivot->Owner().SetActive(false);
            continue;
        }
        std::vector<Engine::UIImage*> images;
        pivot->Owner().GetComponentsInChildren<Engine::UIImage>(images, true);
        // A pivot without an image has nothing to show and is left where it is.
        if (images.empty()) continue;
        if (const auto* sprite = gem->Owner().GetComponent<Engine::SpriteRenderer>()) images.front()->sprite = sprite->sprite;
        pivot->GetTransform().SetLocalScale({1, 1, 1});
        PlaceGemMarker(*pivot, gem->GetTransform().Position());
        // This loop switches pivots off but not on again, so a gem that is inactive at one refresh
        // keeps its mark hidden afterwards.
        if (!gem->Owner().ActiveInHierarchy()) pivot->Owner().SetActive(false);
    }
}

void MinimapController::PutJail(Engine::RectTransform& marker, Engine::Vec2 position) {
    // The zero depth is filler: the mapping reads only x and y.
    PlaceMarker(marker, {position.x, position.y, 0});
}

void MinimapController::PlaceMarker(Engine::RectTransform& marker, Engine::Vec3 world) {
    marker.SetAnchoredPosition(GetMapPosition(world));
}

void MinimapController::PlaceGemMarker(Engine::RectTransform& marker, Engine::Vec3 world) {
    marker.SetAnchoredPosition(GetGemMapPosition(world));
}

const Engine::Image* MinimapController::mapTexture() const {
    const Engine::UIImage* image = map.Get();
    return image && image->sprite ? image->sprite->texture.get() : nullptr;
}

Engine::Vec2 MinimapController::MapPosition(Engine::Vec3 world, Engine::Vec2 xRange, Engine::Vec2 yRange) const {
    const Engine::Image* texture = mapTexture();
    const Engine::RectTransform* rect = textureTransform.Get();
    // The divisions below need a picture with a size, and the scaling needs a rectangle; without
    // them the result is (0, 0).
    if (!texture || texture->Empty() || !rect) return {};
    const Engine::Vec2 m = MinimapManager::WorldToMapPosition(world.xy());
    const Engine::Rect r = rect->GetRect();
    // Pixel 250 of a picture 500 wide is the fraction 0.5, which is 400 on a rectangle 800 wide.
    // The pixel may be negative or beyond the picture, since WorldToMapPosition does not limit it;
    // the clamp does.
    const float fx = std::clamp(m.x / static_cast<float>(texture->Width()), xRange.x, xRange.y);
    const float fy = std::clamp(m.y / static_cast<float>(texture->Height()), yRange.x, yRange.y);
    return {fx * r.width, fy * r.height};
}

Engine::Vec2 MinimapController::GetMapPosition(Engine::Vec3 world) const {
    // The margins are 1 % of the width and 3 % of the height. On a rectangle 800 by 200, a
    // position far to the lower left lands at (8, 6).
    return MapPosition(world, {0.01f, 0.99f}, {0.03f, 0.97f});
}

Engine::Vec2 MinimapController::GetGemMapPosition(Engine::Vec3 world) const {
    // Gems have no margin, and the upper x limit lies outside the picture: a far right gem on a
    // rectangle 800 wide lands at 920.
    return MapPosition(world, {0, 1.15f}, {0, 1});
}

}  // namespace Brem
