#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class Camera;
class LineRenderer;
class SceneObject;
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// The mini-game's one speech bubble, joined by a line to whoever speaks. One message shows at a
/// time: a new one first hides the old. Every operation is static and does nothing while the
/// scene has no bubble; the bubble that starts last is the one used.
class ChatManager : public Engine::Component {
public:
    /// The line is placed after the camera has moved for the frame.
    static constexpr int ExecutionOrder = 960;

    static constexpr float kShowTime = 0.3f;
    static constexpr float kHideTime = 0.3f;

    Engine::Handle<Engine::LineRenderer> lineRenderer;
    Engine::Handle<Engine::TextLabel> text;

    static void Describe(Engine::TypeBuilder<ChatManager>& t);

    /// Shows the translation of `locKey`, joined to `owner`.
    static void DisplayMessage(std::string_view locKey, Engine::SceneObject* owner);
    /// Shows `message` as it is, joined to `owner`.
    static void DisplayMessageAsText(std::string message, Engine::SceneObject* owner);
    /// Hides the bubble at once (line and speaker) and returns the shrink it starts; an empty
    /// tween without a bubble.
    static Engine::Tween HideMessage();

    static ChatManager* Instance() { return instance_.Get(); }
    bool Displaying() const { return displaying_; }
    Engine::SceneObject* LineTarget() const { return lineTarget_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Show(std::string message, Engine::SceneObject* owner);
    Engine::Tween Hide();
    void SetLineShown(bool shown);

    Engine::Handle<Engine::Camera> camera_;
    bool displaying_ = false;
    Engine::Handle<Engine::SceneObject> lineTarget_;
    Engine::TweenId showId_;
    static inline Engine::Handle<ChatManager> instance_;
};

}  // namespace Proto
