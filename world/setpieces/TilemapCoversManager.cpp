/*
 * Fades a tilemap of covers in and out by tweening the alpha of its renderer's colour. Each
 * trigger-stay event makes Show look up the hero's cell, and an exit calls Hide. The flag isOpaque
 * holds the state last asked for, not the current alpha, so repeated events start one fade only.
 * Show and Hide do nothing while the component is off.
 */
#include "world/setpieces/TilemapCoversManager.hpp"

#include "engine/SceneObject.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void TilemapCoversManager::Describe(Engine::TypeBuilder<TilemapCoversManager>& t) {
    t.Field("editorOpacity", &TilemapCoversManager::editorOpacity)
        .Field("fadeDuration", &TilemapCoversManager::fadeDuration)
        .Field("fadeEase", &TilemapCoversManager::fadeEase)
        .Field("isOpaque", &TilemapCoversManager::isOpaque);
}

TilemapCoversManager* TilemapCoversManager::Instance() {
    return dynamic_cast<TilemapCoversManager*>(Services::ITilemapCoversManager::Instance());
}

void TilemapCoversManager::Awake() { Services::SceneSingleton<Services::ITilemapCoversManager>::Register(*this); }

void TilemapCoversManager::Start() {
    tilemap_ = GetComponent<Engine::Tilemap>();
    renderer_ = GetComponent<Engine::TilemapRenderer>();
    if (Engine::TilemapRenderer* r = renderer_.Get()) r->color.a = 1;
}

float TilemapCoversManager::Opacity() const {
    const Engine::TilemapRenderer* r = renderer_.Get();
    return r ? r->color.a : 1;
}

void TilemapCoversManager::FadeTo(float opacity) {
    Engine::TilemapRenderer* r = renderer_.Get();
    if (!r) return;
    // Ends the running fade first, or two tweens would write the same alpha.
    fade_.Kill();
    fade_ = Engine::Tweens::Fade(*r, opacity, fadeDuration).SetEase(fadeEase);
}

void TilemapCoversManager::Show(bool show, bool forceShow) {
    if (!Enabled()) return;
    if (!show) {
        Hide();
        return;
    }
    // The hero's own cell decides, whatever body raised the trigger event. Moving to a cell
    // without a cover tile does not bring the covers back; that takes Hide.
    bool underCover = false;
    const Engine::Tilemap* map = tilemap_.Get();
    if (const Hero* hero = Hero::Instance(); hero && map) {
        int x = 0, y = 0;
        map->WorldToCell(hero->GetTransform().Position2D(), x, y);
        underCover = map->HasTile(x, y);
    }
    if ((underCover || forceShow) && isOpaque) {
        isOpaque = false;
        FadeTo(0);
    }
}

void TilemapCoversManager::Hide() {
    if (isOpaque || !Enabled()) return;
    isOpaque = true;
    FadeTo(1);
}

void TilemapCoversManager::DisablePermanently() {
    if (!Enabled()) return;
    isOpaque = false;
    FadeTo(0);
    // Comes last: from here Show and Hide return early, so trigger events cannot undo the fade.
    SetEnabled(false);
}

void TilemapCoversManager::SetCovers(bool enabled, bool show) {
    // Must run before the switch, as Show ignores calls while the component is off.
    Show(show, true);
    SetEnabled(enabled);
}

void TilemapCoversManager::OnTriggerStay2D(Engine::Collider2D&) {
    if (Enabled()) Show(true, false);
}

void TilemapCoversManager::OnTriggerExit2D(Engine::Collider2D&) {
    if (Enabled()) Hide();
}

}  // namespace Brem
