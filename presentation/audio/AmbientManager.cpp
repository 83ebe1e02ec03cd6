/*
 * Blends the scene's colour grading, bloom and music to the area entered, and lets a palette take
 * the place of the area's look. ChangeAmbient drops repeats and ApplyAmbient does the change,
 * while OverrideLut swaps between area and palette volumes. The shared currentLutOverride_ decides
 * who owns the picture: while it is not Default, a new area affects only the music and is
 * remembered, and its look appears once the override ends.
 */
#include "presentation/audio/AmbientManager.hpp"

#include "engine/Math.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/effects/Bloom.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/audio/AmbientArea.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/Events.hpp"
#include "services/util/IResourceService.hpp"

namespace Brem {

namespace {

Engine::Handle<AmbientManager>& TheInstance() {
    static Engine::Handle<AmbientManager> instance;
    return instance;
}

// Blend time of a palette's grading, in and out.
constexpr float kPaletteBlendTime = 0.35f;

}  // namespace

AmbientManager* AmbientManager::Instance() { return TheInstance().Get(); }

void AmbientManager::Describe(Engine::TypeBuilder<AmbientManager>& t) {
    t.Field("colorEffect", &AmbientManager::colorEffect)
        .Field("bloomEffect", &AmbientManager::bloomEffect)
        .Field("transitionEase", &AmbientManager::transitionEase)
        .Field("enableMusic", &AmbientManager::enableMusic);
}

void AmbientManager::Awake() {
    resources_ = Core::Get<Services::IResourceService>();
    optionsService_ = Core::Get<Services::IOptionsService>();
    Engine::Handle<AmbientManager> self(this);
    Services::Events::Subscribe<Services::E_OnOptionsClosed>(&Owner(), [self] {
        AmbientManager* me = self.Get();
        if (!me || !me->optionsService_) return;
        const PaletteTypes palette = me->optionsService_->Palette();
        // Closing the options without a new palette changes nothing, so running blends are left
        // alone.
        if (palette != me->currentLutOverride_) me->OverrideLut(palette);
    });
}

void AmbientManager::Start() {
    // Set here and not in Awake, so areas entered before Start do not reach this manager.
    TheInstance() = Engine::Handle<AmbientManager>(this);
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) {
        // Effects set in the scene data win; only an empty handle is filled from the camera rig.
        if (!colorEffect.Get())
            colorEffect = Engine::Handle<Engine::ColorGrading>(rig->GetComponent<Engine::ColorGrading>());
        if (!bloomEffect.Get()) bloomEffect = Engine::Handle<Engine::Bloom>(rig->GetComponent<Engine::Bloom>());
    }
    // Has to follow the lookup above, because OverrideLut gives up when there is no grading
    // effect.
    if (optionsService_ && optionsService_->Palette() != PaletteTypes::Default) OverrideLut(optionsService_->Palette());
}

void AmbientManager::OnDestroy() {
    // The test keeps a manager that is destroyed late from clearing a successor that has already
    // registered itself.
    if (TheInstance().Get() == this) TheInstance() = {};
}

void AmbientManager::ChangeAmbient(AmbientArea& area) {
    if (currentAmbient_.Get() == &area) return;
    ApplyAmbient(area);
}

void AmbientManager::ApplyAmbient(AmbientArea& area) {
    Engine::ColorGrading* grading = colorEffect.Get();
    if (grading && currentLutOverride_ == PaletteTypes::Default) {
        // Written before Volume() is called, since that rebuilds the volume from lutInfo.
        area.lutInfo.EnterBlendTime = area.transitionTime;
        if (AmbientArea* current = currentAmbient_.Get()) grading->Leave(current->Volume());
        grading->Enter(area.Volume());
        TweenBlendAmount(area.lutInfo.BlendAmount, area.transitionTime);
        TweenBloom(area.bloomIntensity, area.bloomThreeshold, area.transitionTime);
    }
    // Outside the grading branch, so the music follows the areas under a palette too. Clips are
    // compared by name, so two areas that share one let it play on.
    if (MusicDirector::CurrentClipName() != area.MusicName() && area.changeMusic && enableMusic)
        MusicDirector::SwitchMusic(area.music, area.musicLoopPoint, -1);
    // Recorded even when a palette hides the area's look, because OverrideLut reads it when the
    // palette goes back to Default.
    currentAmbient_ = Engine::Handle<AmbientArea>(&area);
}

