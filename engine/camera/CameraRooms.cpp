/*
 * Chooses the room the camera is held in and moves the view into it. Apply finds the room of the
 * followed point, ChangeRoom records the change and tells the listeners, and Apply then either
 * advances a glide or clamps the followed place. A glide is first only pending, because its
 * starting place is known in Apply and not where the room is changed.
 */
#include "engine/camera/CameraRooms.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"

namespace Engine {

int RoomTransitionListeners::Add(Callback callback) {
    entries_.emplace_back(nextId_, std::move(callback));
    return nextId_++;
}

bool RoomTransitionListeners::Remove(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->first == id) {
            entries_.erase(it);
            return true;
        }
    return false;
}

void RoomTransitionListeners::Raise(int to, int from) const {
    // Iterates over a copy, since a listener that adds or removes entries would invalidate the
    // loop. One removed midway is still called this time.
    const auto snapshot = entries_;
    for (const auto& entry : snapshot)
        if (entry.second) entry.second(to, from);
}

const CameraRoom* CameraRooms::CurrentRoom() const {
    return current_ >= 0 && current_ < static_cast<int>(rooms.size()) ? &rooms[static_cast<size_t>(current_)] : nullptr;
}

int CameraRooms::IndexOf(const std::string& id) const {
    for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].id == id) return static_cast<int>(i);
    return -1;
}

// The pointer goes into `rooms`, so adding or removing rooms can invalidate it.
CameraRoom* CameraRooms::FindRoom(const std::string& id) {
    int i = IndexOf(id);
    return i >= 0 ? &rooms[static_cast<size_t>(i)] : nullptr;
}

const CameraRoom* CameraRooms::FindRoom(const std::string& id) const {
    int i = IndexOf(id);
    return i >= 0 ? &rooms[static_cast<size_t>(i)] : nullptr;
}

void CameraRooms::AddRoom(CameraRoom room) { rooms.push_back(std::move(room)); }

bool CameraRooms::RemoveRoom(const std::string& id) { return RemoveRoomAt(IndexOf(id)); }

bool CameraRooms::RemoveRoomAt(int index) {
    // Also catches the -1 that IndexOf gives for an unknown id.
    if (index < 0 || index >= static_cast<int>(rooms.size())) return false;
    rooms.erase(rooms.begin() + index);
    if (index == current_) {
        current_ = -1;
        transitioning_ = transitionPending_ = false;
    } else if (index < current_) {
        // Keeps pointing at the same room: with room 3 current, removing room 1 makes it room 2.
        --current_;
    }
    return true;
}

bool CameraRooms::EnterRoom(const std::string& id, bool useTransition) {
    return EnterRoomAt(IndexOf(id), useTransition);
}

bool CameraRooms::EnterRoomAt(int index, bool useTransition) {
    if (index < 0 || index >= static_cast<int>(rooms.size())) return false;
    // Marks the first choice as made, so that the next automatic change may glide.
    evaluated_ = true;
    ChangeRoom(index, useTransition);
    return true;
}

void CameraRooms::UpdateCurrentRoom() {
    CameraRig* rig = GetComponent<CameraRig>();
    if (!rig) return;
    CameraRig::FollowPoint p = rig->TargetsPoint();
    Vec2 camera = GetTransform().Position2D();
    Vec2 point{p.horizontal ? p.position.x : camera.x, p.vertical ? p.position.y : camera.y};
    evaluated_ = true;
    ChangeRoom(RoomAt(point), false);
}

void CameraRooms::ChangeRoom(int to, bool useTransition) {
    if (to == current_) {
        // Asking for the current room without a transition cuts a running glide short; asking with
        // one lets it run on.
        if (!useTransition) transitioning_ = transitionPending_ = false;
        return;
    }
    const int from = current_;
    // Into a room with that room's glide; out of every room with the glide of the room left.
    const CameraRoom* by = to >= 0 ? &rooms[static_cast<size_t>(to)] : CurrentRoom();
    current_ = to;
    transitioning_ = false;
    transitionPending_ = useTransition && by && by->transitionDuration > 0;
    if (transitionPending_) {
        // Copied, so that editing or removing the room later does not alter a glide under way.
        transitionDuration_ = by->transitionDuration;
        transitionEase_ = by->transitionEase;
    }
    // Raised last, with the state complete and `by` no longer needed, because a listener may
    // itself change the room or the list.
    startedTransition_.Raise(to, from);
}

int CameraRooms::RoomAt(Vec2 point) const {
    if (const CameraRoom* room = CurrentRoom(); room && room->rect.Contains(point)) return current_;
    for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].rect.Contains(point)) return static_cast<int>(i);
    return -1;
}

Vec2 CameraRooms::ClampToRoom(Vec2 centre, const Rect& room, Vec2 viewSize) {
    auto axis = [](float v, float lo, float hi, float half) {
        // The centre may range between these two: a room from 0 to 20 and a view 8 wide allow 4 to
        // 16. In a room from 0 to 6 they cross (4 and 2), so the middle, 3, is used.
        float a = lo + half, b = hi - half;
        return a <= b ? std::clamp(v, a, b) : (lo + hi) * 0.5f;
    };
    return {axis(centre.x, room.xMin(), room.xMax(), viewSize.x * 0.5f),
            axis(centre.y, room.yMin(), room.yMax(), viewSize.y * 0.5f)};
}

Vec2 CameraRooms::Apply(Vec2 point, Vec2 from, Vec2 desired, Vec2 next, Vec2 viewSize, float dt, bool instant) {
    if (automaticActivation) {
        const int found = RoomAt(point);
        // The room the camera starts in is taken as it is, without a glide.
        const bool glide = evaluated_ && !instant;
        evaluated_ = true;
        ChangeRoom(found, glide);
    } else {
        // With manual rooms the start counts as evaluated too, so switching automatic activation
        // on later can glide.
        evaluated_ = true;
    }
    if (instant) transitioning_ = transitionPending_ = false;
    if (transitionPending_) {
        transitionPending_ = false;
        transitioning_ = true;
        transitionFrom_ = from;
        transitionTime_ = 0;
    }
    const CameraRoom* room = CurrentRoom();
    if (transitioning_) {
        transitionTime_ += std::max(0.0f, dt);
        float t = transitionDuration_ > 0 ? std::min(1.0f, transitionTime_ / transitionDuration_) : 1.0f;
        if (t > 1 - 1e-5f) t = 1;  // frame times that add up to the duration end it
        // Worked out anew each frame, so the glide ends at the target even if it moves meanwhile.
        // It aims at `desired`, not the smoothed `next`, so that the follow's lag is not added to
        // the ease.
        const Vec2 goal = room ? ClampToRoom(desired, room->rect, viewSize) : desired;
        const float k = ApplyEase(transitionEase_, t);
        if (t >= 1) transitioning_ = false;
        return transitionFrom_ + (goal - transitionFrom_) * k;
    }
    return room ? ClampToRoom(next, room->rect, viewSize) : next;
}

}  // namespace Engine
