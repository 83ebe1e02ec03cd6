// Fuzz target of the localization table reader: any text is read line by line, faulty lines
// are counted and skipped, and every term the table ends up with can be looked up.
#include "FuzzSupport.hpp"
#include "engine/localization/LanguageTable.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)Fuzz::Folder();
    // Read as a left-to-right and as a right-to-left language: the second also puts every text
    // in display order.
    for (const char* code : {"en", "ar"}) {
        Engine::LanguageTable table(code, "Fuzz");
        const int faulty = table.Parse(Fuzz::Text(data, size), "Fuzz.txt");
        if (faulty < 0) Fuzz::Fail("language table fuzz", "a negative count of faulty lines");
        for (const std::string& term : table.Terms()) {
            if (!table.Find(term)) Fuzz::Fail("language table fuzz", "a listed term cannot be found");
            (void)table.Find(term, true);
        }
    }
    return 0;
}
