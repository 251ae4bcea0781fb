/*
 * Checks which WAV files WavFile accepts and what it reports for them, with a parameterised gtest
 * suite over WavCase values. Each case starts from a test::WavBuilder holding four 16-bit samples
 * and lets its change function alter the builder. The test then writes the file into a scratch
 * folder and opens it. Refused files must report Status::Unsupported, while accepted ones must
 * report Ready, the expected rate code and frame count, and read back frames times channels
 * samples. A separate test damages the RIFF and WAVE identifiers, cuts a valid file short at every
 * length, and opens paths that cannot be opened as files.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <functional>

#include "writer/WriterTest_support.h"
#include "writer/sound/WavBuilder.h"
#include "writer/sound/WavFile.h"

namespace quillot {
namespace {

struct WavCase {
    const char* name;
    // Alters the builder after the four default samples are set, so a case may replace them, as
    // EightBit does.
    std::function<void(test::WavBuilder&)> change;
    // Expectations for an accepted file.
    bool accepted;
    // Checked only for accepted cases; refused cases leave rateCode and frames at zero.
    std::uint8_t rateCode = 0;
    std::uint32_t frames = 0;
};

// Names the case in test logs instead of dumping its bytes.
void PrintTo(const WavCase& testCase, std::ostream* out) { *out << testCase.name; }

class WavFiles : public testing::TestWithParam<WavCase> {};

// Four frames of 16-bit mono unless a case changes it.
TEST_P(WavFiles, AreReadStrictly) {
    const WavCase& wavCase = GetParam();
    test::WavBuilder builder;
    builder.Samples16({0, 100, -100, 200});
    wavCase.change(builder);
    test::ScratchFolder folder;
    WavFile file(builder.WriteTo(folder / "sound.wav"));
    if (!wavCase.accepted) {
        // Refused files stop here, and nothing is read from them.
        EXPECT_EQ(file.GetStatus(), WavFile::Status::Unsupported);
        return;
    }
    // ASSERT, so Format and ReadFrames are not checked on a file that did not open as Ready.
    ASSERT_EQ(file.GetStatus(), WavFile::Status::Ready);
    EXPECT_EQ(file.Format().rateCode, wavCase.rateCode);
    EXPECT_EQ(file.FrameCount(), wavCase.frames);
    std::vector<std::int16_t> samples;
    // Asks for 1000 frames, more than any case holds, and expects only the frames present: 4 mono
    // frames give 4 samples, and 2 stereo frames give 2 × 2 = 4.
    EXPECT_TRUE(file.ReadFrames(1000, samples));
    // The cast makes the product a size_t before it is compared with samples.size().
    EXPECT_EQ(samples.size(), wavCase.frames * static_cast<std::size_t>(file.Format().Channels()));
}

void Rate(test::WavBuilder& b, std::uint32_t rate) { b.sampleRate = rate; }

// Rates from 5000 through 44999 are accepted and bucketed into codes 0 to 3, with 8000 still
// giving code 0; 4999, 32000 and 48000 are refused. Cases that keep the builder's rate expect code
// 2. A ninth data byte is a partial frame and is not counted. A riffSize of 4 + 8 + 16 covers only
// the WAVE identifier and a 16-byte format chunk with its 8-byte header, so the data falls outside
// the RIFF. A dataSize of 9 is one more than the eight bytes the samples take.
INSTANTIATE_TEST_SUITE_P(
    WavFile, WavFiles,
    testing::Values(
        WavCase{"Rate5000", [](auto& b) { Rate(b, 5000); }, true, 0, 4},
        WavCase{"Rate8000PlaysAs5k", [](auto& b) { Rate(b, 8000); }, true, 0, 4},
        WavCase{"Rate11025", [](auto& b) { Rate(b, 11025); }, true, 1, 4},
        WavCase{"Rate22050", [](auto& b) { Rate(b, 22050); }, true, 2, 4},
        WavCase{"Rate44999", [](auto& b) { Rate(b, 44999); }, true, 3, 4},
        WavCase{"Rate32000", [](auto& b) { Rate(b, 32000); }, false},
        WavCase{"Rate48000", [](auto& b) { Rate(b, 48000); }, false},
        WavCase{"Rate4999", [](auto& b) { Rate(b, 4999); }, false},
        WavCase{"StereoHalvesTheFrames", [](auto& b) { b.channels = 2; }, true, 2, 2},
        WavCase{"EightBit",
                [](auto& b) {
                    // Replaces the 16-bit samples with three 8-bit ones, giving 3 frames.
                    b.Samples8({128, 0, 255});
                },
                true, 2, 3},
        WavCase{"PartialFrameLeftOut", [](auto& b) { b.data.push_back(7); }, true, 2, 4},
        WavCase{"RiffSizeOf4GB", [](auto& b) { b.riffSize = 0xFFFFFFFF; }, true, 2, 4},
        // The later of two format chunks holds.
        WavCase{"TwoFormatChunks",
                [](auto& b) {
                    // This chunk comes before the builder's own format chunk, which is read later
                    // and decides the format, so the expected rate code stays 2.
                    b.chunksBeforeFormat = test::Chunk(
                        "fmt ", {1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0});
                },
                true, 2, 4},
        WavCase{"FloatFormat", [](auto& b) { b.formatTag = 3; }, false},
        WavCase{"TwentyFourBit", [](auto& b) { b.bitsPerSample = 24; }, false},
        WavCase{"ThreeChannels", [](auto& b) { b.channels = 3; }, false},
        WavCase{"NoChannels", [](auto& b) { b.channels = 0; }, false},
        WavCase{"ListChunkBeforeData",
                [](auto& b) {
                    // Any chunk between the format and data chunks gets the file refused, whether
                    // LIST here or fact below.
                    b.chunksAfterFormat = test::Chunk("LIST", {1, 2, 3, 4});
                },
                false},
        WavCase{"FactChunkBeforeData",
                [](auto& b) {
                    b.chunksAfterFormat = test::Chunk("fact", {4, 0, 0, 0});
                },
                false},
        WavCase{"DataBeforeFormat", [](auto& b) { b.dataBeforeFormat = true; }, false},
        WavCase{"DataLargerThanTheFile", [](auto& b) { b.dataSize = 9; }, false},
        WavCase{"DataOf4GB", [](auto& b) { b.dataSize = 0xFFFFFFF0; }, false},
        WavCase{"RiffEndingAtTheFormat", [](auto& b) { b.riffSize = 4 + 8 + 16; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Byte 0 lies in the RIFF identifier and byte 8 in the WAVE identifier of the standard header;
// damaging either must give Unsupported.
TEST(WavFile, RefusesWhatIsNoWaveFile) {
    test::ScratchFolder folder;
    auto bytes = test::WavBuilder{}.Samples16({1, 2}).Bytes();
    const std::vector<std::pair<std::size_t, char>> damages = {{0, 'X'}, {8, 'X'}};
    for (const auto& [offset, value] : damages) {
        // Each damage starts from a fresh copy, so exactly one byte differs from the valid file.
        auto damaged = bytes;
        damaged[offset] = static_cast<std::uint8_t>(value);
        const auto path = (folder / "damaged.wav");
        // The temporary stream is flushed and closed at the end of this statement, before WavFile
        // opens the path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(damaged.data()),
                   static_cast<std::streamsize>(damaged.size()));
        EXPECT_EQ(WavFile(path).GetStatus(), WavFile::Status::Unsupported) << offset;
    }
    // Every prefix of a valid file is refused before a sample is read.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto path = (folder / "short.wav");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(length));
        EXPECT_EQ(WavFile(path).GetStatus(), WavFile::Status::Unsupported) << length;
    }
    // A missing file and a directory both give CannotOpen rather than Unsupported.
    EXPECT_EQ(WavFile(folder / "missing.wav").GetStatus(), WavFile::Status::CannotOpen);
    EXPECT_EQ(WavFile(folder.Path()).GetStatus(), WavFile::Status::CannotOpen);
}

} // namespace
} // namespace quillot
