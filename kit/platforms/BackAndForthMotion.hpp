#pragma once

namespace Stridekit {

/// One frame of a platform that runs back and forth along one axis between two extents.
/// A step that would pass the extent ahead is undone and turns the platform, so it turns at its
/// last position short of the extent and never stands beyond it; a platform already at or past
/// the extent ahead turns without moving. Returns true when it turned this frame.
inline bool BackAndForthStep(float& position, float& speed, float lowerExtent, float upperExtent, float frameTime) {
    const bool up = speed > 0;
    if ((up && position >= upperExtent) || (!up && position <= lowerExtent)) {
        speed = -speed;
        return true;
    }
    const float before = position;
    position += speed * frameTime;
    if ((up && position > upperExtent) || (!up && position < lowerExtent)) {
        position = before;
        speed = -speed;
        return true;
    }
    return false;
}

}  // namespace Stridekit
