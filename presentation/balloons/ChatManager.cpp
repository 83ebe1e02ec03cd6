/*
 * Runs the speech balloon as a chain of tweens. The static calls reach the balloon through
 * `instance`, and ShowMessage and HideNow build their steps in the shared `sequence_`, moving the
 * image's fill and `lineFillAmount_`. LateUpdate reads both and turns them into the contents'
 * alpha and the line's end points, so the tweens never set those points themselves. `timeReading_`
 * measures how long a message has been up; HideIfRead compares it with the reading time and waits
 * in `hideTimeout_` for the rest.
 */
#include "presentation/balloons/ChatManager.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIGeometry.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/balloons/PortraitOverride.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

namespace {
// Each balloon writes itself here in Awake and again in Start, so the last one to do so serves the
// static calls.
Engine::Handle<ChatManager> instance;

// The hide: the balloon empties, then the line goes back to the speaker.
constexpr double kHideFillTime = 0.05;
constexpr double kHideLineTime = 0.05;
// The share of the show time in which the line grows; the balloon fills in the rest.
constexpr float kLineShare = 0.3f;
// Where the line meets the speaker: a little above its position.
constexpr Engine::Vec3 kSpeakerOffset{0, 0.65f, -1};
}  // namespace

void ChatManager::Describe(Engine::TypeBuilder<ChatManager>& t) {
    t.Field("lineRenderer", &ChatManager::lineRenderer)
        .Field("lineRendererBack", &ChatManager::lineRendererBack)
        .Field("chatImage", &ChatManager::chatImage)
        .Field("chatPortrait", &ChatManager::chatPortrait)
        .Field("text", &ChatManager::text)
        .Field("emoteText", &ChatManager::emoteText)
        .Field("readingTimeFactor", &ChatManager::readingTimeFactor)
        .Field("baloonLineInit", &ChatManager::baloonLineInit)
        .Field("frontLineOffset", &ChatManager::frontLineOffset)
        .Field("baloonFillTime", &ChatManager::baloonFillTime);
}

ChatManager* ChatManager::Instance() { return instance.Get(); }

ChatManager::~ChatManager() { Detach(); }

// Runs from both OnDestroy and the destructor; the zeroed token makes the second call do nothing.
// Without the removal the service would keep a callback that holds a dead `this`.
void ChatManager::Detach() {
    if (localization_ && localizeToken_) localization_->RemoveOnLocalizeEvent(localizeToken_);
    localizeToken_ = 0;
}

void ChatManager::Awake() {
    instance = this;
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) mainCamera_ = rig->GameCamera();
    if (!mainCamera_) mainCamera_ = Engine::Camera::Main();
    timeReading_.Start();
    // Stores each line's width as a share of the view size, for LateUpdate to scale with the zoom:
    // a width of 0.1 at size 5 is kept as 0.02 and becomes 0.2 at size 10. A size of 0 is skipped
    // because of the division.
    if (Engine::Camera* camera = mainCamera_.Get(); camera && camera->orthographicSize > 0) {
        if (Engine::LineRenderer* line = lineRenderer.Get())
            initialLineRendererWidth_ = line->width / camera->orthographicSize;
        if (Engine::LineRenderer* line = lineRendererBack.Get())
            initialLineRendererWidthBack_ = line->width / camera->orthographicSize;
    }
    localization_ = Core::Get<Services::ILocalizationService>();
    // An empty first message gives Refresh and the comparisons something to work on before the
    // first show.
    currentChat_ = std::make_shared<WithoutTimeReadingChatData>(&Owner(), std::string(), false);
    localizeToken_ = localization_->AddOnLocalizeEvent([this] { Refresh(); });
    Services::Events::Subscribe<Services::E_OnOptionsClosed>(&Owner(), std::function<void()>([this] { Refresh(); }));
}

