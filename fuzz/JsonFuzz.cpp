// Fuzz target of the JSON reader: any text either reads as a value or is a JsonError, and a
// value read writes out as text that reads back to the same value.
#include "FuzzSupport.hpp"
#include "engine/Json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::JsonValue value;
    try {
        value = Engine::JsonValue::Parse(Fuzz::Text(data, size));
    } catch (const Engine::JsonError&) {
        return 0;
    }
    const std::string text = value.Dump();
    Engine::JsonValue again;
    try {
        again = Engine::JsonValue::Parse(text);
    } catch (const Engine::JsonError& e) {
        Fuzz::Fail("json fuzz", std::string("written text does not read back: ") + e.what());
    }
    if (again.Dump() != text) Fuzz::Fail("json fuzz", "written text reads back as another value");
    return 0;
}
