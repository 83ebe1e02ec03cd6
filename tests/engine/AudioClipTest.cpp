/*
 * Checks how sound clips are made from WAV bytes, float samples, generated tones and content
 * files, and how a scene's audio source receives one. MakeWav assembles a file in memory from a
 * WavSpec, so a case states just the header fields it departs from. The parser tests pass those
 * bytes straight to ParseWav, while the file tests write them below a temporary content folder and
 * go through AudioClip::Load or Resources. That folder setting and the caches are shared by the
 * whole process, so they are reset around these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioTypes.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Low byte first, as WAV requires. The wide parameter accepts computed products, and bits above
// the sixteenth are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so the tag needs that length; "fmt " has its
// trailing space for this reason.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The defaults describe valid mono 16-bit PCM. Cases use designated initializers, which must
// follow the order of declaration, so moving a field can break them.
struct WavSpec {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    bool extensible = false;
    bool withFormat = true;
    bool withData = true;
    bool extraChunkFirst = false;  // an odd-sized chunk before the format, to test padding
    // A negative value writes the real data size. From zero up, the number goes into the header as
    // it is, while the data itself stays the same.
    int64_t dataSizeOverride = -1;
};

std::vector<uint8_t> MakeWav(const WavSpec& s, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    Put32(b, 0);  // patched below
    PutTag(b, "WAVE");
    if (s.extraChunkFirst) {
        PutTag(b, "LIST");
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and a pad byte
    }
    if (s.withFormat) {
        PutTag(b, "fmt ");
        Put32(b, s.extensible ? 40 : 16);
        // An extensible header has 0xFFFE here and carries the real format code further down, in
        // the sub-format.
        Put16(b, s.extensible ? 0xFFFE : s.format);
        Put16(b, s.channels);
        Put32(b, s.rate);
        // Bytes per second, then bytes per frame: the defaults give 8000 * 1 * 16 / 8 = 16000 and
        // 2.
        Put32(b, s.rate * s.channels * s.bits / 8);
        Put16(b, s.channels * s.bits / 8);
        Put16(b, s.bits);
        if (s.extensible) {
            // Counts the extension bytes after this field: 2 + 4 + 16 = 22. With the 16 basic
            // bytes and this 2-byte field that makes the 40 declared above.
            Put16(b, 22);
            Put16(b, s.bits);
            Put32(b, 0);
            Put16(b, s.format);  // the sub-format GUID starts with the format code
            const uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            b.insert(b.end(), rest, rest + 14);
        }
    }
    if (s.withData) {
        PutTag(b, "data");
        Put32(b,
              s.dataSizeOverride >= 0 ? static_cast<uint32_t>(s.dataSizeOverride) : static_cast<uint32_t>(data.size()));
        b.insert(b.end(), data.begin(), data.end());
    }
    // The RIFF size leaves out its own tag and size field, 8 bytes. Four data bytes under the
    // default header make a 48-byte file and a size of 40. It can be filled in only now, when the
    // chunks are complete.
    const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    return b;
}

TEST(AudioClipTest, ReadsEveryPcmWidthAndFloatAsSixteenBitSamples) {
    struct Case {
        const char* what;
        WavSpec format;
        std::vector<uint8_t> data;
        std::vector<int16_t> samples;
    };
    const float half = 0.5f, minusOne = -1.0f, over = 2.0f;
    // Copies the bit pattern through memcpy, since a cast to an integer would convert the value
    // instead.
    auto floatBytes = [](std::initializer_list<float> values) {
        std::vector<uint8_t> out;
        for (float f : values) {
            uint32_t u;
            std::memcpy(&u, &f, 4);
            Put32(out, u);
        }
        return out;
    };
    // Expected values follow from scaling to 16 bits. An 8-bit 0xFF lies 127 above the midpoint
    // 0x80 and becomes 127 * 256, and the 24-bit bytes 99 34 12 lose the lowest one and give
    // 0x1234. Floats scale by 32767, so 0.5 rounds to 16384, -1 gives -32767 and 2 is clipped to
    // 32767. Six bytes of 16-bit stereo are one and a half frames, and the half is dropped.
    const Case cases[] = {
        {"8-bit is unsigned", {.bits = 8}, {0x80, 0xFF, 0x00}, {0, 127 * 256, -32768}},
        {"16-bit", {.bits = 16}, {0x34, 0x12, 0xFF, 0xFF}, {0x1234, -1}},
        {"24-bit keeps the top bytes", {.bits = 24}, {0x99, 0x34, 0x12, 0x00, 0x00, 0x80}, {0x1234, -32768}},
        {"32-bit keeps the top bytes", {.bits = 32}, {0x01, 0x02, 0x34, 0x12}, {0x1234}},
        {"float, clipped", {.format = 3, .bits = 32}, floatBytes({half, minusOne, over}), {16384, -32767, 32767}},
        {"extensible PCM", {.bits = 16, .extensible = true}, {0x02, 0x00}, {2}},
        {"stereo keeps whole frames", {.channels = 2, .bits = 16}, {1, 0, 2, 0, 3, 0}, {1, 2}},
        {"padded chunk before the format", {.bits = 16, .extraChunkFirst = true}, {5, 0}, {5}},
        {"a data size past the end takes what is there", {.bits = 16, .dataSizeOverride = 0x7FFFFFFF}, {7, 0}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioClipRef clip = AudioClip::ParseWav(MakeWav(c.format, c.data), "test.wav");
        EXPECT_EQ(clip->Samples(), c.samples);
        EXPECT_EQ(clip->Channels(), c.format.channels);
        EXPECT_EQ(clip->Frequency(), static_cast<int>(c.format.rate));
    }
}

TEST(AudioClipTest, RefusesWhatItCannotPlayNamingTheFile) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const std::vector<uint8_t> pcm{0, 0, 0, 0};
    const Case cases[] = {
        {"not a wav", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAV file"},
        {"too short", {'R', 'I', 'F', 'F'}, "not a WAV file"},
        {"no format", MakeWav({.withFormat = false}, pcm), "no format chunk"},
        {"no data", MakeWav({.withData = false}, pcm), "no sample data"},
        {"surround", MakeWav({.channels = 6}, pcm), "6 channels"},
        {"compressed", MakeWav({.format = 2, .bits = 4}, pcm), "format 2"},
        {"12-bit", MakeWav({.bits = 12}, pcm), "12-bit samples"},
        {"64-bit float", MakeWav({.format = 3, .bits = 64}, pcm), "64-bit samples"},
        {"no rate", MakeWav({.rate = 0}, pcm), "sample rate of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AudioClip::ParseWav(c.bytes, "Sounds/bad.wav");
            // Reached only if ParseWav returned. An exception of another type is not caught here
            // and fails the test through the framework.
            ADD_FAILURE() << "no error";
        } catch (const AudioClipError& e) {
            EXPECT_NE(std::string(e.what()).find("Sounds/bad.wav"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AudioClipTest, SamplesAndTonesHaveTheirLength) {
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.5f};
    // Four samples at 4 Hz last one second in mono, but as stereo they are two frames and last
    // half a second.
    AudioClipRef mono = AudioClip::FromSamples("m", samples, 1, 4);
    EXPECT_FLOAT_EQ(mono->Length(), 1.0f);
    EXPECT_EQ(mono->Samples(), (std::vector<int16_t>{0, 16384, -16384, 32767}));
    AudioClipRef stereo = AudioClip::FromSamples("s", samples, 2, 4);
    EXPECT_FLOAT_EQ(stereo->Length(), 0.5f);
    EXPECT_THROW(AudioClip::FromSamples("x", samples, 3, 4), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromSamples("x", samples, 1, 0), std::invalid_argument);

    AudioClipRef tone = AudioClip::Tone("Beep", 440, 0.25f, 0.5f, 8000);
    // 0.25 s at 8000 Hz is 2000 frames.
    EXPECT_EQ(tone->SampleFrames(), 2000u);
    EXPECT_EQ(tone->Name(), "Beep");
    EXPECT_EQ(tone->Samples().front(), 0);  // faded in
    int16_t peak = 0;
    for (int16_t v : tone->Samples()) peak = std::max<int16_t>(peak, v);
    // Half of full scale is about 16384; the margin allows for samples that fall beside the crest
    // of the wave.
    EXPECT_NEAR(peak, 16384, 200);
}

class AudioClipFileTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Application::SetContentPath({});
        AudioClip::ClearCache();
    }
};

TEST_F(AudioClipFileTest, LoadsContentFilesOnceAndKeepsInsideTheContentFolder) {
    std::filesystem::create_directories(TempDir() / "Audio");
    {
        std::ofstream out(TempDir() / "Audio" / "Jump.wav", std::ios::binary);
        auto bytes = MakeWav({}, {1, 0, 2, 0});
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Application::SetContentPath(TempDir());
    AudioClipRef a = AudioClip::Load("Audio/Jump.wav");
    EXPECT_EQ(a->Name(), "Jump");
    EXPECT_EQ(a->SampleFrames(), 2u);
    // Compares the references, so a second clip with equal samples would not do.
    EXPECT_EQ(AudioClip::Load("Audio/Jump.wav"), a);
    // Paths that could leave the folder are invalid arguments, and so is an absolute path even to
    // a file inside it. A well-formed path to a missing file is an AudioClipError instead.
    EXPECT_THROW(AudioClip::Load("../Jump.wav"), std::invalid_argument);
    EXPECT_THROW(AudioClip::Load("Audio/../../x.wav"), std::invalid_argument);
    EXPECT_THROW(AudioClip::Load((TempDir() / "Audio" / "Jump.wav").string()), std::invalid_argument);
    EXPECT_THROW(AudioClip::Load(""), std::invalid_argument);
    EXPECT_THROW(AudioClip::Load("Audio/Missing.wav"), AudioClipError);

    // A link inside the folder that leads out of it is refused like "..".
    const std::filesystem::path outside = TempDir().string() + "-outside";
    // This folder is a sibling of the temporary one, so the test removes it itself at the end. The
    // target file exists, which leaves its place as the reason for the refusal.
    std::filesystem::create_directories(outside);
    std::filesystem::copy_file(TempDir() / "Audio" / "Jump.wav", outside / "Far.wav");
    std::filesystem::create_directory_symlink(outside, TempDir() / "Audio" / "Linked");
    EXPECT_THROW(AudioClip::Load("Audio/Linked/Far.wav"), std::invalid_argument);
    std::filesystem::remove_all(outside);
}

// A sound named by a template or scene that cannot be read costs that sound: a silence stands
// in for it, and a warning names the file.
TEST_F(AudioClipFileTest, ASoundResourceThatCannotBeReadIsASilenceAndAWarningNamingIt) {
    RegisterAudioTypes();
    std::filesystem::create_directories(TempDir() / "Audio");
    std::ofstream(TempDir() / "Audio" / "Broken.wav") << "RIFF, but no more";
    Application::SetContentPath(TempDir());
    // A clip cached under the same path by another test would hide this folder's file. Clearing
    // again at the end keeps the silence from being handed on.
    Resources::ClearCache();
    auto clip = Resources::Load<AudioClip>("Audio/Broken");
    ASSERT_TRUE(clip);
    // Without a frame the loop below would pass while checking nothing.
    EXPECT_GT(clip->SampleFrames(), 0u);
    for (int16_t v : clip->Samples()) ASSERT_EQ(v, 0);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, (TempDir() / "Audio" / "Broken.wav").string()));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "a silence is played in its place"));
    Resources::ClearCache();
}

// A scene gives a source its clip by resource path, and the source plays it on awake.
TEST_F(AudioClipFileTest, ASourceGetsItsClipFromSceneData) {
    RegisterAudioTypes();
    std::filesystem::create_directories(TempDir() / "Audio" / "Effects");
    {
        std::ofstream out(TempDir() / "Audio" / "Effects" / "Jump.wav", std::ios::binary);
        auto bytes = MakeWav({}, {1, 0, 2, 0, 3, 0});
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Application::SetContentPath(TempDir());
    Resources::ClearCache();
    SceneObject* o = world->CreateObject("Speaker");
    // The clip has to be in place when the source awakes, so both fields are set before the batch
    // ends.
    world->BeginBatch();
    AudioSource* source = o->AddComponent<AudioSource>();
    // SetJson takes JSON text, so a string value carries its own quotes.
    FieldAccess::SetJson(*source, "clip", "\"Audio/Effects/Jump\"");
    FieldAccess::SetJson(*source, "outputGroup", "\"Music\"");
    world->EndBatch();
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Name(), "Jump");
    EXPECT_EQ(source->Clip()->SampleFrames(), 3u);
    EXPECT_EQ(source->outputGroup, "Music");
    EXPECT_TRUE(source->IsPlaying());  // playOnAwake by default
    Resources::ClearCache();
}

}  // namespace
