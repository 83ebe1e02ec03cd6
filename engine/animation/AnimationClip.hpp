#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {
template <class T> class TypeBuilder;

class SceneObject;

/// How a legacy animation state goes on once its clip's time passes the clip's end.
PIXELRUN_ENUM(WrapMode, int,
    Default,       // the Animation component's mode; there Default means the clip's own loop flag
    Once,          // stops at the end and rewinds (the last frame stays shown)
    Loop,          // starts over
    PingPong,      // plays backwards to the start, then forwards again
    ClampForever  // keeps playing, holding the last frame
)

/// A by-name message sent to the animated object when the clip's time passes `time` seconds.
struct AnimationEvent {
    static void Describe(Engine::TypeBuilder<AnimationEvent>& t);

    float time = 0;
    std::string functionName;
};

/// A sprite animation: frames shown one after the other at `frameRate` frames per second.
/// The clip is an asset shared by every animator that plays it.
class AnimationClip : public DataAsset {
public:
    static void Describe(Engine::TypeBuilder<AnimationClip>& t);

    AnimationClip() = default;
    AnimationClip(std::string name, std::vector<SpriteRef> frames, float frameRate = 12.0f, bool loop = true);

    std::string name;
    std::vector<SpriteRef> frames;
    float frameRate = 12.0f;
    /// Whether a state playing the clip starts over at its end (an animator state's loop flag).
    bool loop = true;
    /// The legacy animation's wrap mode for the clip; Default follows `loop`.
    WrapMode wrapMode = WrapMode::Default;
    /// Kept in increasing time order by AddEvent.
    std::vector<AnimationEvent> events;

    /// Seconds the frames take once through; 0 for a clip without frames or frame rate.
    float Length() const;
    int FrameCount() const { return static_cast<int>(frames.size()); }
    /// The frame shown `seconds` into the clip: wrapped when looping, held on the last frame
    /// otherwise; -1 for a clip without frames.
    int FrameIndexAt(float seconds, bool looping) const;
    /// The sprite shown `seconds` into the clip; nullptr for a clip without frames.
    SpriteRef SpriteAt(float seconds, bool looping) const;

    void AddEvent(float time, std::string functionName);

    /// Sends the events whose times lie in (fromSeconds, toSeconds] (and at fromSeconds itself
    /// when `includeStart`), measured on the clip's running time: with `looping` the times repeat
    /// every Length() seconds, so a long step sends each event once per pass. A backwards step
    /// (negative speed) sends the events it passes in the same way.
    void SendEvents(SceneObject& target, double fromSeconds, double toSeconds, bool looping, bool includeStart) const;

private:
    friend void WarnUnreceivedEvent(const AnimationClip&, const SceneObject&, const AnimationEvent&);
    /// Events already reported as having no receiver (reported once per clip).
    mutable std::vector<std::string> unreceived_;
};

using AnimationClipRef = std::shared_ptr<AnimationClip>;

/// A placeholder clip: `frameCount` frames of `width` x `height` pixels in the given colour,
/// each with a one-pixel darker band moving down, so a running animation can be seen.
AnimationClipRef MakePlaceholderClip(std::string name, int frameCount, Color32 color, float frameRate = 8.0f,
                                     bool loop = true, int width = 8, int height = 8);

}  // namespace Engine
