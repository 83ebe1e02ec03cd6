/*
 * A character turns to face the hero on each update until its first hit clears isAlive, and that
 * hit then takes one of two paths. Under a super hero it leaves gore and the whole object is
 * destroyed; otherwise the body falls over, stays in the scene and may start an ending through
 * KillNPC. Kill sends a made-up sword hit down the same road. Hugs run apart from this and either
 * load an ending or narrate a text. The hero, the director and the services are looked up at each
 * use, and most steps are simply skipped when one is absent.
 */
#include "world/characters/NPC.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/Damage.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/log/LogValue.hpp"
#include "world/setpieces/props/PixelPositionFixer.hpp"

namespace Brem {

namespace {

void Narrate(const std::string& text) {
    auto narrate = std::make_shared<Services::E_Narrate>();
    narrate->text = text;
    Services::Events::Trigger<Services::E_Narrate>(narrate);
}

// A missing service and an empty term both give an empty string, which Hug takes as nothing to
// narrate.
std::string Localized(const std::string& term) {
    auto localization = Core::Get<Services::ILocalizationService>();
    return localization && !term.empty() ? localization->GetLocalizedString(term) : std::string{};
}

// False when there is no hero, so a true result is what lets OnDamage use Hero::Instance() without
// a null check.
bool HeroIsSuper() {
    const Hero* hero = Hero::Instance();
    return hero && hero->isSuperViri;
}

}  // namespace

void NPC::Describe(Engine::TypeBuilder<NPC>& t) {
    t.Field("npcType", &NPC::npcType)
        .Field("lookAtCharacter", &NPC::lookAtCharacter)
        .Field("canBeHugged", &NPC::canBeHugged)
        .Field("canHugThroughObstacles", &NPC::canHugThroughObstacles)
        .Field("hugEndingType", &NPC::hugEndingType)
        .Field("stabEndingType", &NPC::stabEndingType)
        .Field("shotgunEndingType", &NPC::shotgunEndingType)
        .Field("killParticles", &NPC::killParticles)
        .Field("goreType", &NPC::goreType)
        .Field("stabSound", &NPC::stabSound)
        .Field("dyingSound", &NPC::dyingSound)
        .Field("creditsText", &NPC::creditsText)
        .Field("onKillMilestone", &NPC::onKillMilestone)
        .Field("lutDisplayName", &NPC::lutDisplayName)
        .Field("isAlive", &NPC::isAlive)
        .Field("spawnOnKill", &NPC::spawnOnKill)
        .Field("destroyOnKill", &NPC::destroyOnKill)
        .Field("onGoreKill", &NPC::onGoreKill);
}

void NPC::Awake() { spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true); }

void NPC::Update() {
    if (!lookAtCharacter || !isAlive) return;
    const Hero* hero = Hero::Instance();
    if (!hero) return;
    Engine::Transform& t = GetTransform();
    Engine::Vec3 scale = t.LocalScale();
    // Taking the magnitude first keeps the size and makes the result independent of the current
    // facing: a scale of -2 becomes 2 with the hero to the right and stays -2 with the hero to the
    // left. An equal x counts as right.
    const float x = std::fabs(scale.x);
    scale.x = hero->GetTransform().Position().x < t.Position().x ? -x : x;
    t.SetLocalScale(scale);
}

void NPC::SpawnAndDestroyOnKill() {
    const Engine::Vec3 at = GetTransform().Position();
    // The spawned object gets no parent, so it stays when the gore path destroys this character.
    if (spawnOnKill) Engine::Templates::Instantiate(*spawnOnKill, nullptr, at);
    if (Engine::SceneObject* doomed = destroyOnKill.Get()) GetWorld().Destroy(doomed);
}

void NPC::OnDamage(const Damage& damage) {
    if (!isAlive || !Enabled()) return;
    // Cleared before anything is spawned or sent, so a hit raised from within the steps below
    // stops at the guard above. It also stops Update from turning the body.
    isAlive = false;
    if (HeroIsSuper()) {
        const Engine::Vec3 at = GetTransform().Position();
        if (Engine::SceneObject* gore = Hero::Instance()->GetGoreParticles(goreType))
            Engine::Templates::Instantiate(*gore, nullptr, at);
        SpawnAndDestroyOnKill();
        // The message and the event go out while the object is still there; its destruction has to
        // stay the last step.
        Owner().SendMessage("OnKill");
        PlayDeathSounds();
        onGoreKill.Invoke();
        GetWorld().Destroy(&Owner());
        return;
    }
    SpawnAndDestroyOnKill();
    PlayDeathSounds();
    PlayDeathAnimation();
    // The item of the hit picks the ending, so at most one of the two KillNPC calls runs. The
    // sword gets stuck only in a character with a stab ending; without one, a sword kill is an
    // ordinary death.
    if (stabEndingType != EndingTypes::None && damage.item == ItemTypes::Sword) {
        KillNPC(stabEndingType);
        InsertItem(damage.itemObject.Get());
    }
    if (shotgunEndingType != EndingTypes::None && damage.item == ItemTypes::Shotgun) KillNPC(shotgunEndingType);
    // Sent last on this path, so receivers find the ending, if there is one, already under way.
    Owner().SendMessage("OnKill");
}

