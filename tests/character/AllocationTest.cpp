// Steady-state frames of the character layer make no heap allocation: the shared counter is armed
// around the stretch each test measures.
#include <gtest/gtest.h>

#include "character/core/AnimationState.hpp"
#include "character/core/Platform.hpp"
#include "character/input/BufferedInput.hpp"
#include "character/input/MultiInput.hpp"
#include "character/input/RemapInputWrapper.hpp"
#include "character/input/StandardInput.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/inputmap/InputMap.hpp"
#include "fakes/CharacterRig.hpp"
#include "fakes/FakeInput.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineFixture.hpp"

using TestSupport::AllocationCounter;

using namespace Stridekit;
using namespace CharacterTests;

namespace {

// The hook ignores its arguments and gives the same answer for every collision, so the override
// itself adds no work to the counted stretch.
class CarryingPlatform : public Platform {
public:
    bool CustomCollide(PlatformCollisionArgs&) override { return true; }
};

class SteadyStateAllocation : public TestSupport::EngineFixture {
protected:
    // The data path is static application state that outlives a test, so the destructor sets it to
    // an empty value again and later tests don't inherit this directory.
    SteadyStateAllocation() { Engine::Application::SetPersistentDataPath(TempDir()); }
    ~SteadyStateAllocation() override { Engine::Application::SetPersistentDataPath({}); }
};

// The probe below does one frame's worth of character work by hand, with the counter switched on
// only inside its callback. What the engine does in the rest of a step is therefore not counted.
TEST_F(SteadyStateAllocation, CollisionPassesAndInputReadsAllocateNothing) {
    world->AddSystem<Engine::InputSystem>();
    // The mask is 17, bits 0 and 4, so the passes also look at the wall that is put on layer 4
    // below.
    CharacterRig rig = CharacterRig::Make(*world, {0, 0.3f}, 1 | (1 << 4));
    MakeFloor(*world, 0.0f);
    MakeBox(*world, {0.95f, 1}, {1, 4}, 4);  // a wall on another layer, touching the right side
    Engine::BoxCollider2D* ledge = MakeBox(*world, {-1.5f, 0.0f}, {1, 0.5f});  // a step the feet reach
    auto* carrier = ledge->Owner().AddComponent<CarryingPlatform>();
    carrier->friction = 0.3f;
    int carried = 0;

    // The inputs form a chain: the character reads the buffered input, which reads the multi
    // input, which reads the keys. One read by the probe thus goes through all three wrappers.
    auto* keys = world->CreateObject("Keys")->AddComponent<StandardInput>();
    keys->inputData.actionButtons = {Engine::KeyCode::C};
    auto* multi = world->CreateObject("Multi")->AddComponent<MultiInput>();
    multi->inputs.emplace_back(keys);
    auto* buffered = world->CreateObject("Buffered")->AddComponent<BufferedInput>();
    buffered->input = multi;
    rig.character->input = buffered;

    int raised = 0;
    // The handler turns the state into text and adds up the lengths, so a total above zero shows
    // both that the event arrived and that the name lookup ran inside the counted stretch.
    rig.character->ChangeAnimationState.Add([&](Engine::Component&, const AnimationEventArgs& a) {
        raised += static_cast<int>(AsString(a.State()).size());
    });
    // The record and the override string are built once, out here, and reused in each frame;
    // building them in the probe would put their construction under the counter.
    AnimationEventArgs record;
    const std::string overrideName = "Override";

    auto* driver = world->CreateObject("Driver")->AddComponent<FrameProbe>();
    bool armed = false;
    int frame = 0;
    driver->onUpdate = [&] {
        // During warm-up armed is false, so the same work runs uncounted; the callback has no
        // separate warm-up path that could hide a first-time allocation.
        AllocationCounter::counting = armed;
        ++frame;
        // The direction flips every 20 frames: frames 20 to 39 go left, 40 to 59 go right. Both
        // the wall side and the ledge side get visited while counting.
        rig.character->SetVelocityX(frame % 40 < 20 ? 3.0f : -3.0f);
        rig.character->Translate(rig.character->Velocity().x * dt, 0, false);  // what a walking movement does
        rig.character->DoBaseCollisions(RaycastType::ALL);
        if (rig.character->ParentPlatform() == carrier) ++carried;
        Input* in = rig.character->GetInput();
        // The volatile sink keeps the compiler from dropping reads whose results nothing else
        // uses.
        volatile float sink = in->HorizontalAxis() + static_cast<float>(in->JumpButton() == ButtonState::DOWN) +
                              static_cast<float>(in->ActionButton() == ButtonState::HELD) +
                              static_cast<float>(in->VerticalAxisState() == ButtonState::UP);
        (void)sink;
        // Odd frames publish WALK and even ones IDLE_BALANCE, so the record is rewritten with a
        // different state each time instead of repeating one.
        record.UpdateAnimationEventArgs(frame % 2 ? AnimationState::WALK : AnimationState::IDLE_BALANCE,
                                        AnimationState::IDLE, &overrideName, 1);
        rig.character->ChangeAnimationState.Raise(*rig.character, record);
        // Must stay the last statement of the callback, or the remainder of the engine's step
        // would be counted too.
        AllocationCounter::counting = false;
    };
    // Warm up: the physics scratch space and the engine's own lists reach their sizes.
    for (int i = 0; i < 60; ++i) {
        // The key is down for five frames out of ten, so presses, holds and releases all occur
        // before counting starts and again while it runs.
        if (i % 10 == 0) Engine::Input::Script().PressKey(Engine::KeyCode::Z);
        if (i % 10 == 5) Engine::Input::Script().ReleaseKey(Engine::KeyCode::Z);
        Step();
    }
    // Clearing the count here leaves only the 100 armed frames in the total.
    AllocationCounter::allocations = 0;
    armed = true;
    for (int i = 0; i < 100; ++i) {
        if (i % 10 == 0) Engine::Input::Script().PressKey(Engine::KeyCode::Z);
        if (i % 10 == 5) Engine::Input::Script().ReleaseKey(Engine::KeyCode::Z);
        Step();
    }
    armed = false;
    EXPECT_EQ(AllocationCounter::allocations, 0u);
    // A zero count would also come from a probe that did nothing, so these checks demand that
    // events were raised, the platform carried the character and it stood on the ground.
    EXPECT_GT(raised, 0);
    EXPECT_GT(carried, 0) << "the character rode the platform";
    EXPECT_TRUE(rig.character->Grounded()) << "the passes did real work";
}

TEST_F(SteadyStateAllocation, InputMapFramesAndWrapperReadsAllocateNothing) {
    world->AddSystem<Engine::InputSystem>();
    Engine::InputMap& map = world->AddSystem<Engine::InputMapSystem>()->Map();
    Engine::InputMapData data;
    data.actions = {{0, "MoveHorizontal", Engine::InputActionType::Axis}, {1, "Jump", Engine::InputActionType::Button}};
    // Two keys share one axis action: the right arrow keeps the default pole and the left arrow
    // contributes negatively. The pad feeds the same two actions through axis 1 and button 0, so
    // both device kinds are evaluated in a frame.
    Engine::ControllerMapData keys;
    keys.elements.resize(3);
    keys.elements[0].action = keys.elements[1].action = "MoveHorizontal";
    keys.elements[0].key = "RightArrow";
    keys.elements[1].key = "LeftArrow";
    keys.elements[1].axisContribution = Engine::AxisPole::Negative;
    keys.elements[2].action = "Jump";
    keys.elements[2].key = "Z";
    Engine::ControllerMapData pad;
    pad.controllerType = Engine::ControllerType::Joystick;
    pad.elements.resize(2);
    pad.elements[0].action = "MoveHorizontal";
    pad.elements[0].axis = 1;
    pad.elements[1].action = "Jump";
    pad.elements[1].button = 0;
    data.players.resize(1);
    data.players[0].maps = {keys, pad};
    // The map is configured from the finished data, outside the counted stretch, since building
    // bindings from names may allocate.
    map.Configure(data);
    auto* wrapper = world->CreateObject("Wrapper")->AddComponent<Wrappers::RemapInputWrapper>();
    Engine::Input::Script().ConnectJoystick(0);

    auto* driver = world->CreateObject("Driver")->AddComponent<FrameProbe>();
    bool armed = false;
    int seen = 0;
    driver->onUpdate = [&] {
        AllocationCounter::counting = armed;
        map.Update();  // the map's own frame step, counted here (the raw input's queue is not ours)
        // Summing the results uses every read and gives the final check something that stays at
        // zero if no input gets through.
        seen += static_cast<int>(wrapper->JumpButton()) + wrapper->HorizontalAxisDigital() +
                static_cast<int>(wrapper->AnyKey());
        AllocationCounter::counting = false;
    };
    // In each ten frames Z is held for frames 0 to 4, the pad button for 5 and 6, and the pad axis
    // sits at 0.5 for 0 to 6; frames 7 to 9 are idle. Jump thus passes from keyboard to pad
    // without a gap.
    auto feed = [](int i) {
        if (i % 10 == 0) Engine::Input::Script().PressKey(Engine::KeyCode::Z).SetJoystickAxis(0, 1, 0.5f);
        if (i % 10 == 5) Engine::Input::Script().ReleaseKey(Engine::KeyCode::Z).PressJoystickButton(0, 0);
        if (i % 10 == 7) Engine::Input::Script().ReleaseJoystickButton(0, 0).SetJoystickAxis(0, 1, 0);
    };
    for (int i = 0; i < 30; ++i) {
        feed(i);
        Step();
    }
    AllocationCounter::allocations = 0;
    armed = true;
    for (int i = 0; i < 100; ++i) {
        feed(i);
        Step();
    }
    armed = false;
    EXPECT_EQ(AllocationCounter::allocations, 0u);
    EXPECT_GT(seen, 0) << "the reads saw the input";
}

/// Counts only what the characters' own frame does: armed just before them, disarmed after.
class ArmCounter : public Engine::Component {
public:
    // With -1 here and 1 in DisarmCounter, the two updates enclose those of components whose order
    // lies between them.
    static constexpr int ExecutionOrder = -1;
    bool* armed = nullptr;

protected:
    // A null pointer counts as not armed, which covers the time between adding the component and
    // setting the field.
    void Update() override { AllocationCounter::counting = armed && *armed; }
};
class DisarmCounter : public Engine::Component {
public:
    static constexpr int ExecutionOrder = 1;

protected:
    void Update() override { AllocationCounter::counting = false; }
};

TEST_F(SteadyStateAllocation, AWalkingAndJumpingCharactersFrameAllocatesNothing) {
    FlatFloor(*world);
    PlayableCharacter hero = PlayableCharacter::Make(*world, {0, 0});
    hero.Record();
    // Room for 64 entries is reserved up front, so that recording states during the counted frames
    // does not make the vector grow and fail the test by itself.
    hero.published.reserve(64);
    bool armed = false;
    world->CreateObject("Arm")->AddComponent<ArmCounter>()->armed = &armed;
    world->CreateObject("Disarm")->AddComponent<DisarmCounter>();
    hero.input->horizontalDigital = 1;
    // Jump is down for one frame in 40: twice in the 80 warm-up frames (0 and 40) and three times
    // in the 100 counted ones (0, 40 and 80).
    auto feed = [&](int i) { hero.input->jump = i % 40 == 0 ? ButtonState::DOWN : ButtonState::NONE; };
    for (int i = 0; i < 80; ++i) {  // every path once, so that lazily made things exist
        feed(i);
        Step();
    }
    AllocationCounter::allocations = 0;
    armed = true;
    for (int i = 0; i < 100; ++i) {
        feed(i);
        Step();
    }
    armed = false;
    AllocationCounter::counting = false;
    EXPECT_EQ(AllocationCounter::allocations, 0u);
    EXPECT_GT(hero.published.size(), 2u) << "the character walked and jumped";
}

// The control for the tests above: they expect zero, which a counter that never counts would also
// give. One deliberate allocation must show up as exactly one.
TEST_F(SteadyStateAllocation, CounterSeesAnAllocation) {
    AllocationCounter::allocations = 0;
    AllocationCounter::counting = true;
    // Kept in a volatile so that an optimizing compiler cannot drop the new/delete pair.
    int* volatile kept = new int(3);
    AllocationCounter::counting = false;
    delete kept;
    EXPECT_EQ(AllocationCounter::allocations, 1u);
}

}  // namespace
