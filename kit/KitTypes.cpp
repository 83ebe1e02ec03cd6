#include "kit/KitTypes.hpp"

#include <string>
#include <vector>

#include "character/worldkit/KitServices.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/audio/AudioManagerData.hpp"
#include "kit/audio/MusicPlayer.hpp"
#include "kit/audio/SoundEffect.hpp"
#include "kit/effects/ColorTweener.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/effects/FX_DisableAfterDelay.hpp"
#include "kit/effects/FX_FadeToColour.hpp"
#include "kit/effects/FX_Flash.hpp"
#include "kit/effects/FX_ImpartForce2D.hpp"
#include "kit/effects/FX_MoveTo.hpp"
#include "kit/effects/FX_Shake.hpp"
#include "kit/effects/FX_SnapTo.hpp"
#include "kit/effects/FX_SpinningObject.hpp"
#include "kit/effects/FX_UIFadeToColour.hpp"
#include "kit/effects/IMobPositionTweener.hpp"
#include "kit/effects/MultiPlatformEnabler.hpp"
#include "kit/effects/MultiPlatformScaler.hpp"
#include "kit/effects/PositionTweener.hpp"
#include "kit/effects/RenderParticlesOnLayer.hpp"
#include "kit/effects/RotationBySpeedTweener.hpp"
#include "kit/hud/HudTypes.hpp"
#include "kit/items/ItemData.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/level/LevelTypes.hpp"
#include "kit/level/RespawnPoint.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"
#include "kit/menu/MenuTypes.hpp"
#include "kit/persistence/KitXml.hpp"
#include "kit/persistence/PersistableObject.hpp"
#include "kit/persistence/PersistableObjectManager.hpp"
#include "kit/persistence/PersistenceTypes.hpp"
#include "kit/scores/ScoreManager.hpp"
#include "kit/ui/UIDialog.hpp"
#include "kit/ui/UIDialogTyper.hpp"

namespace Stridekit {

void RegisterKitTypes() {
    using Engine::TypeRegistry;
    using namespace Extras;

    // --- stored records (XML in the preferences store) ---
    RegisterXmlRecord<PersistableObjectData>("PersistableObjectData");
    RegisterXmlRecord<LevelLockData>("LevelLockData");
    RegisterXmlRecord<LevelManagerData>("LevelManagerData");
    RegisterXmlRecord<AudioManagerData>("AudioManagerData");
    RegisterXmlRecord<ItemData>("ItemData");

    // --- persistence and level ---
    TypeRegistry::Component<PersistableObject>("PersistableObject");
    TypeRegistry::Component<PersistableObjectManager>("PersistableObjectManager");
    TypeRegistry::Component<RespawnPoint>("RespawnPoint");
    TypeRegistry::Component<LevelManager>("LevelManager");
    TypeRegistry::Component<TimeManagerWithTimer, TimeManager>("TimeManagerWithTimer");

    // --- audio ---
    TypeRegistry::Record<SongData>("SongData");
    TypeRegistry::Component<MusicPlayer>("MusicPlayer");
    TypeRegistry::Component<AudioManager>("AudioManager");
    TypeRegistry::Component<SoundEffect>("SoundEffect");

    // --- tweeners and effects ---
    TypeRegistry::Component<PositionTweener>("PositionTweener");
    TypeRegistry::Component<IMobPositionTweener>("IMobPositionTweener");
    TypeRegistry::Component<ColorTweener>("ColorTweener");
    TypeRegistry::Component<RotationBySpeedTweener>("RotationBySpeedTweener");
    TypeRegistry::Component<FX_Base>("FX_Base");
    TypeRegistry::Component<FX_Flash, FX_Base>("FX_Flash");
    TypeRegistry::Component<FX_Shake, FX_Base>("FX_Shake");
    TypeRegistry::Component<FX_DisableAfterDelay, FX_Base>("FX_DisableAfterDelay");
    TypeRegistry::Component<FX_FadeToColour, FX_Base>("FX_FadeToColour");
    TypeRegistry::Component<FX_UIFadeToColour, FX_Base>("FX_UIFadeToColour");
    TypeRegistry::Component<FX_ImpartForce2D, FX_Base>("FX_ImpartForce2D");
    TypeRegistry::Component<FX_MoveTo, FX_Base>("FX_MoveTo");
    TypeRegistry::Component<FX_UIMoveTo, FX_MoveTo>("FX_UIMoveTo");
    TypeRegistry::Component<FX_SnapTo, FX_Base>("FX_SnapTo");
    TypeRegistry::Component<FX_SpinningObject, FX_Base>("FX_SpinningObject");
    TypeRegistry::Record<MultiPlatformEnablerCondition>("MultiPlatformEnablerCondition");
    TypeRegistry::Component<MultiPlatformEnabler>("MultiPlatformEnabler");
    TypeRegistry::Component<MultiPlatformScaler>("MultiPlatformScaler");
    TypeRegistry::Component<RenderParticlesOnLayer>("RenderParticlesOnLayer");

    // --- dialog ---
    TypeRegistry::Component<UIDialogTyper>("UIDialogTyper");
    TypeRegistry::Component<UIDialog>("UIDialog");

    // --- HUD widgets, action bar, menus and screens ---
    RegisterHudTypes();
    RegisterMenuTypes();

    // Animation events and responders start effects by name.
    static const bool messages = [] {
        Engine::Messages::Register<FX_Base>("StartEffect", static_cast<void (FX_Base::*)()>(&FX_Base::StartEffect));
        return true;
    }();
    (void)messages;

    // The character engine reaches the kit's level manager and score keepers through these.
    ILevelManager::SetFactory([](Engine::SceneObject& object) -> ILevelManager* {
        LevelManager* manager = object.AddComponent<LevelManager>();
        LevelManager::SetUpNewLevelManager(*manager);
        return manager;
    });
    IScoreManager::SetFactory(
        [](const std::string& scoreType) -> IScoreManager* { return ScoreManager::GetInstanceForType(scoreType); });
}

}  // namespace Stridekit
