#pragma once
#include <string>

#include "character/core/BaseMovement.hpp"

namespace Stridekit {

/// The climb family: ladders and ropes. A climb movement is asked only while the character is
/// at a ladder.
class ClimbMovement : public BaseMovement<ClimbMovement> {
public:
    static const MovementInfo& Info() {
        static const MovementInfo info("Climb Movement", "");
        return info;
    }

    virtual bool WantsClimb() { return false; }
    virtual bool DetectLaddersByTag() const { return detectLaddersByTag; }
    virtual void SetDetectLaddersByTag(bool value) { detectLaddersByTag = value; }
    virtual const std::string& LadderLayerOrTagName() const { return ladderLayerOrTagName; }
    virtual void SetLadderLayerOrTagName(std::string value) { ladderLayerOrTagName = std::move(value); }

    bool ShouldDoRotations() const override { return false; }

protected:
    bool detectLaddersByTag = false;
    std::string ladderLayerOrTagName;
};

}  // namespace Stridekit
