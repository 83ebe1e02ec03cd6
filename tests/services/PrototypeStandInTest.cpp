/*
 * Checks that the prototype service wires itself up when it is first looked up. The fixture
 * registers factories for its dependencies, and the lookup runs them and adds one action to the
 * per-frame registry. That registry has to be in the world beforehand, or the lookup fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ContainerTestFixture.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "services/container/ContainerErrors.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/contracts/Pending.hpp"
#include "services/scenes/SceneProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// Until the mini-game exists, its service does what the start-up relies on: it takes the scene
// and input services when it is first looked up and steps through the per-frame registry.
/// An input service that nothing presses.
class IdleInput : public Brem::Services::IInputService {
public:
    bool AnyKeyDown() const override { return false; }
    bool AnyDown() const override { return false; }
    bool GetKeyDown(std::string_view) const override { return false; }
    Brem::Services::KeyboardInputActions KeyboardActions() const override { return {}; }
    Brem::EventToken AddOnKeyboardLayoutChange(std::function<void(const Brem::Services::KeyboardInputActions&)>) override {
        // No handler is kept, so the token stands for nothing and removal reports false.
        return 0;
    }
    bool RemoveOnKeyboardLayoutChange(Brem::EventToken) override { return false; }
};

// Registers the services without building any; the two counters tell how often a factory really
// ran.
class PrototypeStandIn : public ServicesTest::ServicesFixture {
protected:
    PrototypeStandIn() {
        ProvideLog();
        Core::Provide<ISceneService>([this] {
            ++sceneBuilds;
            return std::make_shared<SceneProvider>(SceneFamilyCollection{},
                                                   std::make_shared<Brem::Services::DummyProgressionProvider>(),
                                                   std::make_shared<Brem::Services::DummySessionProvider>());
        });
        Core::Provide<IInputService>([this] {
            ++inputBuilds;
            return std::make_shared<IdleInput>();
        });
        Core::Provide<IPrototypeService>([] { return std::make_shared<Pending::PrototypeProvider>(); });
    }
    int sceneBuilds = 0;
    int inputBuilds = 0;
};

TEST_F(PrototypeStandIn, TakesItsServicesAndStepsEveryFrameFromItsFirstLookup) {
    // The registry must exist before the lookup, because the service joins it while it is being
    // built.
    auto* registry = world->CreateObject("GlobalUpdate")->AddComponent<GlobalUpdate>();
    ASSERT_EQ(registry->ActionCount(), 0u);
    // This single lookup builds the scene and input services too, which takes both counters from 0
    // to 1.
    auto prototype = Core::Get<IPrototypeService>();
    EXPECT_EQ(sceneBuilds, 1);
    EXPECT_EQ(inputBuilds, 1);
    EXPECT_EQ(registry->ActionCount(), 1u);
    EXPECT_FALSE(static_cast<Pending::PrototypeProvider&>(*prototype).Loaded()) << "the main family is current";
    Step(3);
    // The container and the local pointer each keep the service alive; both must let go before its
    // action leaves the registry.
    Core::Reset();
    prototype.reset();
    EXPECT_EQ(registry->ActionCount(), 0u) << "a service that is gone no longer steps";
}

TEST_F(PrototypeStandIn, NeedsTheRegistryOfTheFirstScene) {
    try {
        // No registry was created here, so building fails and the error text carries the cause.
        Core::Get<IPrototypeService>();
        FAIL() << "built without a per-frame registry";
    } catch (const ServiceCreationError& e) {
        EXPECT_NE(std::string(e.what()).find("GlobalUpdate has no live instance"), std::string::npos) << e.what();
    }
}

}  // namespace
