/*
 * Enters the arena, boss and minimap classes in the engine's type registry under text names, and
 * binds two messages to methods of the boss classes. Components of scene objects go through
 * Component, the boss's states and small data types through Record, and a second template argument
 * names the base class. RegisterWorldTypes calls the function as its last step, so these entries
 * join the other world types in one pass. The function holds no state; its whole effect is on the
 * registry and the message table.
 */
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "kit/enemies/Enemy.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/hero/HealthDisplay.hpp"
#include "world/damage/CorpseSpawner.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"
#include "world/WorldTypes.hpp"
#include "world/arena/ArenaWeightTrigger.hpp"
#include "world/arena/DarkAdventureMinionManager.hpp"
#include "world/arena/MinionHitBox.hpp"
#include "world/arena/MinionKilledDoor.hpp"
#include "world/arena/MinionSpawner.hpp"
#include "world/boss/DarkestMinion.hpp"
#include "world/boss/DarkestMinionAnimations.hpp"
#include "world/boss/DarkestMinionAttacks.hpp"
#include "world/boss/DarkestMinionDamageStates.hpp"
#include "world/boss/DarkestMinionHitBox.hpp"
#include "world/minimap/MinimapController.hpp"
#include "world/minimap/MinimapJail.hpp"
#include "world/minimap/MinimapManager.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "world/interactables/GemMarker.hpp"

namespace Brem {

void RegisterArenaBossAndMinimapTypes() {
    using Engine::Messages;
    using Engine::TypeRegistry;

    TypeRegistry::Component<MinionSpawner>("MinionSpawner");
    TypeRegistry::Component<ArenaMinion>("ArenaMinion");
    TypeRegistry::Component<DummyBehaviour>("DummyBehaviour");
    // The base here comes from the enemy kit rather than from this game, so the kit's Enemy header
    // has to stay included for the line to compile.
    TypeRegistry::Component<MinionHitBox, Stridekit::EnemyHitBox>("MinionHitBox");
    TypeRegistry::Component<MinionKilledDoor>("MinionKilledDoor");
    TypeRegistry::Component<ArenaWeightTrigger>("ArenaWeightTrigger");
    TypeRegistry::Component<DarkAdventureMinionManager>("DarkAdventureMinionManager");

    // The boss's states are entered from the root down, each after the base it names.
    // Die_DarkestMinionState, for example, leads to Damage_DarkestMinionState, then
    // DarkestMinionStateBase, then IDarkestMinionState. A new attack belongs after
    // Attack_DarkestMinionState and names it as its base.
    TypeRegistry::Record<IDarkestMinionState>("IDarkestMinionState");
    TypeRegistry::Record<DarkestMinionStateBase, IDarkestMinionState>("DarkestMinionStateBase");
    TypeRegistry::Record<Relax_DarkestMinionState, DarkestMinionStateBase>("Relax_DarkestMinionState");
    TypeRegistry::Record<Dummy_DarkestMinionState, DarkestMinionStateBase>("Dummy_DarkestMinionState");
    TypeRegistry::Record<Damage_DarkestMinionState, DarkestMinionStateBase>("Damage_DarkestMinionState");
    TypeRegistry::Record<Die_DarkestMinionState, Damage_DarkestMinionState>("Die_DarkestMinionState");
    TypeRegistry::Record<Attack_DarkestMinionState, DarkestMinionStateBase>("Attack_DarkestMinionState");
    TypeRegistry::Record<Jump_Attack_DarkestMinionState, Attack_DarkestMinionState>("Jump_Attack_DarkestMinionState");
    TypeRegistry::Record<Earthquake_Attack_DarkestMinionState, Attack_DarkestMinionState>(
        "Earthquake_Attack_DarkestMinionState");
    TypeRegistry::Record<Dash_Attack_DarkestMinionState, Attack_DarkestMinionState>("Dash_Attack_DarkestMinionState");
    TypeRegistry::Record<JumpPath>("JumpPath");
    // A nested type is written with its outer class and a dot, not the C++ double colon, as with
    // MinimapManager.PaintBucketPoint below.
    TypeRegistry::Record<DarkestMinion::AttackStateElement>("DarkestMinion.AttackStateElement");
    TypeRegistry::Component<DarkestMinion>("DarkestMinion");
    // The handler is tied to the class by the template argument and to the sender by the text
    // alone, so renaming the method leaves the message name as it was.
    Messages::Register<DarkestMinion>("OnDamage", &DarkestMinion::OnDamage);
    TypeRegistry::Component<DarkestMinionAnimations>("DarkestMinionAnimations");
    Messages::Register<DarkestMinionAnimations>("PlayFootstep", &DarkestMinionAnimations::PlayFootstep);
    TypeRegistry::Component<DarkestMinionHitBox>("DarkestMinionHitBox");

    TypeRegistry::Record<MinimapManager::PaintBucketPoint>("MinimapManager.PaintBucketPoint");
    TypeRegistry::Component<MinimapManager>("MinimapManager");
    TypeRegistry::Component<MinimapController>("MinimapController");
    TypeRegistry::Component<MinimapJail>("MinimapJail");
}

}  // namespace Brem
