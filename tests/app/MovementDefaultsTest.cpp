#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TypeList.hpp"
#include "character/core/Movement.hpp"
#include "character/core/MovementParameters.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace {

// A movement parameter has one default: its table row's starting value, which a fresh object of
// the class holds. A member initialised with another value (a fresh walker with air speed 0 where
// the table says 5) is reported with its class and member.
TEST(MovementDefaults, EveryRegisteredMovementStartsWithItsTablesValues) {
    App::RegisterAllTypes();
    // Each creatable type with its own and its bases' rows (an abstract family's rows are checked
    // on the types that derive from it).
    std::vector<std::string> differing;
    int checked = 0;
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::All()) {
        const auto parameters = Stridekit::MovementDataTable::ParametersOf(type->Name());
        if (parameters.empty() || !type->CanCreate()) continue;
        std::unique_ptr<Engine::Component> fresh = type->CreateComponent();
        const auto* movement = dynamic_cast<const Stridekit::Movement*>(fresh.get());
        ASSERT_NE(movement, nullptr) << type->Name() << " is not a movement";
        for (const Stridekit::MovementParameter& p : parameters) {
            if (!p.holdsStartingValue) continue;
            ++checked;
            if (!p.holdsStartingValue(*movement)) differing.push_back(type->Name() + "." + std::string(p.name));
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(differing.empty()) << [&] {
        std::string list;
        for (const std::string& d : differing) list += "\n  " + d;
        return "fresh objects differ from their table's starting value:" + list;
    }();
}

}  // namespace
