/*
 * Runs the single speech bubble as a chain of scale tweens and redraws the line to its speaker
 * every frame. The static calls find the current bubble through `instance_` and pass to Show or
 * Hide. Show queues the old message's shrink, the change of text and speaker, and the growth as
 * one sequence under a shared id, which lets a later Show or Hide cancel all of it. LateUpdate
 * only reads the speaker those two leave in `lineTarget_`.
 */
#include "proto/screen/ChatManager.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Proto {

namespace {
// The running show of the bubble: a hide stops it, so that a speaker left behind never appears.
const Engine::TweenId kShowId{std::string_view("Proto.ChatManager.Show")};
}  // namespace

void ChatManager::Describe(Engine::TypeBuilder<ChatManager>& t) {
    t.Field("lineRenderer", &ChatManager::lineRenderer).Field("text", &ChatManager::text);
}

void ChatManager::Awake() { camera_ = Engine::Camera::Main(); }

void ChatManager::Start() {
    instance_ = this;
    // The bubble starts hidden by scale, not by deactivation, so the component keeps running and
    // can be shown later.
    GetTransform().SetLocalScale({0, 0, 0});
    SetLineShown(false);
}

void ChatManager::SetLineShown(bool shown) {
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(shown);
}

void ChatManager::LateUpdate() {
    Engine::LineRenderer* line = lineRenderer.Get();
    Engine::Camera* camera = camera_.Get();
    if (!line || !camera) return;
    const Engine::Vec3 c = camera->GetTransform().Position();
    const float s = camera->orthographicSize;
    if (Engine::SceneObject* target = lineTarget_.Get()) {
        // From just above the middle of the screen's upper half to above the speaker's head.
        const Engine::Vec3 speaker = target->GetTransform().Position();
        // With the camera at y 0 and an orthographic size of 5, the line starts at y 2.55. Both
        // ends lie one unit beyond the camera's z, whatever the speaker's own depth.
        line->points = {Engine::Vec3{c.x, c.y + 0.51f * s, c.z + 1}, Engine::Vec3{speaker.x, speaker.y + 0.75f, c.z + 1}};
    } else {
        // With no speaker both ends coincide, so the line has no length even while it is enabled,
        // as happens while an old message shrinks before the next.
        const Engine::Vec3 rest{c.x, c.y + 0.5f * s, c.z + 1};
        line->points = {rest, rest};
    }
}

void ChatManager::Show(std::string message, Engine::SceneObject* owner) {
    // A hide still shrinking gives way to this show; a message showing hides first.
    Engine::Tweens::Kill(kShowId);
    Engine::Tweens::KillTarget(GetTransform());
    // Read before Hide, which clears the flag.
    const bool hideFirst = displaying_;
    const Engine::Tween hiding = hideFirst ? Hide() : Engine::Tween{};
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetId(kShowId);
    if (hideFirst) s.Append(hiding);
    const Engine::Handle<ChatManager> self(this);
    const Engine::Handle<Engine::SceneObject> speaker(owner);
    // Text and speaker change only here, after any shrink, so the old bubble never carries the new
    // words. Replacing a message takes 0.3 seconds to shrink and 0.3 to grow.
    s.AppendCallback([self, speaker, message = std::move(message)] {
        ChatManager* me = self.Get();
        if (!me) return;
        me->lineTarget_ = speaker;
        if (Engine::TextLabel* label = me->text.Get()) label->SetText(message);
    });
    s.Append(Engine::Tweens::Scale(GetTransform(), 1.0f, kShowTime).SetEase(Engine::Ease::OutBack));
    // Set after Hide has cleared it, and before the growth ends: a bubble still growing already
    // counts as displaying, so another Show will hide it first.
    displaying_ = true;
    SetLineShown(true);
}

Engine::Tween ChatManager::Hide() {
    Engine::Tweens::Kill(kShowId);
    Engine::Tweens::KillTarget(GetTransform());
    lineTarget_.Reset();
    displaying_ = false;
    SetLineShown(false);
    // Flag, line and speaker are already reset when this shrink begins. Show places the returned
    // tween in its sequence; other callers may ignore it.
    return Engine::Tweens::Scale(GetTransform(), 0.0f, kHideTime).SetEase(Engine::Ease::OutExpo);
}

void ChatManager::DisplayMessage(std::string_view locKey, Engine::SceneObject* owner) {
    ChatManager* me = Instance();
    if (!me) return;
    me->Show(Brem::Core::Get<Brem::Services::ILocalizationService>()->GetLocalizedString(locKey), owner);
}

void ChatManager::DisplayMessageAsText(std::string message, Engine::SceneObject* owner) {
    if (ChatManager* me = Instance()) me->Show(std::move(message), owner);
}

Engine::Tween ChatManager::HideMessage() {
    ChatManager* me = Instance();
    return me ? me->Hide() : Engine::Tween{};
}

}  // namespace Proto
