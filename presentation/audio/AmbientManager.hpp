#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/audio/AmbientArea.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class Bloom;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IOptionsService;
class IResourceService;
}  // namespace Services

/// The scene's ambience: blends the camera's colour grading and bloom over to the ambient area
/// the hero is in and switches the music to the area's. A colour palette chosen in the options
/// (or tied to a story milestone) takes the grading over from the areas and switches bloom off;
/// the areas then change only the music.
class AmbientManager : public Engine::Component {
public:
    /// Bloom fade when a palette takes over.
    static constexpr float OverrideTransitionTime = 0.35f;

    /// Found on the camera rig's object on its first frame when not set in the scene.
    Engine::Handle<Engine::ColorGrading> colorEffect;
    Engine::Handle<Engine::Bloom> bloomEffect;
    /// Ease of every fade.
    Engine::Ease transitionEase = Engine::Ease::InOutExpo;
    /// Areas may switch the music.
    bool enableMusic = true;

    /// The scene's manager from its first frame on; nullptr while there is none.
    static AmbientManager* Instance();

    /// Takes the area's ambience unless it is the one applied last.
    void ChangeAmbient(AmbientArea& area);
    void ApplyAmbient(AmbientArea& area);
    /// Puts a palette's grading in force over the areas' (Default: back to the areas').
    void OverrideLut(PaletteTypes palette);
    void OverrideLutByMilestone(MilestoneTypes milestone);
    /// Fades the bloom's intensity and threshold, each only when it is not there already.
    void TweenBloom(float intensity, float threeshold, float transitionTime);
    /// Stops the music and lets no area switch it again in this scene.
    void DisableAmbientMusic();

    AmbientArea* CurrentAmbient() const { return currentAmbient_.Get(); }
    /// The palette in force; Default for none.
    PaletteTypes CurrentLutOverride() const { return currentLutOverride_; }

    static void Describe(Engine::TypeBuilder<AmbientManager>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TweenBlendAmount(float target, float time);
    void EnterPalette(PaletteTypes palette);
    void LeavePalette();

    std::shared_ptr<Services::IResourceService> resources_;
    std::shared_ptr<Services::IOptionsService> optionsService_;
    Engine::Handle<AmbientArea> currentAmbient_;
    PaletteTypes currentLutOverride_ = PaletteTypes::Default;
    /// The grading volume of the palette in force (the effect knows a volume by its address).
    Engine::LutVolume paletteVolume_;
    bool paletteEntered_ = false;
    Engine::Tween bloomIntensityTweener_, bloomThreesholdTweener_, lutBlendTweener_;
};

}  // namespace Brem
