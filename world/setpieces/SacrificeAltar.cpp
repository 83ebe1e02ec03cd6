/*
 * Runs the ceremony in which the hero gives up the carried items, and counts them towards an
 * ending. Activate_ or the trigger starts RunCeremony, which takes a list of the items and chains
 * three stages: lift, circle and flight. Each stage is built only when the one before has
 * finished, because it reads the positions left by it. The last callback removes the items, gives
 * control back and advances the emblem's markers. The sacrificing flag keeps a second ceremony
 * from starting meanwhile.
 */
#include "world/setpieces/SacrificeAltar.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

namespace {
constexpr float kPickupTime = 4;
// Turns degrees into radians for cos and sin: 90 becomes about 1.5708.
constexpr float kDegrees = 3.14159265f / 180;
}  // namespace

void SacrificeAltar::Describe(Engine::TypeBuilder<SacrificeAltar>& t) {
    t.Field("itemsOffset", &SacrificeAltar::itemsOffset)
        .Field("destroyedDarkstoneNarration", &SacrificeAltar::destroyedDarkstoneNarration)
        .Field("sacrificeEmblem", &SacrificeAltar::sacrificeEmblem)
        .Field("onItemsSacrificed", &SacrificeAltar::onItemsSacrificed)
        .Field("onItemsNotSacrificed", &SacrificeAltar::onItemsNotSacrificed)
        .Field("sacrificedItems", &SacrificeAltar::sacrificedItems)
        .Field("maxSacrifices", &SacrificeAltar::maxSacrifices)
        .Field("sacrificing", &SacrificeAltar::sacrificing);
}

void SacrificeAltar::Awake() {
    letterboxController = LetterboxController::Instance();
    // The emblem's child count replaces the scene's maxSacrifices, so each sacrifice up to the
    // limit has a marker. Without an emblem the scene's value stays.
    if (Engine::SceneObject* emblem = sacrificeEmblem.Get()) maxSacrifices = static_cast<int>(emblem->GetTransform().ChildCount());
    DeactivateEmblemMarkers();
}

void SacrificeAltar::DeactivateEmblemMarkers() {
    Engine::Transform* emblem = sacrificeEmblem.Get() ? &sacrificeEmblem->GetTransform() : nullptr;
    if (!emblem) return;
    for (size_t i = 0; i < emblem->ChildCount(); ++i) emblem->GetChild(i)->Owner().SetActive(false);
}

void SacrificeAltar::Activate_() {
    Hero* hero = Hero::Instance();
    // This way in asks for at least two items, while the trigger below is content with one.
    if (!hero || hero->CurrentItemCount() < 2) {
        onItemsNotSacrificed.Invoke();
        return;
    }
    if (sacrificing) {
        onItemsNotSacrificed.Invoke();
        return;
    }
    RunCeremony(*hero);
}

void SacrificeAltar::OnTriggerEnter2D(Engine::Collider2D&) {
    Hero* hero = Hero::Instance();
    // The collider is not looked at: whatever enters, the hero's own item count decides.
    if (sacrificing || !hero || hero->CurrentItemCount() == 0) {
        onItemsNotSacrificed.Invoke();
        return;
    }
    RunCeremony(*hero);
}

// Lists the items still alive, in the order they were taken, leaving out the TetraGem. The stages
// call it afresh instead of keeping its pointers, since an item may be destroyed between them.
std::vector<CharacterItem*> SacrificeAltar::Offered() const {
    std::vector<CharacterItem*> out;
    for (const auto& handle : items_)
        if (CharacterItem* item = handle.Get(); item && item->ItemType() != ItemTypes::TetraGem) out.push_back(item);
    return out;
}

Engine::Tween SacrificeAltar::GetItemsScaleTweener(Hero& hero) {
    Engine::Transform* container = hero.ItemsContainer();
    const Engine::Vec3 size = container->LocalScale();
    // The container shrinks to nothing as soon as this is called, not when the tween starts, so
    // its size has to be read first. The caller must have checked that there is a container.
    container->SetLocalScale({0, 0, 0});
    return Engine::Tweens::Scale(*container, size, LiftTime);
}

