// Fuzz target of the XML reader: any text either reads as a document or is an XmlError, and a
// document read writes out as text that reads back to the same text.
#include "FuzzSupport.hpp"
#include "engine/Xml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::XmlDocument document;
    try {
        document = Engine::XmlDocument::Parse(Fuzz::Text(data, size));
    } catch (const Engine::XmlError&) {
        return 0;
    }
    const std::string text = document.ToString();
    try {
        if (Engine::XmlDocument::Parse(text).ToString() != text)
            Fuzz::Fail("xml fuzz", "written text reads back as another document");
    } catch (const Engine::XmlError& e) {
        Fuzz::Fail("xml fuzz", std::string("written text does not read back: ") + e.what());
    }
    return 0;
}
