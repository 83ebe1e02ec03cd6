#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// The parts of the character engine stand on each other in one direction: the frame clock and
// handler lists (common/) under the input sources (input/), those under the core with its
// movement framework (core/), and the concrete movements (movements/<family>/) on top. An include
// against that direction couples a lower part to a higher one.

namespace {

namespace fs = std::filesystem;

const fs::path& CharacterSources() {
    static const fs::path root = fs::path(PIXELRUN_TEST_SOURCE_DIR).parent_path() / "character";
    return root;
}

/// Every "character/..." include of the files of a part, as "file: included".
std::vector<std::string> IncludesOf(const std::string& part) {
    std::vector<std::string> out;
    const std::regex include(R"re(^\s*#\s*include\s*"(character/[^"]+)")re");
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(CharacterSources() / part)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include))
                out.push_back(fs::relative(e.path(), CharacterSources()).generic_string() + ": " + m[1].str());
    }
    return out;
}

TEST(CharacterLayout, TheLowerPartsNeverIncludeTheHigherOnes) {
    struct Rule {
        const char* part;
        std::vector<const char*> below;  // the parts it may not include
    };
    const Rule rules[] = {
        {"common", {"character/input/", "character/core/", "character/movements/"}},
        {"input", {"character/core/", "character/movements/"}},
        {"core", {"character/movements/"}},
    };
    for (const Rule& r : rules) {
        const std::vector<std::string> includes = IncludesOf(r.part);
        EXPECT_FALSE(includes.empty()) << r.part << " was read";
        for (const std::string& i : includes)
            for (const char* higher : r.below) EXPECT_EQ(i.find(std::string(": ") + higher), std::string::npos) << i;
    }
}

}  // namespace