Engine::Sequence SacrificeAltar::GetRotationSequence(Hero&) {
    // The tweens run on after this method returns, so the radius and the base angle live in shared
    // storage that the lambdas keep alive.
    auto radius = std::make_shared<float>(0.0f);
    auto base = std::make_shared<float>(90.0f);
    Engine::Handle<SacrificeAltar> self(this);
    const int n = static_cast<int>(items_.size());
    auto place = [self, radius, base, n] {
        SacrificeAltar* altar = self.Get();
        if (!altar || n == 0) return;
        int k = 0;
        for (CharacterItem* item : altar->Offered()) {
            // Three items, all offered, sit 120 degrees apart. With the base at 90 the first is
            // straight above the centre; at 360 it has turned to the right of it.
            const float theta = (360.0f / n * k + *base) * kDegrees;
            item->GetTransform().SetLocalPosition({*radius * std::cos(theta), *radius * std::sin(theta), 0});
            ++k;
        }
    };
    Engine::Sequence circle = Engine::Tweens::NewSequence();
    circle.Append(Engine::Tweens::To([radius] { return *radius; }, [radius](float v) { *radius = v; }, CircleRadius,
                                     CircleTime)
                      .SetEase(Engine::Ease::InOutExpo)
                      .OnUpdate(place));
    circle.Join(Engine::Tweens::To([base] { return *base; }, [base](float v) { *base = v; }, 360.0f, CircleTime)
                    .SetEase(Engine::Ease::InOutExpo)
                    .OnUpdate(place));
    return circle;
}

Engine::Sequence SacrificeAltar::GetFadingSequence(Hero& hero) {
    Engine::Sequence fade = Engine::Tweens::NewSequence();
    // Directions are worked out here once, from where the hero and the items stand now, so this
    // must be called after the circle has ended.
    const Engine::Vec3 from = hero.GetTransform().Position();
    bool first = true;
    for (CharacterItem* item : Offered()) {
        Engine::Transform& t = item->GetTransform();
        // An item 3 right of and 4 above the hero flies along (0.6, 0.8) times FlyAwayDistance;
        // its depth does not change.
        const Engine::Vec2 away = (t.Position() - from).xy().Normalized() * FlyAwayDistance;
        const Engine::Vec3 to = t.Position() + Engine::Vec3{away.x, away.y, 0};
        Engine::Tween move = Engine::Tweens::Move(t, to, FlyAwayTime).SetEase(Engine::Ease::InExpo);
        // The first move opens the step and the others join it, so the items leave together.
        if (first) fade.Append(move);
        else fade.Join(move);
        first = false;
        if (auto* sprite = item->Owner().GetComponentInChildren<Engine::SpriteRenderer>())
            fade.Join(Engine::Tweens::Fade(*sprite, 0, FlyAwayTime).SetEase(Engine::Ease::InExpo));
    }
    // With no item offered, the wait keeps the flight's length, and what the caller appends still
    // comes after FlyAwayTime.
    if (first) fade.AppendInterval(FlyAwayTime);
    return fade;
}

