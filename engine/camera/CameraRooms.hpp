#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/camera/CameraTypes.hpp"

namespace Engine {

/// Listeners of a room change: called with the index of the room the camera moves into and of
/// the room it leaves (-1 for none). Listeners may be added or removed while being called; the
/// change takes effect from the next call.
class RoomTransitionListeners {
public:
    using Callback = std::function<void(int to, int from)>;
    /// Returns an id for Remove (never 0).
    int Add(Callback callback);
    bool Remove(int id);
    size_t Count() const { return entries_.size(); }
    void Raise(int to, int from) const;

private:
    std::vector<std::pair<int, Callback>> entries_;
    int nextId_ = 1;
};

/// The camera rig's rooms: while the followed point is inside a room, the view stays inside
/// that room (a room smaller than the view holds the view at its centre). When the point moves
/// into another room, or out of every room, the camera glides there over the room's transition
/// time; the move into no room takes the transition of the room left. The first room found when
/// the rig starts is taken without a glide.
///
/// Every change of the current room (with or without a glide) raises StartedTransition once with
/// (to, from), -1 standing for no room. While the followed point is in two overlapping rooms
/// the current one is kept. Disabled, the rooms neither hold the camera nor follow the point.
class CameraRooms : public Component {
public:
    std::vector<CameraRoom> rooms;
    /// When off, the rooms no longer follow the point: the current room changes only through
    /// EnterRoom (a cinematic or a teleport places the camera in a room of its choice).
    bool automaticActivation = true;

    RoomTransitionListeners& StartedTransition() { return startedTransition_; }

    /// Index of the current room in `rooms`, -1 when none.
    int CurrentRoomIndex() const { return current_; }
    const CameraRoom* CurrentRoom() const;
    int IndexOf(const std::string& id) const;
    CameraRoom* FindRoom(const std::string& id);
    const CameraRoom* FindRoom(const std::string& id) const;
    /// True while the camera glides into the current room.
    bool InTransition() const { return transitioning_ || transitionPending_; }

    void AddRoom(CameraRoom room);
    /// Removes the first room with that id (or at that index); the current room's index follows
    /// the list, and removing the current room leaves the camera in no room. False when there
    /// was no such room.
    bool RemoveRoom(const std::string& id);
    bool RemoveRoomAt(int index);

    /// Makes the room the current one, gliding there (`useTransition`) or at once. False, and
    /// nothing changes, when there is no such room.
    bool EnterRoom(const std::string& id, bool useTransition);
    bool EnterRoomAt(int index, bool useTransition);
    /// Finds the room of the rig's followed point now and makes it current without a glide.
    void UpdateCurrentRoom();

    /// The view's centre `centre` moved inside `room` for a view of `viewSize` world units.
    static Vec2 ClampToRoom(Vec2 centre, const Rect& room, Vec2 viewSize);
    /// The first room (in list order) holding `point`, the current room first; -1 when none.
    int RoomAt(Vec2 point) const;

    /// Used by the rig once a frame: `point` is the followed point, `from` where the camera is,
    /// `desired` where the follow wants it and `next` where the follow puts it this frame.
    /// Returns the camera's place in its room. `instant`: no glide (the rig is being reset).
    Vec2 Apply(Vec2 point, Vec2 from, Vec2 desired, Vec2 next, Vec2 viewSize, float dt, bool instant);

    static void Describe(TypeBuilder<CameraRooms>& t);

private:
    void ChangeRoom(int to, bool useTransition);

    RoomTransitionListeners startedTransition_;
    int current_ = -1;
    bool evaluated_ = false;
    bool transitionPending_ = false;
    bool transitioning_ = false;
    Vec2 transitionFrom_{};
    float transitionTime_ = 0;
    float transitionDuration_ = 0;
    EaseFunction transitionEase_;
};

}  // namespace Engine
