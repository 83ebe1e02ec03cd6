/*
 * Destroys the dark stone the hero carries when he leaves one area or enters another, and passes
 * on the localized message. Both triggers end in Burst, which checks that he has the stone. A
 * launched hero takes a detour: the exit registers a callback on him, which runs DestroyDarkstone
 * once the flight ends. Its id in flightCallback_ marks a pending flight and is negative when
 * there is none.
 */
#include "world/areas/DarkstoneArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

namespace {

std::string Localized(const std::string& term) {
    auto localization = Core::Get<Services::ILocalizationService>();
    // Without the service the term itself serves as the text.
    return localization ? localization->GetLocalizedString(term) : term;
}

/// The stone bursts only while the hero carries it; the requirement lists make sure it does.
void Burst(Hero& hero, const std::shared_ptr<Engine::ObjectTemplate>& fx, const std::string& term) {
    if (!hero.HasItem(ItemTypes::DarkStone)) return;
    ItemUtils::DestroyDarkstone(hero, fx, Localized(term));
}

}  // namespace

void DarkstoneArea::Describe(Engine::TypeBuilder<DarkstoneArea>& t) {
    t.Field("destroyedDarkstoneParticlesPrefab", &DarkstoneArea::destroyedDarkstoneParticlesPrefab)
        .Field("messageKey", &DarkstoneArea::messageKey);
}

std::string DarkstoneArea::GetNarration() const { return Localized(messageKey); }

void DarkstoneArea::OnTriggerExitAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    if (!hero) return;
    if (!hero->Launched()) {
        Burst(*hero, destroyedDarkstoneParticlesPrefab, messageKey);
        return;
    }
    // A second exit during the same flight must not register again, or the first id would be
    // overwritten and that callback could no longer be removed.
    if (flightCallback_ >= 0) return;
    // The hero keeps the callback and may outlive this area, so it captures a handle rather than
    // the bare pointer.
    Engine::Handle<DarkstoneArea> self(this);
    flightCallback_ = hero->AddOnLaunchableEndCallback([self] {
        if (DarkstoneArea* area = self.Get()) area->DestroyDarkstone();
    });
}

void DarkstoneArea::DestroyDarkstone() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    // Clearing the id lets the next launched exit register again.
    if (flightCallback_ >= 0) {
        hero->RemoveOnLaunchableEndCallback(flightCallback_);
        flightCallback_ = -1;
    }
    Burst(*hero, destroyedDarkstoneParticlesPrefab, messageKey);
}

void DarkStoneSubarea::Describe(Engine::TypeBuilder<DarkStoneSubarea>& t) {
    t.Field("destroyedDarkstoneParticlesPrefab", &DarkStoneSubarea::destroyedDarkstoneParticlesPrefab)
        .Field("baseArea", &DarkStoneSubarea::baseArea);
}

void DarkStoneSubarea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    const DarkstoneArea* base = baseArea.Get();
    if (!hero || !base) return;
    Burst(*hero, destroyedDarkstoneParticlesPrefab, base->messageKey);
}

}  // namespace Brem
