/*
 * Checks how enum fields are written to JSON and read back: a named value as its name, a flags
 * value as the names of its bits, and a value or enum without names as a number. Each test fills a
 * Forecast, and two helpers hand it with its TypeInfo to FieldAccess, one field at a time. The
 * helpers get the TypeInfo from ForecastType, whose first call registers the record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EnumNames.hpp"
#include "engine/serialization/SerializationError.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace {

// The gap between 0 and 3 matters: Rainy is the second name but has the value 3, so mixing up
// position and value would show.
PIXELRUN_ENUM(Weather, int, Sunny = 0, Rainy = 3)
enum class Unnamed { A, B };
PIXELRUN_FLAGS_ENUM(Sides, unsigned, None = 0, Left = 1, Right = 2, Top = 4, All = 7)

}  // namespace

namespace {

// Describes its own fields; the registration below names only the type.
struct Forecast {
    Weather weather = Weather::Sunny;
    Unnamed unnamed = Unnamed::A;
    Sides sides = Sides::None;
    static void Describe(Engine::TypeBuilder<Forecast>& t) {
        t.Field("weather", &Forecast::weather).Field("unnamed", &Forecast::unnamed).Field("sides", &Forecast::sides);
    }
};

// The static reference makes the registration run once, on whichever call comes first, so the
// tests need no set order.
const Engine::TypeInfo& ForecastType() {
    static const Engine::TypeInfo& info = Engine::TypeRegistry::Record<Forecast>("EnumNamesTest.Forecast").Info();
    return info;
}

std::string FieldJson(const Forecast& f, const char* field) {
    return Engine::FieldAccess::GetJson(ForecastType(), &f, field);
}
void SetField(Forecast& f, const char* field, const std::string& json) {
    Engine::FieldAccess::SetJson(ForecastType(), &f, field, json);
}

TEST(SerializationEnumNames, ATypeDescribedInItsClassIsRegisteredWithItsFields) {
    EXPECT_NE(ForecastType().FindField("weather"), nullptr);
    EXPECT_NE(ForecastType().FindField("sides"), nullptr);
}

TEST(SerializationEnumNames, NamedValuesAreWrittenByNameAndReadByNameOrNumber) {
    Forecast f;
    f.weather = Weather::Rainy;
    EXPECT_EQ(FieldJson(f, "weather"), "\"Rainy\"");
    SetField(f, "weather", "\"Sunny\"");
    EXPECT_EQ(f.weather, Weather::Sunny);
    SetField(f, "weather", "3");
    EXPECT_EQ(f.weather, Weather::Rainy);
}

TEST(SerializationEnumNames, AValueWithoutANameAndAnEnumWithoutNamesStayNumbers) {
    Forecast f;
    f.weather = static_cast<Weather>(9);
    f.unnamed = Unnamed::B;
    EXPECT_EQ(FieldJson(f, "weather"), "9");
    EXPECT_EQ(FieldJson(f, "unnamed"), "1");
}

TEST(SerializationEnumNames, AnUnknownNameIsAClearErrorAndChangesNothing) {
    Forecast f;
    f.weather = Weather::Rainy;
    try {
        SetField(f, "weather", "\"Snowy\"");
        FAIL() << "an unknown name was accepted";
    } catch (const Engine::SerializationError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Snowy"), std::string::npos) << what;
        EXPECT_NE(what.find("Sunny, Rainy"), std::string::npos) << what;
    }
    // Rainy was set before the failed read, so a reset to the default Sunny would show here.
    EXPECT_EQ(f.weather, Weather::Rainy);
}

TEST(SerializationEnumNames, FlagsAreWrittenAsTheNamesOfTheirBits) {
    struct Case {
        Sides value;
        const char* json;
    };
    // 5 is 1 + 4, so it becomes a list of Left and Top. 9 is 8 + 1, and as 8 has no name the whole
    // value stays a number instead of losing that bit.
    const Case cases[] = {
        {Sides::None, "\"None\""},    {Sides::Left, "\"Left\""}, {static_cast<Sides>(5), "[\"Left\",\"Top\"]"},
        {Sides::All, "\"All\""},       // a value of its own is not split
        {static_cast<Sides>(9), "9"},  // a bit without a name keeps the number
    };
    for (const auto& c : cases) {
        Forecast f;
        f.sides = c.value;
        EXPECT_EQ(FieldJson(f, "sides"), c.json);
        Forecast back;
        SetField(back, "sides", FieldJson(f, "sides"));
        EXPECT_EQ(back.sides, c.value) << c.json;
    }
}

}  // namespace
