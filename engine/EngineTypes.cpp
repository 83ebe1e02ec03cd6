#include "engine/EngineTypes.hpp"

#include "engine/SceneEvent.hpp"
#include "engine/animation/AnimationTypes.hpp"
#include "engine/audio/AudioTypes.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/effects/EffectTypes.hpp"
#include "engine/inputmap/InputMapData.hpp"
#include "engine/localization/LocalizationTypes.hpp"
#include "engine/particles/ParticleTypes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/SpriteSheetAsset.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextTypes.hpp"
#include "engine/tween/TweenRegistration.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

void RegisterRenderTypes() {
    // The abstract base: the renderers registered with it as their base (here and the text
    // label) read and write its field through it.
    TypeRegistry::Component<Renderer>("Renderer");
    TypeRegistry::Component<Camera>("Camera");
    TypeRegistry::Component<SpriteRenderer, Renderer>("SpriteRenderer");
    TypeRegistry::Component<Tilemap>("Tilemap");
    TypeRegistry::Component<TilemapRenderer, Renderer>("TilemapRenderer");
    TypeRegistry::Component<LineRenderer, Renderer>("LineRenderer");
    TypeRegistry::Asset<Material>("Material");
    TypeRegistry::Asset<SpriteSheetAsset>("SpriteSheetAsset");
    TypeRegistry::Component<MeshFilter>("MeshFilter");
}

void RegisterEngineTypes() {
    TypeRegistry::Record<SceneCall>("SceneCall");
    TypeRegistry::Record<SceneEvent>("SceneEvent");
    TypeRegistry::Record<BoolSceneEvent>("BoolSceneEvent");
    RegisterRenderTypes();
    RegisterTextTypes();
    RegisterLocalizationTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterParticleTypes();
    RegisterInputMapTypes();
    RegisterTweenTypes();
    RegisterCameraTypes();
    RegisterEffectTypes();
    RegisterUITypes();
    // Physics, animation, audio and particles: call their registration functions here as they
    // are written (e.g. RegisterPhysicsTypes(), RegisterAnimationTypes(), RegisterAudioTypes(),
    // RegisterParticleTypes()), so that one call registers every engine type.
}

}  // namespace Engine
