#pragma once
#include "character/movements/air/AirMovement_JetPack.hpp"

namespace Stridekit {

/// The jetpack as a second jump: it fires only after a fresh press of jump in the air, and
/// while that press is held.
class AirMovement_DoubleJumpJetpack : public AirMovement_JetPack {
public:
    static const MovementInfo& Info();

    bool WantsAirControl() override;
    void LosingControl() override;

    bool Armed() const { return armed; }

protected:
    bool Engaged() override { return armed; }

    bool armed = false;
};

}  // namespace Stridekit
