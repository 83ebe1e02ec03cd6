#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/Chronometer.hpp"

namespace Engine {
class Camera;
class CanvasGroup;
class LineRenderer;
class SceneObject;
class TextLabel;
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class ILocalizationService;
}

/// The one speech balloon of the scene: a balloon image on the gameplay canvas with the
/// speaker's portrait and the message, joined to the speaker in the world by a line (a front
/// and a back line renderer). It shows one message at a time; a less important message never
/// replaces a more important one that shows. Every operation is static and does nothing while
/// the scene has no balloon.
///
/// Showing grows the line from the speaker and then fills the balloon; hiding empties both. A
/// message asked to hide before its reading time has passed hides when it has. The balloon's
/// contents (the portrait and the text, under a canvas group below the balloon image) show as
/// far as the balloon is filled, so an empty balloon shows nothing.
class ChatManager : public Engine::Component {
public:
    /// The line is placed after the camera has moved for the frame (the rig at 900, linked
    /// cameras at 920, backgrounds at 950), so it stays on the speaker.
    static constexpr int ExecutionOrder = 960;

    Engine::Handle<Engine::LineRenderer> lineRenderer;
    Engine::Handle<Engine::LineRenderer> lineRendererBack;
    /// The balloon; its fill amount shows and hides it.
    Engine::Handle<Engine::UIImage> chatImage;
    Engine::Handle<Engine::UIImage> chatPortrait;
    Engine::Handle<Engine::TextLabel> text;
    /// Shows the messages of the streaming chat instead of `text`.
    Engine::Handle<Engine::TextLabel> emoteText;
    float readingTimeFactor = 0.15f;
    /// Where the line meets the balloon (a UI element of the balloon).
    Engine::Handle<Engine::SceneObject> baloonLineInit;
    float frontLineOffset = 0;
    /// Seconds of the show: 30 % the line, 70 % the balloon.
    float baloonFillTime = 0.15f;

    static void Describe(Engine::TypeBuilder<ChatManager>& t);
    ~ChatManager() override;

    /// The scene's balloon (nullptr when there is none).
    static ChatManager* Instance();

    // --- static operations ---
    /// Shows a message; the same message again only cancels its pending hide. Ignored without a
    /// speaker, while balloons are disabled, and while a more important message shows.
    static void DisplayMessage(const std::shared_ptr<ChatData>& data);
    /// Hides the message once it has been readable for its reading time; with no message, or
    /// another than the one shown, hides the balloon at once.
    static void HideMessage(const std::shared_ptr<ChatData>& data = nullptr);
    /// Balloons allowed; switching them off hides the balloon at once.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // --- instance operations ---
    void SetText(const ChatData& data);
    void UseEmoteChat(bool use);
    /// Restarts the reading time (the argument is not used).
    void StartRedingTimer(float time);
    /// A language change or the options closed: the message is read again and the balloon
    /// emptied (messages of the streaming chat keep theirs).
    void Refresh();

    // --- state ---
    bool Displaying() const { return displaying_; }
    const std::shared_ptr<ChatData>& CurrentChat() const { return currentChat_; }
    Engine::SceneObject* LineOrigin() const { return lineOrigin_.Get(); }
    float LineFillAmount() const { return lineFillAmount_; }
    float TimeSinceShown() const { return timeReading_.TimeElapsed(); }
    /// A delayed hide waits.
    bool HidePending() const { return hideTimeout_.IsActive(); }
    const Engine::Sequence& CurrentSequence() const { return sequence_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowMessage(const std::shared_ptr<ChatData>& data);
    Engine::Sequence HideNow();
    void HideIfRead(const std::shared_ptr<ChatData>& data);
    void SetLinesEnabled(bool enabled);
    void SetPortrait(Engine::SceneObject& speaker);
    Engine::Vec3 BalloonEnd(float z) const;
    Engine::Camera* ViewCamera() const;
    void Detach();
    Engine::CanvasGroup* Contents();

    bool enabled_ = true;
    bool displaying_ = false;
    Engine::Handle<Engine::SceneObject> lineOrigin_;
    Engine::Handle<Engine::Camera> mainCamera_;
    Engine::Sequence sequence_;
    Engine::Sequence hideTimeout_;
    Chronometer timeReading_{false, false};
    int lastRequester_ = 0;
    std::shared_ptr<ChatData> currentChat_;
    float initialLineRendererWidth_ = 0;
    float initialLineRendererWidthBack_ = 0;
    std::shared_ptr<Services::ILocalizationService> localization_;
    EventToken localizeToken_ = 0;
    float lineFillAmount_ = 0;
    Engine::Handle<Engine::CanvasGroup> contents_;
    bool contentsLooked_ = false;
};

}  // namespace Brem
