/*
 * Ties the presentation code to the rest of the program. It first fills in the functions through
 * which the final ending stage reaches the ambience and the letterbox, then registers types and
 * messages by name, grouped by feature. A static flag lets the work run once and makes later calls
 * return at once. The quoted names are separate from the C++ ones, so renaming a class does not
 * rename what is registered.
 */
#include "presentation/PresentationTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/audio/AmbientArea.hpp"
#include "presentation/audio/AmbientManager.hpp"
#include "presentation/audio/AmbientTriggerer.hpp"
#include "presentation/audio/FootstepSounds.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "presentation/audio/PitchTester.hpp"
#include "presentation/camera/CameraBottomMargin.hpp"
#include "presentation/camera/CameraController.hpp"
#include "presentation/camera/CameraCrop.hpp"
#include "presentation/camera/CameraRenderedNotificator.hpp"
#include "presentation/camera/CameraSmallComponents.hpp"
#include "presentation/camera/CameraZoneController.hpp"
#include "presentation/camera/CameraZoneText.hpp"
#include "presentation/camera/LetterBoxPanel.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "presentation/camera/LinkedCamera.hpp"
#include "presentation/camera/MultiPlatformResolutionManager.hpp"
#include "presentation/camera/Parallax.hpp"
#include "presentation/camera/ParallaxBgManager.hpp"
#include "presentation/camera/PostprocessStep.hpp"
#include "presentation/camera/RoomFixer.hpp"
#include "presentation/hints/HintTypes.hpp"
#include "presentation/slides/SlidesData.hpp"
#include "presentation/slides/SlidesPlayer.hpp"
#include "run/finale/FinalEndingStage.hpp"

namespace Brem {

void RegisterPresentationTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made during registration returns too. The flag has no
    // lock, so the first call has to finish before another thread makes one.
    registered = true;
    using Engine::Messages;
    using Engine::TypeRegistry;

    // What the run's final journey asks of the scene's ambience and letterbox.
    FinalEndingStage::Links& stage = FinalEndingStage::Current();
    // Each of these functions looks its instance up when called instead of capturing it now. They
    // can therefore be set before any scene exists, they act on whichever instance is current, and
    // they do nothing when there is none.
    stage.stopAmbientMusic = [] {
        if (AmbientManager* ambience = AmbientManager::Instance()) ambience->DisableAmbientMusic();
    };
    // The empty optional tells the caller that there is no letterbox, which a range of zeros could
    // not be told apart from.
    stage.letterboxRange = []() -> std::optional<Engine::Vec2> {
        if (LetterboxController* letterbox = LetterboxController::Instance()) return letterbox->letterboxRange;
        return std::nullopt;
    };
    // Stores the range and nothing more; switching the letterbox on or off is the separate
    // function below.
    stage.setLetterboxRange = [](Engine::Vec2 range) {
        if (LetterboxController* letterbox = LetterboxController::Instance()) letterbox->letterboxRange = range;
    };
    stage.setLetterbox = [](bool on) {
        if (LetterboxController* letterbox = LetterboxController::Instance()) letterbox->Set(on);
    };

    // --- camera control ---
    TypeRegistry::Component<CameraController>("CameraController");
    TypeRegistry::Component<LinkedCamera>("LinkedCamera");
    TypeRegistry::Component<CameraBottomMargin>("CameraBottomMargin");
    TypeRegistry::Component<CameraCrop>("CameraCrop");
    TypeRegistry::Component<MultiPlatformResolutionManager>("MultiPlatformResolutionManager");
    TypeRegistry::Component<ScreenRectFollower>("ScreenRectFollower");
    TypeRegistry::Component<FadeAtStart>("FadeAtStart");
    TypeRegistry::Component<CameraBillboard>("CameraBillboard");
    TypeRegistry::Component<PostprocessStep>("PostprocessStep");

