/*
 * Fills one slot of the row with a skin and keeps its preview image in step with that skin's
 * sprites. LoadInfo drops the earlier subscription, draws what is there now and then listens for
 * later changes, while a press hands the loaded skin to onClick. LoadInfo and OnDestroy both end
 * the subscription through StopFollowing, so a slot follows one skin at a time.
 */
#include "skins/selector/HeroSlot.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/ui/UIImage.hpp"
#include "skins/skins/HeroSpriteSheetUtils.hpp"

namespace Brem {

void HeroSlot::Describe(Engine::TypeBuilder<HeroSlot>& t) {
    t.Field("characterPreviewImage", &HeroSlot::characterPreviewImage);
}

HeroSlot* HeroSlot::InstantiateSlot(const Engine::ObjectTemplate& slotTemplate, Engine::Transform& parent) {
    Engine::SceneObject* object = Engine::Templates::Instantiate(slotTemplate, &parent);
    return object ? object->GetComponent<HeroSlot>() : nullptr;
}

bool HeroSlot::Visible() const { return Owner().ActiveSelf(); }
void HeroSlot::SetVisible(bool visible) { Owner().SetActive(visible); }

void HeroSlot::ShowPreview(const Services::SpriteDictionary& sprites) {
    Engine::UIImage* image = characterPreviewImage.Get();
    if (!image) return;
    auto found = sprites.find(HeroSpriteSheetUtils::PREVIEW_SPRITE);
    // Without the preview sprite the image is cleared, so a reused slot does not keep the picture
    // of its earlier skin.
    image->sprite = found != sprites.end() ? found->second : nullptr;
}

void HeroSlot::StopFollowing() {
    // The skin's data is held weakly: once it is gone its event went with it, and there is nothing
    // to remove.
    if (auto skin = followed_.lock()) skin->sprites.onValueChanged.Remove(spritesToken_);
    followed_.reset();
    spritesToken_ = 0;
}

void HeroSlot::LoadInfo(const Services::SkinDataInfo& skin) {
    StopFollowing();
    if (const Services::SpriteDictionary* sprites = skin.Sprites()) ShowPreview(*sprites);
    else ShowPreview({});
    if (skin.data) {
        // A user-made skin's texture arrives later: the preview follows.
        Engine::Handle<HeroSlot> self(this);
        spritesToken_ = skin.data->sprites.onValueChanged.Add([self](const Services::SpriteDictionary& sprites) {
            if (HeroSlot* slot = self.Get()) slot->ShowPreview(sprites);
        });
        followed_ = skin.data;
    }
    Owner().SetName(skin.Name());
    Data = skin;
}

void HeroSlot::OnPointerDown(Engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    onClick.Invoke(Data);
}

void HeroSlot::OnDestroy() {
    StopFollowing();
    Selectable::OnDestroy();
}

}  // namespace Brem
