#pragma once
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/Character.hpp"
#include "character/core/EventRecords.hpp"
#include "kit/cameras/FixedZoneCamera.hpp"

namespace Stridekit {

class Character;
class CharacterLoader;

/// How a smooth-centering camera follows on one axis.
struct CameraAxisSettings {
    bool moveOnAxis = true;
    /// The camera's coordinate is the character's.
    bool hardFollow = false;
    /// The dead zone: the camera starts moving once the character is further than this away,
    /// and stops once it is within half of it.
    float minOffsetForMove = 0;
    float acceleration = 0;

    static void Describe(Engine::TypeBuilder<CameraAxisSettings>& t) {
        t.Field("moveOnAxis", &CameraAxisSettings::moveOnAxis)
            .Field("hardFollow", &CameraAxisSettings::hardFollow)
            .Field("minOffsetForMove", &CameraAxisSettings::minOffsetForMove)
            .Field("acceleration", &CameraAxisSettings::acceleration);
    }
};

/// A fixed-zone camera that also follows its character inside the current zone's bounds, per
/// axis with a dead zone and a step that grows or shrinks by at most 1 + acceleration / 8 per
/// frame, so a sudden jump of the character never makes the camera jump.
class SmoothCenteringZoneCamera : public FixedZoneCamera {
public:
    /// After the game's movements, so it follows where they put the character this frame.
    static constexpr int ExecutionOrder = 900;
    static constexpr float SmoothingFactor = 1.125f;
    static constexpr float MAX_SPEED_FOR_STILL = 0.4f;

    CameraAxisSettings xAxis;
    CameraAxisSettings yAxis;
    Engine::Handle<Character> character;
    bool freezePlayerDuringTransition = false;
    bool snapOnRespawn = false;
    bool movingInX = false;
    bool movingInY = false;
    std::vector<Engine::Handle<CharacterLoader>> characterLoaders;
    float distanceMovedLastFrameX = 0;
    float distanceMovedLastFrameY = 0;
    float actualSmoothingFactorX = 1;
    float actualSmoothingFactorY = 1;

    void Init() override;
    void ChangeZone(CameraZone* zone) override;
    void DoDestroy() override;
    void ZoneHasBeenChanged(Engine::Transform& transform, Engine::Vec3 position) override;
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);
    virtual void HandleRespawned(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<SmoothCenteringZoneCamera>& t) {
        t.Field("xAxis", &SmoothCenteringZoneCamera::xAxis)
            .Field("yAxis", &SmoothCenteringZoneCamera::yAxis)
            .Field("character", &SmoothCenteringZoneCamera::character)
            .Field("freezePlayerDuringTransition", &SmoothCenteringZoneCamera::freezePlayerDuringTransition)
            .Field("snapOnRespawn", &SmoothCenteringZoneCamera::snapOnRespawn);
    }

protected:
    void LateUpdate() override;

private:
    /// One axis's step; returns the new coordinate.
    float FollowAxis(const CameraAxisSettings& axis, float camera, float target, bool& moving, float& lastStep,
                     float smoothing);
    void LimitToBounds();
    void SnapToCharacter();
    void ListenToRespawn();

    std::vector<std::pair<Engine::Handle<CharacterLoader>, int>> loadedIds_;
    Engine::Handle<Character> respawnCharacter_;
    int respawnedId_ = 0;
    Engine::Handle<Character> frozen_;
};

}  // namespace Stridekit
