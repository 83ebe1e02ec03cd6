/*
 * Lists the prototype mini-game's components for the engine, so that they can be found by a string
 * name, and ties message names to the methods they run. Component entries give a type its key and,
 * where a second type is named, its base. Message entries belong to one type each. The keys are
 * plain strings, so they have to agree with the text used by whoever looks them up, such as the
 * delayed call in EndTrigger.
 */
#include "proto/ProtoTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/endings/EndTrigger.hpp"
#include "proto/endings/EndTriggers.hpp"
#include "proto/endings/EndingDirector.hpp"
#include "proto/endings/EndingManager.hpp"
#include "proto/endings/FragileGround.hpp"
#include "proto/endings/GameManager.hpp"
#include "proto/endings/ProgressStar.hpp"
#include "proto/flow/LoadPrototypeScene.hpp"
#include "proto/flow/PlayProtoButton.hpp"
#include "proto/flow/ProtoLoadingDirector.hpp"
#include "proto/hero/Hero.hpp"
#include "proto/items/CharacterItem.hpp"
#include "proto/items/CharacterItem_Bag.hpp"
#include "proto/items/CharacterItem_Bomb.hpp"
#include "proto/items/CharacterItem_Boomerang.hpp"
#include "proto/items/CharacterItem_Hook.hpp"
#include "proto/items/CharacterItem_Rod.hpp"
#include "proto/items/CharacterItem_Shovel.hpp"
#include "proto/items/CharacterItem_Sword.hpp"
#include "proto/menus/MainMenuOptions.hpp"
#include "proto/menus/PauseActivator.hpp"
#include "proto/menus/PauseController.hpp"
#include "proto/screen/ChatManager.hpp"
#include "proto/screen/DisplayChat.hpp"
#include "proto/screen/DisplayControlsChat.hpp"
#include "proto/screen/EditingAids.hpp"
#include "proto/screen/GamePanel.hpp"
#include "proto/screen/MultiPlatformResolutionManager.hpp"
#include "proto/screen/RoundedCorners.hpp"
#include "proto/screen/SmallComponents.hpp"
#include "proto/screen/TreasureTextManager.hpp"
#include "proto/world/Breakables.hpp"
#include "proto/world/Cannon.hpp"
#include "proto/world/Markers.hpp"
#include "proto/world/Mechanisms.hpp"
#include "proto/world/Rupee.hpp"
#include "proto/world/SmallWorldObjects.hpp"
#include "proto/world/SoundAndShake.hpp"
#include "proto/world/SplashEffect.hpp"
#include "proto/world/TreasureItem.hpp"
#include "proto/world/TriggerArea.hpp"