    // --- rooms and letterbox ---
    TypeRegistry::Component<CameraZoneText>("CameraZoneText");
    TypeRegistry::Component<CameraZoneController>("CameraZoneController");
    TypeRegistry::Component<LetterBoxPanel>("LetterBoxPanel");
    // The only registration here with a second type argument, which ties the controller to the
    // engine's own letterbox component.
    TypeRegistry::Component<LetterboxController, Engine::CameraLetterbox>("LetterboxController");
    // A message joins a string to a method. The compiler checks the method but not the string, so
    // the sender's spelling has to match this one exactly.
    Messages::Register<LetterboxController>("Activate", &LetterboxController::Activate);
    Messages::Register<LetterboxController>("Deactivate", &LetterboxController::Deactivate);
    TypeRegistry::Component<RoomFixer>("RoomFixer");
    TypeRegistry::Component<CameraRenderedNotificator>("CameraRenderedNotificator");

    // --- parallax ---
    TypeRegistry::Record<Parallax::ParallaxLayer>("Parallax.ParallaxLayer");
    TypeRegistry::Component<Parallax>("Parallax");
    // Both parallax classes have a nested type called ParallaxLayer. The class name in front keeps
    // the two records apart; without it they would be registered under the same name.
    TypeRegistry::Record<Parallax1::ParallaxLayer>("Parallax1.ParallaxLayer");
    TypeRegistry::Component<Parallax1>("Parallax1");
    TypeRegistry::Component<ParallaxBgManager>("ParallaxBgManager");

    // --- music, ambience and sounds ---
    TypeRegistry::Component<MusicDirector>("MusicDirector");
    TypeRegistry::Component<FadeoutMusic>("FadeoutMusic");
    // The underscore is part of the message name, so "Activate" does not reach this method; that
    // name is bound above to the letterbox controller.
    Messages::Register<FadeoutMusic>("Activate_", &FadeoutMusic::Activate_);
    TypeRegistry::Component<AmbientArea>("AmbientArea");
    // Sent by name, this takes the same path as a direct call: the area asks the scene's ambience
    // manager to change over, and nothing happens without a manager.
    Messages::Register<AmbientArea>("EnterArea", &AmbientArea::EnterArea);
    // This only clears the area's changeMusic flag. Music that is already playing goes on, and a
    // later entry into the area leaves it alone.
    Messages::Register<AmbientArea>("RemoveMusic", &AmbientArea::RemoveMusic);
    TypeRegistry::Component<AmbientManager>("AmbientManager");
    // The same method that the stopAmbientMusic function above calls, so a message and the final
    // stage have the same effect: the music stops and areas entered later start none.
    Messages::Register<AmbientManager>("DisableAmbientMusic", &AmbientManager::DisableAmbientMusic);
    TypeRegistry::Component<AmbientTriggerer>("AmbientTriggerer");
    TypeRegistry::Component<FootstepSounds>("FootstepSounds");
    Messages::Register<FootstepSounds>("PlayFootstep", &FootstepSounds::PlayFootstep);
    Messages::Register<FootstepSounds>("PlaySwimming", &FootstepSounds::PlaySwimming);
    TypeRegistry::Component<PitchTester>("PitchTester");
    Messages::Register<PitchTester>("PlayPitch", &PitchTester::PlayPitch);
    Messages::Register<PitchTester>("ResetPitch", &PitchTester::ResetPitch);
    TypeRegistry::Component<SoundTester>("SoundTester");
    Messages::Register<SoundTester>("Test", &SoundTester::Test);

    // --- slides ---
    TypeRegistry::Record<Slide>("Slide");
    // Registered as an asset, unlike the player below, which is a component.
    TypeRegistry::Asset<SlidesData>("SlidesData");
    TypeRegistry::Component<SlidesPlayer>("SlidesPlayer");
    Messages::Register<SlidesPlayer>("Play", &SlidesPlayer::Play);
    Messages::Register<SlidesPlayer>("Pause", &SlidesPlayer::Pause);
    Messages::Register<SlidesPlayer>("Unpause", &SlidesPlayer::Unpause);
    Messages::Register<SlidesPlayer>("Stop", &SlidesPlayer::Stop);

    // --- hints ---
    RegisterHintTypes();
}

}  // namespace Brem
