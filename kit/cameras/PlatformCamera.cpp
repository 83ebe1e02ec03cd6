/*
 * Keeps a static list of platform cameras, picks the default from it, and supplies the base zone
 * change, which takes effect at once. Awake adds a camera to the list and DoDestroy takes it out
 * again. Start reads the list, so it counts only cameras that are awake by then, and ends in Init,
 * which subclasses extend.
 */
#include "kit/cameras/PlatformCamera.hpp"

#include <algorithm>
#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "kit/cameras/CameraZone.hpp"

namespace Stridekit {

std::vector<PlatformCamera*> PlatformCamera::AllCameras() {
    std::vector<PlatformCamera*> out;
    for (const auto& h : allCameras_)
        if (PlatformCamera* c = h.Get()) out.push_back(c);
    return out;
}

void PlatformCamera::Awake() {
    // The list is static and outlives the cameras in it, so entries whose camera is gone are
    // dropped before the new one is added.
    std::erase_if(allCameras_, [](const Engine::Handle<PlatformCamera>& h) { return !h.Get(); });
    allCameras_.emplace_back(this);
}

void PlatformCamera::DoDestroy() {
    std::erase_if(allCameras_, [this](const Engine::Handle<PlatformCamera>& h) { return !h.Get() || h.Get() == this; });
    if (defaultCamera_.Get() == this) defaultCamera_.Reset();
}

void PlatformCamera::Start() {
    const std::vector<PlatformCamera*> cameras = AllCameras();
    if (cameras.empty()) {
        Engine::Console::Error("No platform cameras found");
    } else if (cameras.size() == 1) {
        defaultCamera_ = cameras.front();
    } else {
        int marked = 0;
        // The loop runs to the end so that marked counts them all. Two marked cameras log the
        // error with 2 and the later one stays the default; with none marked, defaultCamera_ keeps
        // its earlier value.
        for (PlatformCamera* c : cameras)
            if (c->isDefaultCamera) {
                defaultCamera_ = c;
                ++marked;
            }
        if (marked != 1) Engine::Console::Error("Expected 1 Default Camera but there were: " + std::to_string(marked));
    }
    Init();
}

void PlatformCamera::Init() {
    myCamera = GetComponent<Engine::Camera>();
    // An engine camera on the object itself is preferred to one on a parent.
    if (!myCamera.Get()) myCamera = GetComponentInParent<Engine::Camera>();
    currentZone = startingZone;
}

void PlatformCamera::ChangeZone(CameraZone* zone) {
    if (!zone) return;
    // Without an engine camera nothing moves, but currentZone still changes.
    if (Engine::Camera* camera = myCamera.Get()) camera->GetTransform().SetPosition(zone->CameraPosition());
    currentZone = zone;
}

}  // namespace Stridekit