void AmbientManager::TweenBlendAmount(float target, float time) {
    Engine::ColorGrading* grading = colorEffect.Get();
    if (!grading || Engine::Mathf::Approximately(grading->blendAmount, target)) return;
    // The old tween is killed first; otherwise two tweens would write the same field.
    lutBlendTweener_.Kill();
    lutBlendTweener_ =
        Engine::Tweens::Field(*grading, &Engine::ColorGrading::blendAmount, target, time).SetEase(transitionEase);
}

void AmbientManager::TweenBloom(float intensity, float threeshold, float transitionTime) {
    Engine::Bloom* bloom = bloomEffect.Get();
    if (!bloom) return;
    // Intensity and threshold have a tween each and are tested separately, so a change to one does
    // not restart the other.
    if (!Engine::Mathf::Approximately(bloom->intensity, intensity)) {
        bloomIntensityTweener_.Kill();
        bloomIntensityTweener_ =
            Engine::Tweens::Field(*bloom, &Engine::Bloom::intensity, intensity, transitionTime).SetEase(transitionEase);
    }
    if (!Engine::Mathf::Approximately(bloom->threshold, threeshold)) {
        bloomThreesholdTweener_.Kill();
        bloomThreesholdTweener_ = Engine::Tweens::Field(*bloom, &Engine::Bloom::threshold, threeshold, transitionTime)
                                      .SetEase(transitionEase);
    }
}

// Uses the resources and the grading effect unchecked; OverrideLut, its caller, tests both first.
void AmbientManager::EnterPalette(PaletteTypes palette) {
    Services::LutInfo info = resources_->GetLut(palette);
    info.EnterBlendTime = kPaletteBlendTime;
    // Kept in a member because the effect still refers to the volume after this method returns,
    // until LeavePalette. The previous palette must be left before this overwrites it.
    paletteVolume_ = ToLutVolume(info);
    colorEffect.Get()->Enter(paletteVolume_);
    paletteEntered_ = true;
}

void AmbientManager::LeavePalette() {
    if (paletteEntered_) colorEffect.Get()->Leave(paletteVolume_);
    paletteEntered_ = false;
}

// From Default to a palette, the area's volume goes out, the palette's comes in and the bloom
// fades to 0. From one palette to another only the volumes are swapped. Back to Default, the
// current area's volume and bloom return.
void AmbientManager::OverrideLut(PaletteTypes palette) {
    Engine::ColorGrading* grading = colorEffect.Get();
    if (!grading || !resources_) return;
    const PaletteTypes previous = currentLutOverride_;
    AmbientArea* current = currentAmbient_.Get();
    // The blend amount the picture ends at.
    float targetBlend = resources_->GetLut(palette).BlendAmount;
    if (palette != PaletteTypes::Default && previous == PaletteTypes::Default) {
        if (current) grading->Leave(current->Volume());
        EnterPalette(palette);
        TweenBloom(0, 0, OverrideTransitionTime);
    } else if (palette != PaletteTypes::Default) {
        LeavePalette();
        EnterPalette(palette);
    } else if (previous != PaletteTypes::Default) {
        LeavePalette();
        if (current) {
            // This may be a different area from the one left when the override began, as areas
            // entered meanwhile were recorded.
            grading->Enter(current->Volume());
            TweenBloom(current->bloomIntensity, current->bloomThreeshold, current->transitionTime);
            // The area's grading comes back whole, with its own blend amount.
            targetBlend = current->lutInfo.BlendAmount;
        }
    }
    // Asking again for the palette in force re-enters its volume but starts no new blend.
    if (palette == previous) return;
    currentLutOverride_ = palette;
    // If the palette's amount is 1 and the returning area's is 0.5, the blend ends at 0.5; without
    // a current area it ends at the amount for Default.
    TweenBlendAmount(targetBlend, kPaletteBlendTime);
}

void AmbientManager::OverrideLutByMilestone(MilestoneTypes milestone) {
    if (resources_) OverrideLut(resources_->GetPaletteTypeByMilestone(milestone));
}

void AmbientManager::DisableAmbientMusic() {
    MusicDirector::StopMusic(-1);
    // ApplyAmbient tests this flag, so later areas start no music either; no method here sets it
    // again.
    enableMusic = false;
}

}  // namespace Brem
