#pragma once
#include <cstdint>

#include "engine/Input.hpp"
#include "engine/render/Image.hpp"

namespace Engine {

/// Translation of SDL's input numbering into ours (kept apart from the window so that it can be
/// checked without a display). Arguments are SDL's own values.
class SdlInput {
public:
    /// The key of an SDL key symbol; None for keys we do not know.
    static KeyCode KeyFromSdl(int32_t sdlKeycode);
    /// Our axis number (1-8) of an SDL controller axis; 0 for none.
    static int AxisFromSdl(int sdlAxis);
    /// An SDL controller axis value as -1..1 with up positive, small values (stick rest) as 0.
    static float AxisValueFromSdl(int sdlAxis, int16_t raw);
};

/// A rumble request as SDL takes it: both motors at once, for a number of milliseconds where 0
/// means "until the next request". Ours says "until stopped" with an infinite time, and a time of
/// 0 (or less) means no rumble at all; SDL caps a timed rumble at 65535 ms.
struct RumbleRequest {
    float low = 0;
    float high = 0;
    uint32_t milliseconds = 0;

    static RumbleRequest From(float low, float high, float seconds);
};

/// Where the framebuffer is shown in a window's drawable area: as large as fits, by a whole
/// multiple when the window is at least the picture's size, centred with black bars.
struct Letterbox {
    RectInt destination;  // in the drawable's pixels, from its top left
    float scale = 1;

    static Letterbox Fit(int drawableWidth, int drawableHeight, int frameWidth, int frameHeight);
    /// A drawable pixel position as framebuffer screen coordinates (bottom-left origin, y up).
    Vec2 ToScreen(float x, float y, int frameHeight) const;
};

}  // namespace Engine
