/*
 * Checks the service container and the type names used in its messages. A service is registered
 * under a type and an id, either with a creation function, whose object is kept and shared, or
 * with a factory, which makes a new object for each lookup. Registering builds nothing; the first
 * Get does, and failures come out of it as different errors depending on whether creation failed,
 * the type was wrong or nothing was registered. A lookup that finds nothing also depends on the
 * active scene, because outside the first scene it asks for that scene to be loaded. The tests at
 * the end check how a qualified C++ name is split into the dotted and plus-joined forms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContainerTestFixture.hpp"
#include "services/container/Core.hpp"
#include "services/container/TypeName.hpp"

namespace Brem::Services {
// Service types named as the system names its own, for the texts that carry full type names.
struct ContainerProbe {
    // Tells objects of this type apart: the counting creator numbers them in the order they were
    // made.
    int serial = 0;
};
// No test registers this type, so looking it up is how the missing path is reached.
struct ContainerMissing {};
struct ContainerOther {};
// Used for a service whose creation looks up the same service.
struct ContainerCycle {};

// A namespace declared next to its types, and one that is not: its part of a name reads as an
// owning type.
namespace Declared {
// Constructing this object makes the namespace known to the name table. The types below it then
// get a dot after "Declared", where an undeclared namespace would get a plus.
inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services::Declared"};
struct Owner {
    struct Record {};
};
}  // namespace Declared
namespace Undeclared {
// Has the same shape as the declared case but without the declaration, so the two names can be
// compared.
struct Record {};
}  // namespace Undeclared
}  // namespace Brem::Services

namespace {

using namespace Brem;
using Brem::Services::ContainerCycle;
using Brem::Services::ContainerMissing;
using Brem::Services::ContainerOther;
using Brem::Services::ContainerProbe;
using Engine::ConsoleLevel;

class ContainerTest : public ServicesTest::ServicesFixture {
protected:
    // Number of objects made by the counting creator; it is also the source of their serials.
    int made = 0;
    // Returns a function that shares the fixture's counter. Registering it twice continues the
    // same count, so the serials 1 and 2 show which registration made an object.
    std::function<std::shared_ptr<ContainerProbe>()> Counting() {
        return [this] {
            auto p = std::make_shared<ContainerProbe>();
            p->serial = ++made;
            return p;
        };
    }
    // Build list "First", "Second"; the world starts in the given one.
    void StartIn(const std::string& scene) {
        // The order of these calls matters: "First" gets build index 0, which is what the
        // container treats as the first scene, whatever scene the test starts in.
        AddScene("First", [](Engine::World&) {});
        AddScene("Second", [](Engine::World&) {});
        world->LoadSceneImmediate(scene);
    }
};

TEST_F(ContainerTest, LookupsShareOneObjectBuiltOnce) {
    Core::Provide<ContainerProbe>(Counting());
    EXPECT_EQ(made, 0) << "registering builds nothing";
    auto a = Core::Get<ContainerProbe>();
    auto b = Core::Get<ContainerProbe>();
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(made, 1);
    // "base" is the id used when a lookup or registration names none.
    EXPECT_TRUE(Core::Container().IsBuilt(TypeOf<ContainerProbe>(), "base"));
}

TEST_F(ContainerTest, FactoryMakesANewObjectEachTimeUntilACreationFunctionReplacesIt) {
    int factoryCalls = 0;
    // A factory registration keeps no object, so two lookups mean two calls and two different
    // objects.
    Core::ProvideFactory<ContainerProbe>([&] {
        ++factoryCalls;
        return std::make_shared<ContainerProbe>();
    });
    auto a = Core::Get<ContainerProbe>();
    auto b = Core::Get<ContainerProbe>();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(factoryCalls, 2);

    // Uses the same type and id, so it takes the factory's place. The registration count stays at
    // 1 and the factory is not called again.
    Core::Provide<ContainerProbe>(Counting());
    auto c = Core::Get<ContainerProbe>();
    auto d = Core::Get<ContainerProbe>();
    EXPECT_EQ(c.get(), d.get());
    EXPECT_EQ(factoryCalls, 2) << "the factory was removed";
    EXPECT_EQ(Core::Container().RegistrationCount(), 1u);
}

TEST_F(ContainerTest, CreationFunctionReplacedByAFactoryDropsItsObject) {
    Core::Provide<ContainerProbe>(Counting());
    // Keeping this pointer holds the old object alive, so a new one can't reuse its address and
    // the comparison below is meaningful.
    auto single = Core::Get<ContainerProbe>();
    Core::ProvideFactory<ContainerProbe>([] { return std::make_shared<ContainerProbe>(); });
    // The kept object goes with its registration; if it stayed, lookups would go on returning it
    // instead of calling the factory.
    EXPECT_FALSE(Core::Container().IsBuilt(TypeOf<ContainerProbe>(), "base"));
    EXPECT_NE(Core::Get<ContainerProbe>().get(), single.get());
}

TEST_F(ContainerTest, RegisteringAgainRaisesReplacedThenProvidedAndBuildsAnew) {
    std::vector<std::string> raised;
    // The id arrives as a view, so it is copied into a string before it is stored.
    Core::Container().OnClassReplaced.Add(
        [&](ServiceType t, std::string_view id) { raised.push_back("replaced " + t.Name() + " " + std::string(id)); });
    Core::Container().OnClassProvided.Add(
        [&](ServiceType t, std::string_view id) { raised.push_back("provided " + t.Name() + " " + std::string(id)); });

    Core::Provide<ContainerProbe>(Counting());
    auto old = Core::Get<ContainerProbe>();
    // Drops the event of the first registration, so the list holds only what registering again
    // raises.
    raised.clear();
    Core::Provide<ContainerProbe>(Counting());
    EXPECT_EQ(raised, (std::vector<std::string>{"replaced ContainerProbe base", "provided ContainerProbe base"}));

    auto fresh = Core::Get<ContainerProbe>();
    // The old object is still held here, so the two addresses can differ only if a new object was
    // built.
    EXPECT_NE(fresh.get(), old.get());
    EXPECT_EQ(old->serial, 1) << "the old holder keeps using its object";
    EXPECT_EQ(fresh->serial, 2);
}

TEST_F(ContainerTest, FactoryRegistrationRaisesFactoryEvents) {
    std::vector<std::string> raised;
    Core::Container().OnFactoryReplaced.Add([&](ServiceType, std::string_view) { raised.push_back("replaced"); });
    Core::Container().OnFactoryProvided.Add([&](ServiceType, std::string_view) { raised.push_back("provided"); });
    Core::ProvideFactory<ContainerProbe>([] { return std::make_shared<ContainerProbe>(); });
    Core::ProvideFactory<ContainerProbe>([] { return std::make_shared<ContainerProbe>(); });
    // The first registration raises only "provided". The second raises "replaced" and then
    // "provided", the same order as for creation functions.
    EXPECT_EQ(raised, (std::vector<std::string>{"provided", "replaced", "provided"}));
}

TEST_F(ContainerTest, FailingCreationStoresNothingAndIsRetried) {
    int attempts = 0;
    Core::Provide<ContainerProbe>([&]() -> std::shared_ptr<ContainerProbe> {
        // Fails on the first call only, so the second lookup shows that the creation function is
        // called again after an error.
        if (++attempts == 1) throw std::runtime_error("disk on fire");
        return std::make_shared<ContainerProbe>();
    });
    try {
        Core::Get<ContainerProbe>();
        FAIL() << "the first creation fails";
    } catch (const ServiceCreationError& e) {
        // The message carries the dotted full name, the id and, on a second line, the type and
        // text of the original exception. The whole text is compared, so any change of wording
        // fails here.
        EXPECT_EQ(std::string(e.what()),
                  "Error creating an instance of type 'Brem.Services.ContainerProbe' with id 'base'\n"
                  "std::runtime_error: disk on fire");
    }
    // A creation that throws leaves no trace, which is what allows the retry. One that returns
    // null is treated differently and is stored.
    EXPECT_FALSE(Core::Container().IsBuilt(TypeOf<ContainerProbe>(), "base"));
    EXPECT_NE(Core::Get<ContainerProbe>(), nullptr);
    EXPECT_EQ(attempts, 2);
}

TEST_F(ContainerTest, FailingFactoryReportsTheFactoryText) {
    Core::ProvideFactory<ContainerProbe>([]() -> std::shared_ptr<ContainerProbe> { throw std::logic_error("no"); });
    try {
        Core::Get<ContainerProbe>();
        FAIL();
    } catch (const ServiceCreationError& e) {
        // For a factory the text ends with the mention of the factory method and does not include
        // the cause, here "no".
        EXPECT_EQ(
            std::string(e.what()),
            "Error creating an instance of type 'Brem.Services.ContainerProbe' with id 'base' using a factory method");
    }
}

TEST_F(ContainerTest, ServiceMayLookUpAnotherInItsConstructor) {
    std::vector<std::string> order;
    Core::Provide<ContainerOther>([&] {
        order.push_back("other");
        return std::make_shared<ContainerOther>();
    });
    Core::Provide<ContainerProbe>([&] {
        // The inner lookup runs while the outer service is still being created. It has to finish
        // first, so "other" is recorded before "probe", and both end up built.
        Core::Get<ContainerOther>();
        order.push_back("probe");
        return std::make_shared<ContainerProbe>();
    });
    Core::Get<ContainerProbe>();
    EXPECT_EQ(order, (std::vector<std::string>{"other", "probe"}));
    EXPECT_TRUE(Core::Container().IsBuilt(TypeOf<ContainerOther>(), "base"));
}

TEST_F(ContainerTest, ServiceThatLooksItselfUpFailsInsteadOfRecursing) {
    Core::Provide<ContainerCycle>([] {
        // The service is still under construction when it asks for itself. The container has to
        // notice this and throw; otherwise the creation function would call itself until the stack
        // ran out.
        Core::Get<ContainerCycle>();
        return std::make_shared<ContainerCycle>();
    });
    EXPECT_THROW(Core::Get<ContainerCycle>(), ServiceCreationError);
    EXPECT_FALSE(Core::Container().IsBuilt(TypeOf<ContainerCycle>(), "base"));
}

TEST_F(ContainerTest, ObjectOfAnotherTypeIsACastError) {
    // This lower-level call takes the type as a value and a plain service object, so the compiler
    // can't see the mismatch. It is found only when the typed Get converts the object.
    Core::Container().Provide(TypeOf<ContainerProbe>(), "base",
                              [] { return ServiceObject(std::make_shared<ContainerOther>()); });
    EXPECT_THROW(Core::Get<ContainerProbe>(), ServiceCastError);
}

TEST_F(ContainerTest, UnregisteredTypeOutsideTheFirstSceneWarnsAndLoadsItOncePerProcess) {
    // Starting outside build index 0 matters here: it makes the failed lookup ask for the first
    // scene instead of just reporting an error.
    StartIn("Second");
    const std::string warning =
        "Service Brem.Services.ContainerMissing missing or not initialized, loading first scene.";

    EXPECT_THROW(Core::Get<ContainerMissing>(), ServiceMissingError);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, warning));
    // The lookup only requests the load, which takes place during the next frame.
    Step();
    EXPECT_EQ(world->ActiveScene().buildIndex, 0) << "the first scene was loaded";

    // Goes back to the second scene to repeat the failing lookup. The warning comes again, but the
    // scene stays, so a service that is still missing after the reload can't cause an endless
    // series of loads.
    world->LoadScene("Second");
    Step();
    // Removes the first warning, so the count below covers only the second lookup.
    console.Clear();
    EXPECT_THROW(Core::Get<ContainerMissing>(), ServiceMissingError);
    EXPECT_EQ(console.Count(warning), 1u) << "every failing lookup warns";
    Step();
    EXPECT_EQ(world->ActiveScene().name, "Second") << "but the first scene is loaded only once";
}

TEST_F(ContainerTest, CreationThatGivesNothingIsStoredAndTakesTheMissingPath) {
    StartIn("Second");
    int calls = 0;
    Core::Provide<ContainerProbe>([&]() -> std::shared_ptr<ContainerProbe> {
        ++calls;
        // Returning null is not an error in itself. The empty result is stored as built, so the
        // second lookup does not call this function again but still ends as a missing service.
        return nullptr;
    });
    EXPECT_THROW(Core::Get<ContainerProbe>(), ServiceMissingError);
    EXPECT_THROW(Core::Get<ContainerProbe>(), ServiceMissingError);
    EXPECT_EQ(calls, 1) << "the empty result is stored";
    EXPECT_TRUE(Core::Container().IsBuilt(TypeOf<ContainerProbe>(), "base"));
    // Matches the start of the warning only. Two lookups give two warnings, although the creation
    // function ran once.
    EXPECT_EQ(console.Count("Service Brem.Services.ContainerProbe missing or not initialized"), 2u);
}

TEST_F(ContainerTest, InTheFirstSceneAMissingServiceIsANullReferenceAndLoadsNothing) {
    StartIn("First");
    int loads = 0;
    // Added after the starting scene was loaded, so that load is not counted.
    world->AddSceneLoadedHandler([&](const Engine::SceneInfo&) { ++loads; });
    Core::Provide<ContainerProbe>(Counting());

    struct Case {
        std::function<void()> lookup;
        std::string message;
    };
    // Two ways to find nothing: a type that was never registered, and a registered type asked for
    // under another id. The message names the id, so the second case can be told from the first.
    const std::vector<Case> cases = {
        {[] { Core::Get<ContainerMissing>(); },
         "No class of type 'Brem.Services.ContainerMissing' with id 'base' found"},
        {[] { Core::Get<ContainerProbe>("other"); },
         "No class of type 'Brem.Services.ContainerProbe' with id 'other' found"},
    };
    for (const Case& c : cases) {
        // The two errors are caught separately, because ServiceMissingError here would mean that
        // the container had asked for a reload although the first scene is already active.
        try {
            c.lookup();
            ADD_FAILURE() << c.message;
        } catch (const ServiceMissingError&) {
            ADD_FAILURE() << "no reload in the first scene: " << c.message;
        } catch (const NullReferenceError& e) { EXPECT_EQ(std::string(e.what()), c.message); }
    }
    Step();
    EXPECT_EQ(loads, 0);
    // Besides no load having happened, the container must not be left waiting for one.
    EXPECT_FALSE(Core::Container().LoadingFirstScene());
}

TEST(TypeNameTable, NamesFollowNamespacesAndOwners) {
    struct Case {
        const char* qualified;
        const char* fullName;
        const char* name;
        const char* nestedName;
    };
    // Parts that are known namespaces are joined with dots. From the first part that isn't one,
    // the rest counts as owning types and is joined with "+": CheatCodes is not known, so its name
    // reads "Brem.CheatCodes+Messages+E_ApplyCheatCode". An anonymous namespace is dropped, and
    // template arguments keep their C++ spelling without being split.
    const Case cases[] = {
        {"Brem::Services::ILogService", "Brem.Services.ILogService", "ILogService", "ILogService"},
        {"Brem::Services::Bootstrapper::Data", "Brem.Services.Bootstrapper.Data", "Data", "Data"},
        {"Brem::CheatCodes::Messages::E_ApplyCheatCode", "Brem.CheatCodes+Messages+E_ApplyCheatCode",
         "E_ApplyCheatCode", "CheatCodes+Messages+E_ApplyCheatCode"},
        {"Brem::EngineService", "Brem.EngineService", "EngineService", "EngineService"},
        {"(anonymous namespace)::Owner::E_X", "Owner+E_X", "E_X", "Owner+E_X"},
        {"Plain", "Plain", "Plain", "Plain"},
        {"Brem::StateMachine<Brem::Services::LogLevel>", "Brem.StateMachine<Brem::Services::LogLevel>",
         "StateMachine<Brem::Services::LogLevel>", "StateMachine<Brem::Services::LogLevel>"},
    };
    for (const Case& c : cases) {
        std::string full, name, nested;
        // Fills three texts: the full name with its namespace, the last part alone, and the last
        // part with its owners but without the namespace.
        TypeName::Split(c.qualified, full, name, nested);
        EXPECT_EQ(full, c.fullName) << c.qualified;
        EXPECT_EQ(name, c.name) << c.qualified;
        EXPECT_EQ(nested, c.nestedName) << c.qualified;
    }
}

TEST(TypeNameTable, OneRecordPerType) {
    // The same type gives the same record, so types can be compared by address without comparing
    // names.
    EXPECT_EQ(&TypeOf<ContainerProbe>(), &TypeOf<ContainerProbe>());
    EXPECT_NE(&TypeOf<ContainerProbe>(), &TypeOf<ContainerOther>());
    EXPECT_EQ(TypeOf<ContainerProbe>().FullName(), "Brem.Services.ContainerProbe");
}

TEST(TypeNameTable, ANamespaceCountsOnceDeclaredNextToItsTypes) {
    // "Declared" was announced as a namespace, so it is followed by a dot and left out of the
    // nested name; only Owner counts as an owning type.
    const TypeName& declared = TypeOf<Services::Declared::Owner::Record>();
    EXPECT_EQ(declared.FullName(), "Brem.Services.Declared.Owner+Record");
    EXPECT_EQ(declared.NestedName(), "Owner+Record");
    // Without the declaration the table can't tell this namespace from a class, so it appears as
    // an owner in both names.
    const TypeName& undeclared = TypeOf<Services::Undeclared::Record>();
    EXPECT_EQ(undeclared.FullName(), "Brem.Services.Undeclared+Record");
    EXPECT_EQ(undeclared.NestedName(), "Undeclared+Record");
}

}  // namespace