void ChatManager::Start() {
    instance = this;
    SetLinesEnabled(false);
    GetTransform().SetLocalScale({1, 1, 1});
    if (Engine::UIImage* balloon = chatImage.Get()) balloon->SetFillAmount(0);
}

void ChatManager::OnDestroy() {
    Detach();
    // The steps of both sequences capture `this`, so they must not outlive the component.
    sequence_.Kill();
    hideTimeout_.Kill();
}

bool ChatManager::Enabled() {
    ChatManager* balloon = Instance();
    return balloon && balloon->enabled_;
}

void ChatManager::SetEnabled(bool enabled) {
    ChatManager* balloon = Instance();
    if (!balloon) return;
    // HideMessage does not look at `enabled_`, so the balloon still empties after the flag is
    // cleared.
    balloon->enabled_ = enabled;
    if (!enabled) HideMessage(nullptr);
}

void ChatManager::DisplayMessage(const std::shared_ptr<ChatData>& data) {
    ChatManager* balloon = Instance();
    if (!balloon || !balloon->enabled_ || !data || !data->Requester()) return;
    // Must come before the early return below, because asking for the same message again is what
    // keeps it up. It also stops a wait begun for the previous message from hiding the new one.
    balloon->hideTimeout_.Kill();
    // `currentChat_` keeps the last message after a hide, so equality alone does not mean it is
    // up; with `displaying_` false the same message is shown again.
    if (data->Equals(balloon->currentChat_.get()) && balloon->displaying_) return;
    balloon->ShowMessage(data);
}

void ChatManager::HideMessage(const std::shared_ptr<ChatData>& data) {
    ChatManager* balloon = Instance();
    if (!balloon) return;
    if (data && data->Equals(balloon->currentChat_.get())) balloon->HideIfRead(data);
    else balloon->HideNow();
}

void ChatManager::ShowMessage(const std::shared_ptr<ChatData>& data) {
    // Equal importance replaces the shown message. HideNow clears `displaying_` at once, so while
    // the balloon is still emptying a less important message gets in too.
    if (displaying_ && currentChat_ && data->importance < currentChat_->importance) return;
    if (Engine::SceneObject* speaker = data->Requester()) SetPortrait(*speaker);
    timeReading_.Start();

    if (sequence_.IsActive()) sequence_.Complete();
    sequence_ = Engine::Tweens::NewSequence();
    // The new steps are appended to the hide, so the old message empties for 0.05 + 0.05 s before
    // the new line grows.
    if (displaying_) sequence_ = HideNow();
    currentChat_ = data;

    Engine::Handle<Engine::SceneObject> speaker(data->Requester());
    std::weak_ptr<ChatData> shown = data;
    // Text and line origin change only in this step, after a preceding hide has played; earlier,
    // the new words would appear in the closing balloon. The handle and the weak pointer allow the
    // speaker or the message to go away in the meantime.
    sequence_.AppendCallback([this, speaker, shown] {
        lineOrigin_ = speaker;
        if (auto message = shown.lock()) SetText(*message);
        displaying_ = true;
        lineFillAmount_ = 0;
        SetLinesEnabled(true);
    });
    // With the default 0.15 s the line takes 0.045 s and the balloon 0.105 s. The fill is joined
    // to the line's tween but delayed by the line's time, so it starts when the line arrives.
    const double lineTime = baloonFillTime * kLineShare;
    const double fillTime = baloonFillTime - lineTime;
    sequence_.Append(
        Engine::Tweens::To([this] { return lineFillAmount_; }, [this](float v) { lineFillAmount_ = v; }, 1.0f, lineTime)
            .SetTarget(this)
            .SetEase(Engine::Ease::Linear));
    if (Engine::UIImage* balloon = chatImage.Get())
        sequence_.Join(Engine::Tweens::Fill(*balloon, 1, fillTime).SetDelay(lineTime).SetEase(Engine::Ease::Linear));
    // The position counts from the start of the sequence, so a preceding hide is included in it.
    // HideMessage then goes through HideIfRead, which waits on if the reading time is not quite
    // over.
    if (data->hideAutomatically) {
        sequence_.InsertCallback(data->TimeReading(), [shown] {
            if (auto message = shown.lock()) HideMessage(message);
        });
    }
}

