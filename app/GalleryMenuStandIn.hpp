#pragma once
#include <cstdint>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/gallery/GalleryController.hpp"

namespace App {

/// Stands in for the gallery menu around the endings gallery until the menus exist. Its Play
/// closes the screen and leaves the gallery into the next run; the view-only gallery calls it
/// by itself. In the interactive gallery (a slot with endings, or back from a replay) the first
/// cell is selected (back from a replay, the replayed ending's), the arrows move between cells, the submit key (Return, or the controller's
/// bottom button) replays the selected unlocked ending, Space or P starts the next run, O opens the
/// options and C the skin selector.
class GalleryMenuStandIn : public Engine::Component {
public:
    Engine::Handle<Brem::GalleryController> galleryController;

    /// Closes the screen, then leaves the gallery for the next run; once.
    void PlayGame();
    /// Opens the options menu over the gallery.
    void OpenOptions();
    /// Opens the skin selector over the gallery (C); the cancel key closes it.
    void OpenSkins();
    /// The ending the gallery last replayed (None once the gallery came back to it).
    static Brem::EndingTypes& ReplayedEnding();

    static void Describe(Engine::TypeBuilder<GalleryMenuStandIn>& t) {
        t.Field("galleryController", &GalleryMenuStandIn::galleryController);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool transitioning_ = false;
    bool selected_ = false;
    int64_t optionsClosedFrame_ = -1;
    bool skinsOpen_ = false;
    int64_t skinsClosedFrame_ = -1;
};

}  // namespace App
