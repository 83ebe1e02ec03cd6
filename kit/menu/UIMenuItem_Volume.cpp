/*
 * Reads and writes the music or the effects volume of the audio manager, as applyTo selects, and
 * refreshes the menu afterwards.
 */
#include "kit/menu/UIMenuItem_Volume.hpp"

#include "kit/audio/AudioManager.hpp"
#include "kit/menu/IMenu.hpp"

namespace Stridekit::Extras {

void UIMenuItem_Volume::Start() { menu_ = dynamic_cast<Engine::Component*>(OwningMenu()); }

float UIMenuItem_Volume::Volume() const {
    return applyTo == VolumeType::MUSIC ? AudioManager::CurrentMusicVolume() : AudioManager::CurrentSfxVolume();
}

void UIMenuItem_Volume::Apply(float volume) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (applyTo == VolumeType::MUSIC) audio->SetMusicVolume(volume);
    else audio->SetSfxVolume(volume);
}

void UIMenuItem_Volume::RefreshMenu() {
    IMenu* menu = dynamic_cast<IMenu*>(menu_.Get());
    // Falls back to a fresh lookup when Start has not run yet or found no menu.
    if (!menu) menu = OwningMenu();
    if (menu) menu->Refresh();
}

void UIMenuItem_Volume::SetVolume(float volume) {
    // An unchanged value stops here, so pointing at the same pip again causes no further refresh.
    if (Volume() == volume) return;
    Apply(volume);
    RefreshMenu();
}

void UIMenuItem_Volume::DoRightAction() {
    Apply(Volume() + increment);
    RefreshMenu();
}

void UIMenuItem_Volume::DoLeftAction() {
    Apply(Volume() - increment);
    RefreshMenu();
}

}  // namespace Stridekit::Extras