namespace Proto {

// No flag guards this function as one does in RegisterRunStartTypes, so each call runs the whole
// list again.
void RegisterProtoTypes() {
    using Engine::TypeRegistry;

    // Flow.
    TypeRegistry::Component<ProtoLoadingDirector>("ProtoLoadingDirector");
    // The flow components use bare names, without the "Proto." prefix the later groups carry. The
    // string is the key itself, so adding the prefix here would change the name under which the
    // type is found.
    TypeRegistry::Component<LoadPrototypeScene>("LoadPrototypeScene");
    TypeRegistry::Component<PlayProtoButton>("PlayProtoButton");
    // A message pairs a name with a member function. The compiler checks that the method exists
    // but cannot check the string, so a misspelt name still builds.
    Engine::Messages::Register<PlayProtoButton>("PlayProto", &PlayProtoButton::PlayProto);

    // Menus and pause.
    TypeRegistry::Component<MainMenuOptions>("Proto.MainMenuOptions");
    TypeRegistry::Component<PauseController>("Proto.PauseController");
    TypeRegistry::Component<PauseActivator>("Proto.PauseActivator");
    // These two names are short and general, which works because each message is registered for a
    // given type and not for the name alone.
    Engine::Messages::Register<MainMenuOptions>("Play", &MainMenuOptions::Play);
    Engine::Messages::Register<MainMenuOptions>("Exit", &MainMenuOptions::Exit);
    Engine::Messages::Register<PauseController>("Continue", &PauseController::Continue);
    Engine::Messages::Register<PauseController>("DisplayOptions", &PauseController::DisplayOptions);
    Engine::Messages::Register<PauseController>("ResetProto", &PauseController::ResetProto);

    // Text and screen. Several share a short name with a type of the main game, so every one
    // carries the mini-game's prefix.
    TypeRegistry::Component<ChatManager>("Proto.ChatManager");
    TypeRegistry::Component<DisplayChat>("Proto.DisplayChat");
    // The second type argument names the base, here DisplayChat, which also has its own entry just
    // before.
    TypeRegistry::Component<DisplayControlsChat, DisplayChat>("Proto.DisplayControlsChat");
    TypeRegistry::Component<TreasureTextManager>("Proto.TreasureTextManager");
    TypeRegistry::Component<GamePanel>("Proto.GamePanel");
    TypeRegistry::Component<MultiPlatformResolutionManager>("Proto.MultiPlatformResolutionManager");
    TypeRegistry::Component<AnimateImage>("Proto.AnimateImage");
    TypeRegistry::Component<AnimateSprite>("Proto.AnimateSprite");
    TypeRegistry::Component<RotateContinuously>("Proto.RotateContinuously");
    TypeRegistry::Component<FadeAtStart>("Proto.FadeAtStart");
    // The base is the main game's class of the same short name. It needs the Brem qualifier,
    // because inside this namespace the plain name means the mini-game's own type.
    TypeRegistry::Component<PostprocessStep, Brem::PostprocessStep>("Proto.PostprocessStep");
    TypeRegistry::Component<RoundedCorners>("Proto.RoundedCorners");
    Engine::Messages::Register<RoundedCorners>("GetIDAndSetImage", &RoundedCorners::GetIDAndSetImage);
    TypeRegistry::Component<PixelPositionFixer>("Proto.PixelPositionFixer");
    TypeRegistry::Component<RoomFixer>("Proto.RoomFixer");
    TypeRegistry::Component<DebugSpawnPoint>("Proto.DebugSpawnPoint");
    TypeRegistry::Component<PrototypeInitializerOnEditor>("Proto.PrototypeInitializerOnEditor");

    // The hero and its items.
    TypeRegistry::Component<Hero>("Proto.Hero");
    // Hero here is the mini-game's class, found first because the code sits in namespace Proto; it
    // is not the Brem hero that the respawn cinematic hides.
    Engine::Messages::Register<Hero>("Respawn", &Hero::Respawn);
    Engine::Messages::Register<Hero>("SaveCheckPoint", &Hero::SaveCheckPoint);
    Engine::Messages::Register<Hero>("RemoveTreasure", &Hero::RemoveTreasure);
    // CharacterItem is registered as a component in its own right and is also the base named by
    // the seven item types that follow.
    TypeRegistry::Component<CharacterItem>("Proto.CharacterItem");
    TypeRegistry::Component<CharacterItem_Sword, CharacterItem>("Proto.CharacterItem_Sword");
    TypeRegistry::Component<CharacterItem_Boomerang, CharacterItem>("Proto.CharacterItem_Boomerang");
    TypeRegistry::Component<CharacterItem_Bomb, CharacterItem>("Proto.CharacterItem_Bomb");
    TypeRegistry::Component<CharacterItem_Shovel, CharacterItem>("Proto.CharacterItem_Shovel");
    TypeRegistry::Component<CharacterItem_Bag, CharacterItem>("Proto.CharacterItem_Bag");
    TypeRegistry::Component<CharacterItem_Hook, CharacterItem>("Proto.CharacterItem_Hook");
    TypeRegistry::Component<CharacterItem_Rod, CharacterItem>("Proto.CharacterItem_Rod");
    // Bomb and CharacterItem_Bomb are separate types: the item derives from CharacterItem, while
    // this one is registered without a base and has its own Explode message.
    TypeRegistry::Component<Bomb>("Proto.Bomb");
    // Withdraw is registered once, for the base type, and no item type repeats it. GoFishing is
    // tied to the rod alone, so a new message for one item belongs with that item's type.
    Engine::Messages::Register<CharacterItem>("Withdraw", &CharacterItem::Withdraw);
    Engine::Messages::Register<CharacterItem_Rod>("GoFishing", &CharacterItem_Rod::GoFishing);
    Engine::Messages::Register<Bomb>("Explode", &Bomb::Explode);

    // The world.
    TypeRegistry::Component<TreasureItem>("Proto.TreasureItem");
    Engine::Messages::Register<TreasureItem>("DisplayParticles", &TreasureItem::DisplayParticles);
    TypeRegistry::Component<Rupee>("Proto.Rupee");
    Engine::Messages::Register<Rupee>("Bag", &Rupee::Bag);
    TypeRegistry::Component<Slashable>("Proto.Slashable");
    // Slashable, Switch and TrapDoor each register an OnDamage of their own. A sender can use the
    // one name without knowing which of them it hits, so renaming it for one type would split that
    // group.
    Engine::Messages::Register<Slashable>("OnDamage", &Slashable::OnDamage);
    TypeRegistry::Component<Diggable>("Proto.Diggable");
    Engine::Messages::Register<Diggable>("Dig", &Diggable::Dig);
    TypeRegistry::Component<Switch>("Proto.Switch");
    Engine::Messages::Register<Switch>("OnDamage", &Switch::OnDamage);
    TypeRegistry::Component<Bridge>("Proto.Bridge");
    Engine::Messages::Register<Bridge>("Activate", &Bridge::Activate);
    // A bridge takes two separate messages, one to activate it and one to set its target; each
    // needs its own entry.
    Engine::Messages::Register<Bridge>("SetTarget", &Bridge::SetTarget);
    TypeRegistry::Component<TrapDoor>("Proto.TrapDoor");
    Engine::Messages::Register<TrapDoor>("OnDamage", &TrapDoor::OnDamage);
    TypeRegistry::Component<Cannon>("Proto.Cannon");
    TypeRegistry::Component<KillZone>("Proto.KillZone");
    TypeRegistry::Component<Cloud>("Proto.Cloud");
    TypeRegistry::Component<SplashEffect>("Proto.SplashEffect");
    TypeRegistry::Component<TriggerArea>("Proto.TriggerArea");
    // MusicArea builds on TriggerArea, as EndTrigger does further down, so a change to TriggerArea
    // reaches both.
    TypeRegistry::Component<MusicArea, TriggerArea>("Proto.MusicArea");
    TypeRegistry::Component<SoundTrigger>("Proto.SoundTrigger");
    TypeRegistry::Component<ShakeTrigger>("Proto.ShakeTrigger");
    TypeRegistry::Component<FootstepSounds>("Proto.FootstepSounds");
    Engine::Messages::Register<FootstepSounds>("PlayFootstep", &FootstepSounds::PlayFootstep);
    TypeRegistry::Component<HookSurface>("Proto.HookSurface");
    TypeRegistry::Component<HookRenderer>("Proto.HookRenderer");
    TypeRegistry::Component<DestroyAfterTime>("Proto.DestroyAfterTime");

    // Endings.
    TypeRegistry::Component<GameManager>("Proto.GameManager");
    TypeRegistry::Component<AnvilEndTrigger>("Proto.AnvilEndTrigger");
    TypeRegistry::Component<StairsEndTrigger>("Proto.StairsEndTrigger");
    TypeRegistry::Component<LavaPitEndTrigger>("Proto.LavaPitEndTrigger");
    TypeRegistry::Component<PrincessEndTrigger>("Proto.PrincessEndTrigger");
    TypeRegistry::Component<TreasureChest>("Proto.TreasureChest");
    TypeRegistry::Component<CliffEnding>("Proto.CliffEnding");
    // FirstEntryEndTrigger gets a message here but no component entry, so this function gives it
    // no name under which it could be looked up as a component.
    Engine::Messages::Register<FirstEntryEndTrigger>("LoadEnding", &FirstEntryEndTrigger::LoadEnding);
    TypeRegistry::Component<EndTrigger, TriggerArea>("Proto.EndTrigger");
    // EndTrigger starts its delayed ending by passing this exact string to Invoke. The two
    // spellings must change together, since the compiler does not link them.
    Engine::Messages::Register<EndTrigger>("DelayedEnding", &EndTrigger::DelayedEnding);
    TypeRegistry::Component<FragileGround>("Proto.FragileGround");
    TypeRegistry::Component<EndingDirector>("Proto.EndingDirector");
    TypeRegistry::Component<EndingManager>("Proto.EndingManager");
    TypeRegistry::Component<ProgressStar>("Proto.ProgressStar");
}

}  // namespace Proto
