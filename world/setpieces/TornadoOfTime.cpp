/*
 * Sweeps a sprite across the camera's view when an E_ActivateTornado event arrives. The handler
 * works out both ends of the path from the screen edges, then builds one sequence: show and place
 * the sprite, move to the requested point, call back, move on to the far end, hide and call back.
 * A fade overlaps the end of the sweep. ActivateTornado sends the same event itself, so it follows
 * the same path.
 */
#include "world/setpieces/TornadoOfTime.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void TornadoOfTime::Describe(Engine::TypeBuilder<TornadoOfTime>& t) {
    t.Field("offset", &TornadoOfTime::offset)
        .Field("fadeTime", &TornadoOfTime::fadeTime)
        .Field("time", &TornadoOfTime::time)
        .Field("camera", &TornadoOfTime::camera);
}

void TornadoOfTime::Awake() {
    if (!camera.Get()) {
        Engine::CameraRig* rig = Engine::CameraRig::Instance();
        // Prefers the rig's game camera and falls back to the main one if there is no rig or it
        // has no camera.
        camera = rig && rig->GameCamera() ? rig->GameCamera() : Engine::Camera::Main();
    }
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    Services::Events::Subscribe<Services::E_ActivateTornado>(
        &Owner(), [this](const Services::E_ActivateTornado& e) { OnActivateTornado(e); });
}

void TornadoOfTime::Start() {
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
}

void TornadoOfTime::OnActivateTornado(const Services::E_ActivateTornado& e) {
    Engine::Camera* cam = camera.Get();
    if (!cam) cam = Engine::Camera::Main();
    if (!cam) {
        // Nothing to sweep across: whoever waits for the tornado is not left waiting.
        if (e.tornadoOnPointAction) e.tornadoOnPointAction();
        if (e.tornadoEndedAction) e.tornadoEndedAction();
        return;
    }
    const float startX = cam->ScreenToWorldPoint({0, 0, 0}).x - offset;
    const float endX =
        cam->ScreenToWorldPoint({static_cast<float>(cam->PixelRect().width), 0, 0}).x + offset;
    const float span = endX - startX;
    // The share of the path before the point. From -10 to 10 with the point at 5, f is 0.75, so a
    // 5-second sweep takes 3.75 s to the point and 1.25 s after it. The clamp keeps both durations
    // from going negative.
    const float f = span != 0 ? std::clamp((e.point.x - startX) / span, 0.0f, 1.0f) : 0.0f;

    Engine::Transform& t = GetTransform();
    Engine::Handle<Engine::SpriteRenderer> sprite = spriteRenderer;
    const Engine::Vec3 point = e.point;
    // Both actions are copied, since the callbacks run after this call returns and the event may
    // be gone by then.
    auto onPoint = e.tornadoOnPointAction;
    auto ended = e.tornadoEndedAction;
    sweep_ = Engine::Tweens::NewSequence();
    sweep_.AppendCallback([&t, sprite, startX, point] {
        if (Engine::SpriteRenderer* r = sprite.Get()) {
            r->SetEnabled(true);
            Engine::Color c = r->color;
            // The previous sweep faded the alpha to 0, so it has to be restored or the sprite
            // would stay invisible.
            c.a = 1;
            r->color = c;
        }
        t.SetPosition({startX, point.y, t.Position().z});
    });
    sweep_.Append(Engine::Tweens::MoveX(t, point.x, f * time).SetEase(Engine::Ease::Linear));
    sweep_.AppendCallback([onPoint] {
        if (onPoint) onPoint();
    });
    sweep_.Append(Engine::Tweens::MoveX(t, endX, (1 - f) * time).SetEase(Engine::Ease::Linear));
    sweep_.AppendCallback([sprite, ended] {
        if (Engine::SpriteRenderer* r = sprite.Get()) r->SetEnabled(false);
        if (ended) ended();
    });
    // Placed by time rather than appended: with the defaults it starts at 4.5 s and ends with the
    // sweep at 5 s. The max keeps the start at 0 when fadeTime is longer than the sweep.
    if (Engine::SpriteRenderer* r = sprite.Get())
        sweep_.Insert(std::max(0.0f, time - fadeTime), Engine::Tweens::Fade(*r, 0, fadeTime));
}

void TornadoOfTime::ActivateTornado() {
    Engine::Camera* cam = camera.Get();
    Services::E_ActivateTornado e;
    e.point = cam ? cam->GetTransform().Position() : GetTransform().Position();
    e.tornadoOnPointAction = [] { Engine::Console::Info("Middle point"); };
    e.tornadoEndedAction = [] { Engine::Console::Info("End point"); };
    Services::Events::Trigger<Services::E_ActivateTornado>(e);
}

}  // namespace Brem