// Returns the sequence so that ShowMessage can append to it. The fill runs from 0 to 0.05 s and
// the line from 0.05 to 0.1 s.
Engine::Sequence ChatManager::HideNow() {
    if (sequence_.IsActive()) sequence_.Complete();
    sequence_ = Engine::Tweens::NewSequence();
    displaying_ = false;
    if (Engine::UIImage* balloon = chatImage.Get())
        sequence_.Insert(0, Engine::Tweens::Fill(*balloon, 0, kHideFillTime).SetEase(Engine::Ease::Linear));
    sequence_.Insert(kHideFillTime, Engine::Tweens::To([this] { return lineFillAmount_; },
                                                       [this](float v) { lineFillAmount_ = v; }, 0.0f, kHideLineTime)
                                        .SetTarget(this)
                                        .SetEase(Engine::Ease::Linear));
    // The line stays tied to the speaker until it has shrunk. When a show follows, its own
    // callback runs after this one and sets the lines and the origin again.
    sequence_.AppendCallback([this] {
        if (!chatImage || !lineRenderer || !lineRendererBack) return;
        SetLinesEnabled(false);
        lineOrigin_.Reset();
    });
    return sequence_;
}

// Hides only when more than the reading time has passed, otherwise waits for the remainder: with 3
// s to read and 1 s elapsed it waits 2 s. It then checks again, because StartRedingTimer may have
// restarted the clock, which leads to another wait.
void ChatManager::HideIfRead(const std::shared_ptr<ChatData>& data) {
    const float elapsed = timeReading_.TimeElapsed();
    if (data->TimeReading() < elapsed) {
        HideNow();
        return;
    }
    hideTimeout_.Kill();
    std::weak_ptr<ChatData> waiting = data;
    hideTimeout_ = Engine::Tweens::NewSequence();
    hideTimeout_.AppendInterval(data->TimeReading() - elapsed).AppendCallback([this, waiting] {
        if (auto message = waiting.lock()) HideIfRead(message);
    });
    hideTimeout_.SetTarget(this);
}

void ChatManager::SetText(const ChatData& data) {
    const bool stream = data.IsTwitchMessage();
    UseEmoteChat(stream);
    if (stream) {
        if (Engine::TextLabel* label = emoteText.Get()) label->SetText(data.GetMessage().message);
    } else if (Engine::TextLabel* label = text.Get()) {
        label->SetText(data.Message());
    }
}

// The two labels are switched in opposition, so text left in one by an earlier message does not
// show beside the other.
void ChatManager::UseEmoteChat(bool use) {
    if (Engine::TextLabel* label = text.Get()) label->SetEnabled(!use);
    if (Engine::TextLabel* label = emoteText.Get()) label->SetEnabled(use);
}

void ChatManager::StartRedingTimer(float) { timeReading_.Start(); }

void ChatManager::Refresh() {
    if (!currentChat_) return;
    // Runs before SetText, so a handler can change the message and have the new text picked up
    // here.
    if (currentChat_->onLocalizeEvent) currentChat_->onLocalizeEvent();
    SetText(*currentChat_);
    if (currentChat_->IsTwitchMessage()) return;
    if (Engine::UIImage* balloon = chatImage.Get()) balloon->SetFillAmount(0);
    lineFillAmount_ = 0;
    SetLinesEnabled(false);
}

void ChatManager::SetLinesEnabled(bool enabled) {
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(enabled);
    if (Engine::LineRenderer* line = lineRendererBack.Get()) line->SetEnabled(enabled);
}