void SacrificeAltar::RunCeremony(Hero& hero) {
    // Set before anything else, so that both ways in refuse from here on.
    sacrificing = true;
    hero.WithdrawAllItems();
    // The altar works on its own copy, taken after the withdrawal, so later changes to the hero's
    // list do not disturb the stages.
    items_ = hero.currentItems;
    // This is the size of the whole list, not of Offered(), and the markers advance by it at the
    // end.
    const int itemsToSacrifice = static_cast<int>(items_.size());
    // Noted now and captured by value, so the outcome does not depend on the items surviving the
    // flight.
    bool princess = false;
    bool darkStone = false;
    for (const auto& handle : items_) {
        const CharacterItem* item = handle.Get();
        if (!item) continue;
        princess = princess || item->ItemType() == ItemTypes::Princess;
        darkStone = darkStone || item->ItemType() == ItemTypes::DarkStone;
    }
    // Input comes back only in the closing callback, so a new step must not break the chain before
    // it.
    hero.SetPlayerInputEnabled(false);
    if (Stridekit::Character* character = hero.GetCharacter())
        character->ForceAnimation(Stridekit::AnimationState::PICKUP, kPickupTime);
    if (LetterboxController* letterbox = letterboxController.Get()) letterbox->Activate();
    for (CharacterItem* item : Offered()) item->PrepareToSacrifice();

    Engine::Transform* container = hero.ItemsContainer();
    // The callbacks run long after this method returns, so they hold handles and look the altar
    // and the hero up again at each stage.
    Engine::Handle<SacrificeAltar> self(this);
    Engine::Handle<Hero> heroHandle(&hero);
    const Engine::Vec2 offset = itemsOffset;
    ceremony_ = Engine::Tweens::NewSequence();
    if (container) {
        ceremony_.Append(Engine::Tweens::LocalMove(*container, {offset.x, offset.y, container->LocalPosition().z}, LiftTime));
        // Joined to the lift, so the container grows back to its size while it rises.
        ceremony_.Join(GetItemsScaleTweener(hero));
    }
    // ceremony_ holds only the lift; the circle and the flight are sequences of their own, started
    // from callbacks.
    ceremony_.AppendCallback([self, heroHandle, princess, darkStone, itemsToSacrifice, offset] {
        SacrificeAltar* altar = self.Get();
        Hero* h = heroHandle.Get();
        if (!altar || !h) return;
        Engine::Sequence circle = altar->GetRotationSequence(*h);
        circle.OnComplete([self, heroHandle, princess, darkStone, itemsToSacrifice, offset] {
            SacrificeAltar* a = self.Get();
            Hero* hh = heroHandle.Get();
            if (!a || !hh) return;
            Engine::Sequence fly = a->GetFadingSequence(*hh);
            fly.AppendCallback([self, princess, darkStone] {
                SacrificeAltar* aa = self.Get();
                // The princess wins over the dark stone: with both on the altar, only her ending
                // is loaded.
                if (princess) {
                    GameplayDirector::LoadEnding(EndingTypes::SacrificePrincess, 0.5f);
                } else if (darkStone) {
                    if (GameplayDirector* director = GameplayDirector::Instance()) director->isDarkStoneDestroyed = true;
                    if (Services::IDarkBgController* background = Services::IDarkBgController::Instance())
                        background->SetLightBg();
                    auto localization = Core::Get<Services::ILocalizationService>();
                    // The altar is needed only for its narration key; the flag and the background
                    // above change without it too.
                    const std::string text = aa && localization && !aa->destroyedDarkstoneNarration.empty()
                                                 ? localization->GetLocalizedString(aa->destroyedDarkstoneNarration)
                                                 : std::string{};
                    if (!text.empty()) {
                        auto narrate = std::make_shared<Services::E_Narrate>();
                        narrate->text = text;
                        Services::Events::Trigger<Services::E_Narrate>(narrate);
                    }
                }
            });
            fly.OnComplete([self, heroHandle, itemsToSacrifice, offset] {
                SacrificeAltar* done = self.Get();
                Hero* owner = heroHandle.Get();
                if (!done || !owner) return;
                const std::vector<CharacterItem*> offered = done->Offered();
                std::vector<ItemTypes> kinds;
                // The types are copied out first, so the removal loop touches no item pointer. It
                // goes backwards, from the last item taken to the first.
                for (CharacterItem* item : offered) kinds.push_back(item->ItemType());
                for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) owner->RemoveTreasure(*it);
                owner->SetPlayerInputEnabled(true);
                if (Engine::Transform* c = owner->ItemsContainer())
                    c->SetLocalPosition(c->LocalPosition() - Engine::Vec3{offset.x, offset.y, 0});
                if (LetterboxController* letterbox = done->letterboxController.Get()) letterbox->Deactivate();
                done->TriggerEndingIfSacrificesReached(itemsToSacrifice);
                done->onItemsSacrificed.Invoke();
                // Cleared last, so a listener of onItemsSacrificed that triggers the altar again
                // is still refused.
                done->sacrificing = false;
            });
        });
    });
}

void SacrificeAltar::TriggerEndingIfSacrificesReached(int itemsToSacrifice) {
    // The count must rise before the comparison, or the sacrifice that reaches the limit would not
    // launch the ending.
    IncreaseSacrificeMarker(itemsToSacrifice);
    if (sacrificedItems >= maxSacrifices)
        if (auto* launcher = GetComponent<EndLauncher>()) launcher->LaunchEnding();
}

void SacrificeAltar::IncreaseSacrificeMarker(int itemsToSacrifice) {
    Engine::Transform* emblem = sacrificeEmblem.Get() ? &sacrificeEmblem->GetTransform() : nullptr;
    if (!emblem) return;
    // With 5 markers, 3 already lit and 4 items given, the target is min(5, 7) = 5, so markers 3
    // and 4 light up and the surplus is dropped.
    const int target = std::min(maxSacrifices, sacrificedItems + itemsToSacrifice);
    markers_ = Engine::Tweens::NewSequence();
    for (int d = 0; sacrificedItems + d < target; ++d) {
        Engine::Transform* marker = emblem->GetChild(static_cast<size_t>(sacrificedItems + d));
        if (!marker) continue;
        marker->Owner().SetActive(true);
        marker->SetLocalScale({0, 0, 0});
        // Markers start 0.2 s apart and take 0.3 s each, so each begins before the previous one is
        // done.
        markers_.Insert(d * 0.2, Engine::Tweens::Scale(*marker, 1.0f, 0.3).SetEase(Engine::Ease::OutBack));
    }
    // Stored after the loop, because the loop's indexes and its end test count from the old value.
    sacrificedItems = target;
}

}  // namespace Brem
