#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/TimeDomain.hpp"

namespace Engine {

/// How a tween with several loops plays each loop after the first.
PIXELRUN_ENUM(LoopType, uint8_t,
    Restart,      // from the start again
    Yoyo,         // every second loop backwards, from the end to the start
    Incremental  // from where the last loop ended, by the same change again
)

/// The line a path tween follows through its points.
PIXELRUN_ENUM(PathType, uint8_t,
    Linear,      // straight segments from point to point
    CatmullRom  // a smooth curve through every point
)

/// Whether a path moves in depth too. SideScroller2D keeps the object's own z and measures and
/// faces in the screen plane; Full3D follows the points' z as well. Either way a path that
/// orients its object turns it about z (the only rotation of our transforms).
PIXELRUN_ENUM(PathMode, uint8_t, Full3D, SideScroller2D)

/// How a rotation tween to an absolute angle turns.
PIXELRUN_ENUM(RotateMode, uint8_t,
    Shortest,  // the short way round (at most half a turn)
    Literal   // through every degree between the two numbers (720 turns twice)
)

/// Up to four numbers that a tween drives: a float (x), a 2D or 3D vector, or a colour (r, g,
/// b, a). Tweens interpolate them channel by channel.
struct TweenValue {
    float v[4]{0, 0, 0, 0};

    constexpr TweenValue() = default;
    constexpr TweenValue(float x, float y = 0, float z = 0, float w = 0) : v{x, y, z, w} {}
    constexpr TweenValue(Vec2 p) : v{p.x, p.y, 0, 0} {}
    constexpr TweenValue(Vec3 p) : v{p.x, p.y, p.z, 0} {}
    constexpr TweenValue(Color c) : v{c.r, c.g, c.b, c.a} {}

    constexpr float Float() const { return v[0]; }
    constexpr Vec2 ToVec2() const { return {v[0], v[1]}; }
    constexpr Vec3 ToVec3() const { return {v[0], v[1], v[2]}; }
    constexpr Color ToColor() const { return {v[0], v[1], v[2], v[3]}; }
    constexpr float& operator[](int i) { return v[i]; }
    constexpr float operator[](int i) const { return v[i]; }
};

/// Channels of a TweenValue that a tween writes (the others keep the target's own values):
/// a move along x alone, the alpha of a colour.
enum TweenChannelMask : uint8_t {
    kChannelX = 1,
    kChannelY = 2,
    kChannelZ = 4,
    kChannelW = 8,
    kChannelAlpha = kChannelW,
    kChannelsAll = 15,
};

/// What names a tween for the kill, complete and look-up calls: a number, a text, or the
/// address of something (an object, a renderer) used only as a name, never read through.
class TweenId {
public:
    enum class Kind : uint8_t { None, Number, Text, Address };

    TweenId() = default;
    TweenId(int64_t number) : kind_(Kind::Number), number_(number) {}
    TweenId(int number) : TweenId(static_cast<int64_t>(number)) {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenId(const char* text) : TweenId(std::string_view(text ? text : "")) {}
    TweenId(const std::string& text) : TweenId(std::string_view(text)) {}
    TweenId(const void* address) : kind_(address ? Kind::Address : Kind::None), address_(address) {}

    Kind GetKind() const { return kind_; }
    bool IsSet() const { return kind_ != Kind::None; }
    bool operator==(const TweenId& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::None: return true;
            case Kind::Number: return number_ == o.number_;
            case Kind::Text: return text_ == o.text_;
            case Kind::Address: return address_ == o.address_;
        }
        return false;
    }
    /// Replaces this id by another, reusing the text's storage.
    void Assign(const TweenId& o) {
        kind_ = o.kind_;
        number_ = o.number_;
        address_ = o.address_;
        text_.assign(o.text_);
    }
    void Clear() {
        kind_ = Kind::None;
        text_.clear();
    }

private:
    Kind kind_ = Kind::None;
    int64_t number_ = 0;
    std::string text_;
    const void* address_ = nullptr;
};

}  // namespace Engine