// Looks for the speaker's sprite in its parents, then on itself, then in its children; a
// PortraitOverride that has a sprite beats them all. When nothing is found the portrait becomes
// empty instead of keeping the previous speaker's.
void ChatManager::SetPortrait(Engine::SceneObject& speaker) {
    Engine::UIImage* portrait = chatPortrait.Get();
    if (!portrait) return;
    Engine::SpriteRef sprite;
    Engine::SpriteRenderer* renderer = speaker.GetComponentInParent<Engine::SpriteRenderer>();
    if (!renderer) renderer = speaker.GetComponent<Engine::SpriteRenderer>();
    if (!renderer) renderer = speaker.GetComponentInChildren<Engine::SpriteRenderer>();
    if (renderer) sprite = renderer->sprite;
    PortraitOverride* override = speaker.GetComponent<PortraitOverride>();
    if (!override) override = speaker.GetComponentInChildren<PortraitOverride>();
    if (override && override->sprite) sprite = override->sprite;
    portrait->sprite = sprite;
}

Engine::Camera* ChatManager::ViewCamera() const {
    if (Engine::Camera* camera = mainCamera_.Get()) return camera;
    return Engine::Camera::Main();
}

// A UI element is converted through the camera to a world point at depth `z`. Without a
// RectTransform or a camera the object's own position is used with only its z replaced, and
// without an object the result is the origin at that depth.
Engine::Vec3 ChatManager::BalloonEnd(float z) const {
    Engine::SceneObject* end = baloonLineInit.Get();
    if (!end) return {0, 0, z};
    Engine::Camera* camera = ViewCamera();
    if (Engine::RectTransform* rect = end->GetComponent<Engine::RectTransform>(); rect && camera)
        return Engine::UIGeometry::LocalToWorldPoint(*camera, *rect, {0, 0}, z);
    Engine::Vec3 p = end->GetTransform().Position();
    p.z = z;
    return p;
}

Engine::CanvasGroup* ChatManager::Contents() {
    if (!contentsLooked_) {
        // Set before the search, so a failed search is not repeated every frame; a group added
        // later is not found.
        contentsLooked_ = true;
        if (Engine::UIImage* balloon = chatImage.Get())
            for (Engine::Transform* child : balloon->GetTransform().Children())
                if (auto* group = child->Owner().GetComponentInChildren<Engine::CanvasGroup>(true)) {
                    contents_ = group;
                    break;
                }
    }
    return contents_.Get();
}

void ChatManager::LateUpdate() {
    if (Engine::CanvasGroup* group = Contents(); group && chatImage) group->SetAlpha(chatImage.Get()->FillAmount());
    Engine::LineRenderer* front = lineRenderer.Get();
    Engine::LineRenderer* back = lineRendererBack.Get();
    if (!front && !back) return;
    Engine::Camera* camera = ViewCamera();
    // Both ends of the line share this depth, one unit from the camera in z, wherever the speaker
    // stands.
    const float depth = camera ? camera->GetTransform().Position().z + 1 : 0;
    const Engine::Vec3 end = BalloonEnd(depth);
    Engine::Vec3 first = end;
    Engine::Vec3 second = end;
    if (Engine::SceneObject* speaker = lineOrigin_.Get()) {
        Engine::Vec3 p = speaker->GetTransform().Position() + kSpeakerOffset;
        p.z = depth;
        // The moving end travels from speaker to balloon: from x 2 to x 6 with a fill of 0.5 it
        // lies at x 4. Without a speaker both points stay at the balloon and the line has no
        // length.
        first = p + (end - p) * lineFillAmount_;
        second = p;
    }
    const float size = camera ? camera->orthographicSize : 0;
    for (Engine::LineRenderer* line : {front, back}) {
        if (!line) continue;
        line->points.resize(2);
        line->points[0] = first;
        line->points[1] = second;
    }
    if (front && camera) front->width = size * initialLineRendererWidth_;
    if (back && camera) back->width = size * initialLineRendererWidthBack_;
}

}  // namespace Brem
