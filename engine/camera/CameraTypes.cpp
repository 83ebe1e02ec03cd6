/*
 * Ties the camera components and their data records to the type registry. RegisterCameraTypes
 * enters each type under a text name, and each type's Describe gives a TypeBuilder its fields as
 * pairs of a text key and a member pointer. The keys are separate from the C++ names: renaming a
 * member in code leaves the data format alone, while changing a key breaks the match with data
 * written under the old one. A member without a key here is not part of that data.
 */
#include "engine/camera/CameraTypes.hpp"

#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "engine/camera/CameraLink.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

// The blend members have no keys because they are running state of the rig. A target built from
// data starts from their defaults: full weight and not leaving.
void CameraTarget::Describe(TypeBuilder<CameraTarget>& t) {
    t.Field("target", &CameraTarget::target)
        .Field("horizontalInfluence", &CameraTarget::horizontalInfluence)
        .Field("verticalInfluence", &CameraTarget::verticalInfluence)
        .Field("offset", &CameraTarget::offset);
}

void CameraRoom::Describe(TypeBuilder<CameraRoom>& t) {
    t.Field("id", &CameraRoom::id)
        .Field("rect", &CameraRoom::rect)
        .Field("transitionDuration", &CameraRoom::transitionDuration);
}

// No limits are applied here, so out-of-range values reach the preset as they are. CameraShaker
// bounds them when a shake runs: a negative duration becomes 0, randomness is held to 0 to 180 and
// smoothness to 0 to 1.
void ShakePreset::Describe(TypeBuilder<ShakePreset>& t) {
    t.Field("name", &ShakePreset::name)
        .Field("strength", &ShakePreset::strength)
        .Field("duration", &ShakePreset::duration)
        .Field("vibrato", &ShakePreset::vibrato)
        .Field("randomness", &ShakePreset::randomness)
        .Field("smoothness", &ShakePreset::smoothness)
        .Field("time", &ShakePreset::time);
}

void CameraRig::Describe(TypeBuilder<CameraRig>& t) {
    t.Field("initialTargets", &CameraRig::initialTargets)
        .Field("followHorizontal", &CameraRig::followHorizontal)
        .Field("followVertical", &CameraRig::followVertical)
        .Field("horizontalSmoothness", &CameraRig::horizontalSmoothness)
        .Field("verticalSmoothness", &CameraRig::verticalSmoothness)
        .Field("offset", &CameraRig::offset)
        .Field("snapToPixels", &CameraRig::snapToPixels)
        .Field("time", &CameraRig::time);
}

void CameraRooms::Describe(TypeBuilder<CameraRooms>& t) {
    t.Field("rooms", &CameraRooms::rooms).Field("automaticActivation", &CameraRooms::automaticActivation);
}

// Each side pairs a use flag with its own value, so the four sides are described independently of
// each other.
void CameraBoundaries::Describe(TypeBuilder<CameraBoundaries>& t) {
    t.Field("useLeftBoundary", &CameraBoundaries::useLeftBoundary)
        .Field("leftBoundary", &CameraBoundaries::leftBoundary)
        .Field("useRightBoundary", &CameraBoundaries::useRightBoundary)
        .Field("rightBoundary", &CameraBoundaries::rightBoundary)
        .Field("useTopBoundary", &CameraBoundaries::useTopBoundary)
        .Field("topBoundary", &CameraBoundaries::topBoundary)
        .Field("useBottomBoundary", &CameraBoundaries::useBottomBoundary)
        .Field("bottomBoundary", &CameraBoundaries::bottomBoundary);
}

// The completed callback and the random source are functions, so code has to set them. Running
// shakes and their offset are not described either.
void CameraShaker::Describe(TypeBuilder<CameraShaker>& t) { t.Field("presets", &CameraShaker::presets); }

// The three callbacks have no keys and must be connected in code. startClosed takes effect through
// Awake, so changing it later does not move the cover.
void ScreenTransition::Describe(TypeBuilder<ScreenTransition>& t) {
    t.Field("style", &ScreenTransition::style)
        .Field("color", &ScreenTransition::color)
        .Field("durationExit", &ScreenTransition::durationExit)
        .Field("durationEnter", &ScreenTransition::durationEnter)
        .Field("delayExit", &ScreenTransition::delayExit)
        .Field("delayEnter", &ScreenTransition::delayEnter)
        .Field("time", &ScreenTransition::time)
        .Field("startClosed", &ScreenTransition::startClosed);
}

void CameraLetterbox::Describe(TypeBuilder<CameraLetterbox>& t) {
    t.Field("amount", &CameraLetterbox::amount)
        .Field("color", &CameraLetterbox::color)
        .Field("time", &CameraLetterbox::time);
}

void CameraLink::Describe(TypeBuilder<CameraLink>& t) { t.Field("targetCamera", &CameraLink::targetCamera); }

// Records are plain structs that other types hold, as CameraShaker holds its presets, while
// components sit on scene objects; hence the two kinds of call. A new camera type needs its
// Describe and a line here.
void RegisterCameraTypes() {
    TypeRegistry::Record<CameraTarget>("CameraTarget");
    TypeRegistry::Record<CameraRoom>("CameraRoom");
    TypeRegistry::Record<ShakePreset>("ShakePreset");
    TypeRegistry::Component<CameraRig>("CameraRig");
    TypeRegistry::Component<CameraRooms>("CameraRooms");
    TypeRegistry::Component<CameraBoundaries>("CameraBoundaries");
    TypeRegistry::Component<CameraShaker>("CameraShaker");
    TypeRegistry::Component<ScreenTransition>("ScreenTransition");
    TypeRegistry::Component<CameraLetterbox>("CameraLetterbox");
    TypeRegistry::Component<CameraLink>("CameraLink");
}

}  // namespace Engine
