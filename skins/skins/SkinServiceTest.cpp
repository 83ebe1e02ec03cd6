/*
 * A scene component whose actions drive the skin service by hand and show the outcome as preview
 * sprites. Start finds its own renderer, shows the current skin on it and registers for sprite
 * changes. The find actions show their result on that renderer, while the listing and pixel
 * actions spawn scene objects recorded in instancedSkins_, which the next such action destroys
 * first. The service's promises and events reach the component through a handle, so an answer that
 * arrives after its destruction is ignored. Start must have run before any action, since they use
 * skins_ unchecked.
 */
#include "skins/skins/SkinServiceTest.hpp"

#include <exception>
#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "services/container/Core.hpp"

namespace Brem {

using Services::SkinDataInfo;
using Services::SpriteDictionary;

namespace {
// A missing dictionary and a missing preview name both give a null sprite, so callers can assign
// the result directly.
Engine::SpriteRef Preview(const SpriteDictionary* sprites) {
    if (!sprites) return nullptr;
    auto found = sprites->find(SkinServiceTest::previewSprite);
    return found != sprites->end() ? found->second : nullptr;
}
}  // namespace

void SkinServiceTest::Describe(Engine::TypeBuilder<SkinServiceTest>& t) {
    t.Field("sourceType", &SkinServiceTest::sourceType)
        .Field("ID", &SkinServiceTest::ID)
        .Field("unlockableSkin", &SkinServiceTest::unlockableSkin)
        .Field("boxSprite", &SkinServiceTest::boxSprite);
}

void SkinServiceTest::Start() {
    tester_ = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    skins_ = Core::Get<Services::IHeroSkinsService>();
    // Shown before registering, because the listener only reports changes and would leave the
    // renderer without the skin that is already on.
    if (Engine::SpriteRenderer* tester = tester_.Get()) tester->sprite = Preview(skins_->Current().Sprites());
    Engine::Handle<SkinServiceTest> self(this);
    currentToken_ = skins_->AddOnSpritesChange([self](const SpriteDictionary& sprites) {
        if (SkinServiceTest* bench = self.Get())
            if (Engine::SpriteRenderer* tester = bench->tester_.Get()) tester->sprite = Preview(&sprites);
    });
}

void SkinServiceTest::OnDestroy() {
    StopFollowing();
    // Null when the component is destroyed before Start ran; nothing was registered then.
    if (skins_) {
        skins_->RemoveOnSpritesChange(currentToken_);
        // A zero token means GetAllSkinsAvailable never registered its list listener.
        if (listToken_) skins_->AllAvailable().onChanged.Remove(listToken_);
    }
}

// Keeps a renderer in step with one skin: a user-made skin can start on placeholder sprites and
// get its own once the texture arrives. A skin without a record has nothing to listen to.
void SkinServiceTest::Follow(Engine::SpriteRenderer* renderer, const SkinDataInfo& skin) {
    if (!renderer || !skin.data) return;
    Engine::Handle<Engine::SpriteRenderer> target(renderer);
    const EventToken token = skin.data->sprites.onValueChanged.Add([target](const SpriteDictionary& sprites) {
        if (Engine::SpriteRenderer* r = target.Get()) r->sprite = Preview(&sprites);
    });
    // Kept with its token so that StopFollowing can unregister. The record is locked there first,
    // because it may have been dropped by its collection in the meantime.
    follows_.emplace_back(skin.data, token);
}

void SkinServiceTest::StopFollowing() {
    for (auto& [skin, token] : follows_)
        if (auto data = skin.lock()) data->sprites.onValueChanged.Remove(token);
    follows_.clear();
}

void SkinServiceTest::ShowOnTester(const SkinDataInfo& skin) {
    Engine::SpriteRenderer* tester = tester_.Get();
    if (!tester) return;
    tester->sprite = Preview(skin.Sprites());
    Follow(tester, skin);
}

void SkinServiceTest::FindSkin() {
    Engine::Handle<SkinServiceTest> self(this);
    skins_->Find(SkinDataInfo(sourceType, ID)).Then([self](const SkinDataInfo& skin) {
        if (SkinServiceTest* bench = self.Get()) bench->ShowOnTester(skin);
    });
}

// Sets the sprite once and does not follow the skin, unlike FindSkin.
void SkinServiceTest::FindUnlockableSkin() {
    Engine::Handle<SkinServiceTest> self(this);
    skins_->Find(unlockableSkin).Then([self](const SkinDataInfo& skin) {
        if (SkinServiceTest* bench = self.Get())
            if (Engine::SpriteRenderer* tester = bench->tester_.Get()) tester->sprite = Preview(skin.Sprites());
    });
}

void SkinServiceTest::SetSkin() { skins_->Set(SkinDataInfo(sourceType, ID)); }
void SkinServiceTest::SetUnlockableSkin() { skins_->Set(unlockableSkin); }
void SkinServiceTest::SetRandomAvailableSkin() { skins_->SetRandomAvailable(); }

void SkinServiceTest::GetRandomNew() {
    Engine::Handle<SkinServiceTest> self(this);
    skins_->RandomNew().Then([self](const SkinDataInfo& skin) {
        if (SkinServiceTest* bench = self.Get()) bench->ShowOnTester(skin);
    });
}

void SkinServiceTest::Subscribe() { skins_->Subscribe(ID); }
void SkinServiceTest::Unsubscribe() { skins_->Unsubscribe(ID); }
void SkinServiceTest::Refresh() { skins_->Refresh(); }

void SkinServiceTest::GetAllSkinsAvailable() {
    // Draws the list as it stands now; the listener below covers later changes. It is added only
    // once, so repeated calls redraw without piling up listeners.
    InstantiateAllSkins();
    if (listToken_) return;
    Engine::Handle<SkinServiceTest> self(this);
    listToken_ = skins_->AllAvailable().onChanged.Add([self](ListChange, std::size_t, const SkinDataInfo*) {
        if (SkinServiceTest* bench = self.Get()) bench->InstantiateAllSkins();
    });
}

// Picks a new skin, subscribes to it and puts it on, each step starting when the one before has
// delivered. The skin set is the one Subscribe returns, not the one first picked. The steps hold
// the service themselves, so the sequence does not depend on this component, and an error is
// written to the console.
Engine::Promise<void> SkinServiceTest::RandomNewAndSet() {
    auto skins = skins_;
    return skins->RandomNew()
        .Then([skins](const SkinDataInfo& skin) { return skins->Subscribe(skin.ID); })
        .Then([skins](const SkinDataInfo& subscribed) { return skins->Set(subscribed); })
        .Catch([](const std::exception_ptr& error) {
            Engine::Console::Warning(Engine::ErrorMessage(error));
        });
}

void SkinServiceTest::GetRandomNewAndSet() { RandomNewAndSet(); }

void SkinServiceTest::GetRandomNewSetAndList() {
    Engine::Handle<SkinServiceTest> self(this);
    RandomNewAndSet().Then([self] {
        if (SkinServiceTest* bench = self.Get()) bench->GetAllSkinsAvailable();
    });
}

void SkinServiceTest::DestroyInstanced() {
    // Objects already destroyed elsewhere have an empty handle and are skipped.
    for (const auto& handle : instancedSkins_)
        if (Engine::SceneObject* object = handle.Get()) GetWorld().Destroy(object);
    instancedSkins_.clear();
}

Engine::SceneObject* SkinServiceTest::RenderSpriteAsObject(const Engine::SpriteRef& sprite, Engine::Vec2 position,
                                                           const std::string& name, Engine::Color color) {
    Engine::SceneObject* object = GetWorld().CreateObject(name);
    // Recorded on creation, so whatever is spawned through this method is removed by the next
    // DestroyInstanced.
    instancedSkins_.emplace_back(object);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->color = color;
    renderer->sprite = sprite;
    object->GetTransform().SetPosition({position.x, position.y, 0});
    return object;
}

void SkinServiceTest::InstantiateAllSkins() {
    // The whole row is rebuilt for any change, so the kind and index of the change are not needed.
    // Previews stand one unit apart from x = 4: the third skin is at x = 6.
    DestroyInstanced();
    const auto& available = skins_->AllAvailable();
    for (std::size_t i = 0; i < available.Count(); ++i) {
        const SkinDataInfo& skin = available[i];
        // No colour is given: the previews are drawn fully transparent.
        Engine::SceneObject* object = RenderSpriteAsObject(Preview(skin.Sprites()), {4.0f + static_cast<float>(i), 0},
                                                           skin.Name(), Engine::Color::Clear());
        Follow(object->GetComponent<Engine::SpriteRenderer>(), skin);
    }
}

void SkinServiceTest::TestGetPixels() {
    Engine::Handle<SkinServiceTest> self(this);
    skins_->Find(SkinDataInfo(sourceType, ID)).Then([self](const SkinDataInfo& skin) {
        SkinServiceTest* bench = self.Get();
        if (!bench) return;
        const Engine::SpriteRef sprite = Preview(skin.Sprites());
        if (!sprite || !sprite->texture) return;
        // Called only once a sprite with a texture is known, so a failed lookup leaves the earlier
        // objects in place.
        bench->DestroyInstanced();
        // Rebuilds the sprite from one box per pixel. The counter i gives the place: the remainder
        // by the width is the column, the quotient the row. In a 4 by 3 rectangle at the origin, i
        // = 6 reads pixel (2, 1) and lands at (2, 1), while i = 2 reads (2, 2), the bottom row,
        // and lands at (2, 0).
        const Engine::RectInt r = sprite->rect;
        int i = 0;
        // Rows from the rectangle's bottom up, each left to right.
        for (int y = r.y + r.height - 1; y >= r.y; --y)
            for (int x = r.x; x < r.x + r.width; ++x, ++i)
                bench->RenderSpriteAsObject(bench->boxSprite,
                                            {static_cast<float>(i % r.width), static_cast<float>(i / r.width)},
                                            "pixel" + std::to_string(i), sprite->texture->GetPixel(x, y).ToColor());
    });
}

}  // namespace Brem
