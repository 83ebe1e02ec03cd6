#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Image.hpp"
#include "support/EngineFixture.hpp"

namespace {

using Engine::Image;
using Engine::ImageError;

class ImageRead : public TestSupport::EngineFixture {};

// The first bytes of a PNG with the given size in its header chunk; nothing after it.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

std::string ErrorOf(const std::vector<std::uint8_t>& bytes) {
    try {
        (void)Image::Decode(bytes, "Sprites/Sheet.png");
    } catch (const ImageError& e) {
        return e.what();
    }
    return "";
}

// A small file may claim a picture of gigabytes: it is refused from its header, with the
// file's name and its size, before anything is decoded.
TEST_F(ImageRead, PicturesPastTheSizeLimitAreRefusedNamingTheFileAndTheSize) {
    struct Case {
        std::uint32_t width, height;
        const char* size;
    };
    const Case cases[] = {
        {12000, 12000, "12000x12000"},
        {Image::MaxSide + 1, 1, "4097x1"},
        {1, Image::MaxSide + 1, "1x4097"},
        {0xffffffffu, 0xffffffffu, "4294967295x4294967295"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string error = ErrorOf(PngHeader(c.width, c.height));
        EXPECT_NE(error.find("Sprites/Sheet.png"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("it is ") + c.size + " pixels"), std::string::npos) << error;
    }
}

TEST_F(ImageRead, APictureAtTheLimitIsRead) {
    const std::filesystem::path file = TempDir() / "wide.png";
    Image(Image::MaxSide, 2, {1, 2, 3, 255}).SavePng(file);
    const Image read = Image::Load(file);
    EXPECT_EQ(read.Width(), Image::MaxSide);
    EXPECT_EQ(read.GetPixel(Image::MaxSide - 1, 1), (Engine::Color32{1, 2, 3, 255}));
}

// The first chunks of a PNG of 200x56 pixels whose picture data claims 167 MB: the decoder would
// wait for those bytes for ever.
std::vector<std::uint8_t> ChunkPastTheEnd() {
    std::vector<std::uint8_t> bytes = PngHeader(200, 56);
    bytes.insert(bytes.end(), {0x0a, 0x00, 0x00, 0xb9, 'I', 'D', 'A', 'T', 0x78, 0xda, 0xed, 0xd3});
    return bytes;
}

TEST_F(ImageRead, FilesThatAreNotWholePngsAreErrorsNamingTheFile) {
    const std::vector<std::uint8_t> cases[] = {
        ChunkPastTheEnd(),
        {},
        {'<', 's', 'v', 'g', '>'},
        {'B', 'M', 0, 0, 0, 0},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'},
        PngHeader(4, 4),
    };
    for (const auto& bytes : cases) {
        const std::string error = ErrorOf(bytes);
        EXPECT_NE(error.find("Cannot read the image Sprites/Sheet.png"), std::string::npos) << error;
    }
    try {
        (void)Image::Load(TempDir() / "missing.png");
        FAIL() << "read a missing file";
    } catch (const ImageError& e) {
        EXPECT_NE(std::string(e.what()).find((TempDir() / "missing.png").string()), std::string::npos) << e.what();
    }
}

}  // namespace