void NPC::Kill() {
    // Components only run inside a playing world, so the button always has a game to act in.
    Damage damage;
    damage.ID = -1;
    // OnDamage never looks at the amount; the sword as item is what can lead to the stab ending.
    // No itemObject is set here, and InsertItem returns on a null item.
    damage.amount = 99999;
    damage.item = ItemTypes::Sword;
    if (Hero* hero = Hero::Instance()) damage.source = Engine::Handle<Engine::SceneObject>(&hero->Owner());
    OnDamage(damage);
}

void NPC::PlayDeathSounds() {
    if (Engine::AudioSource* stab = stabSound.Get()) stab->Play();
    // The dying sound is left out of a gore kill, while the stab sound belongs to both paths.
    if (Engine::AudioSource* dying = dyingSound.Get(); dying && !HeroIsSuper()) dying->Play();
}

void NPC::PlayDeathAnimation() {
    Engine::Transform& t = GetTransform();
    if (killParticles) Engine::Templates::Instantiate(*killParticles, nullptr, t.Position());
    // The body falls over.
    Engine::Tweens::Rotate(t, 90, 2, Engine::RotateMode::Literal).SetRelative().SetEase(Engine::Ease::OutBounce);
    // Both tweens are relative and share their length and ease, so the body sinks a quarter of a
    // unit while it turns by 90 degrees: from y 3 it comes to rest at 2.75.
    Engine::Tweens::MoveY(t, -0.25f, 2).SetRelative().SetEase(Engine::Ease::OutBounce);
    std::vector<DisplayChat*> balloons;
    Owner().GetComponentsInChildren<DisplayChat>(balloons);
    for (DisplayChat* balloon : balloons) GetWorld().Destroy(balloon);

    if (onKillMilestone == MilestoneTypes::None) return;
    auto progression = Core::Get<Services::IProgressionService>();
    // An unlocked milestone ends the method here, so the palette is announced only by the kill
    // that unlocks it.
    if (!progression || progression->IsMilestoneUnlocked(onKillMilestone)) return;
    progression->UnlockMilestone(onKillMilestone);
    const std::string format = Localized("narrations/paletteunlocked");
    const std::array<Services::LogValue, 1> args{Services::LogValue(lutDisplayName)};
    std::string text;
    // A pattern that cannot be formatted is narrated as it stands. If the exception escaped,
    // OnDamage would be left before it could start the ending or send "OnKill".
    try {
        text = Services::FormatComposite(format, Services::LogArgs(args));
    } catch (const Services::FormatError&) {
        text = format;
    }
    Narrate(text);
    if (auto options = Core::Get<Services::IOptionsService>()) options->RefreshUnlockables(false);
}

// Nothing in this method gives chat, pausing or input back; they stay off while the slow motion
// runs towards the ending.
void NPC::KillNPC(EndingTypes ending) {
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    ChatManager::SetEnabled(false);
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(true);
    if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Blocked);
    GetWorld().GetTime().timeScale = SlowMotionScale;
    // Time climbs evenly from 0.1 back to 1, so halfway, after 2.5 seconds, the scale is 0.55. The
    // callback captures just the ending and calls a static method, so it does not depend on this
    // character still existing.
    slowMotion_ = Engine::Tweens::TimeScale(1, SlowMotionTime).SetEase(Engine::Ease::Linear).OnComplete([ending] {
        GameplayDirector::LoadEnding(ending, 0.5f);
    });
}

void NPC::InsertItem(CharacterItem* item) {
    if (!item || item->ItemType() == ItemTypes::SuperSword) return;
    item->PreventWithdraw(true);
    Engine::Transform& it = item->GetTransform();
    it.SetParent(&GetTransform());
    // The item moves 2 / 8 = 0.25 units towards the character's position: from x 1 with the
    // character at x 3 on the same height, it ends at 1.25. Its z is kept.
    const Engine::Vec2 step = (GetTransform().Position() - it.Position()).xy().Normalized() * (2.0f / 8);
    Engine::Vec3 p = it.Position() + Engine::Vec3{step.x, step.y, 0};
    if (Engine::SceneObject* active = item->ActiveObject()) {
        auto* sprite = active->GetComponent<Engine::SpriteRenderer>();
        // A lower order puts the blade behind the body: with the body at 10 it gets 5.
        if (sprite && spriteRenderer.Get()) sprite->sortingOrder = spriteRenderer->sortingOrder - 5;
    }
    if (auto* fixer = item->GetComponent<PixelPositionFixer>()) {
        // Snapping follows the step, since a quarter-unit move made afterwards could take the item
        // off its grid again.
        p.x = PixelPositionFixer::Snap(p.x, fixer->offsetHalf);
        p.y = PixelPositionFixer::Snap(p.y, fixer->offsetHalf);
    }
    it.SetPosition(p);
}

void NPC::Hug() {
    // A hug ending takes precedence, and creditsText is then not narrated.
    if (hugEndingType != EndingTypes::None) {
        GameplayDirector::LoadEnding(hugEndingType, 0);
        return;
    }
    const std::string text = Localized(creditsText);
    if (!text.empty()) Narrate(text);
}

}  // namespace Brem
