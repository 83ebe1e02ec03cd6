#pragma once
#include <string>

#include "character/core/BaseMovement.hpp"

namespace Stridekit {

/// The wall family: clinging to, sliding down and jumping off walls. The character uses the
/// smallest RequiredColliders of its wall movements as its minimum for wall contact.
class WallMovement : public BaseMovement<WallMovement> {
public:
    static const MovementInfo& Info() {
        static const MovementInfo info("Wall Movement", "");
        return info;
    }

    virtual bool WantsCling() { return false; }
    virtual void DoCling() {}
    virtual bool ClingToAllWalls() const { return clingToAllWalls; }
    virtual void SetClingToAllWalls(bool value) { clingToAllWalls = value; }
    virtual bool DetectWallsByTag() const { return detectWallsByTag; }
    virtual void SetDetectWallsByTag(bool value) { detectWallsByTag = value; }
    virtual const std::string& WallLayerOrTagName() const { return wallLayerOrTagName; }
    virtual void SetWallLayerOrTagName(std::string value) { wallLayerOrTagName = std::move(value); }
    /// Side rays that must touch the wall.
    virtual int RequiredColliders() const { return requiredColliders; }
    virtual void SetRequiredColliders(int value) { requiredColliders = value; }

    bool ShouldDoRotations() const override { return false; }

protected:
    bool clingToAllWalls = false;
    bool detectWallsByTag = false;
    std::string wallLayerOrTagName;
    int requiredColliders = 2;
};

}  // namespace Stridekit
