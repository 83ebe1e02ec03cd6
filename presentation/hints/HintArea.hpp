#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/EnumNames.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

class Chronometer;

/// An invisible area the player is meant to find: when its time runs out before anything the
/// area's requirements accept has entered it, a hint narration shows, once. Reaching it in time
/// switches it off for the rest of the scene.
class HintArea : public TriggerArea {
public:
    /// When the count starts.
    PIXELRUN_NESTED_ENUM(HintAreaStartingAt, int,
        Deactivated = 0,           ///< only through StartCounting() (bound in the scene)
        OnStart = 1,               ///< on the area's first frame
        OnEndInitalCinematic = 2  ///< when the wake-up text is done
    )

    float maxTimeToDisplayHint = 0;
    HintAreaStartingAt startCountingAt = HintAreaStartingAt::Deactivated;
    /// The hint narration's term.
    std::string text;
    /// The count, on scaled game time (made on the first frame).
    std::shared_ptr<Chronometer> chronometer;

    static void Describe(Engine::TypeBuilder<HintArea>& t);

    /// Starts the count from 0.
    void StartCounting();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
